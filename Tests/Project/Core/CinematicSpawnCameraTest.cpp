/*
 * Calls the spawn animation's event handlers by hand, one after another, and checks which virtual
 * camera goes live, which sounds play and what becomes of the landing effect. The fixture
 * registers the effect and the clip before loading the scene, then keeps pointers to the runner's
 * hips and the event component. A camera switch is read back through the brain after a frame has
 * passed, while the shake and the effect are checked right after the call.
 */
#include "Project/Support/RunnerFixture.h"

#include "Project/Scripts/Core/CinematicSpawnCamera.h"

#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

// The spawn animation's events reach the cinematic through the component on the runner. The
// landing effect here sits off its parent, so the test sees that it keeps its place on the runner.
class CinematicSpawn : public Testing::RunnerFixture {
protected:
    void SetUp() override
    {
        RunnerFixture::SetUp();
        // Has to come before Load(): the component's landing effect is the pooled object of this
        // name, so the template must be known by then.
        Resources::RegisterTemplate("CinematicLandingEffect", []() -> GameObject& {
            GameObject& go = GameObject::Create("CinematicLandingEffect");
            go.transform().SetLocalPosition({0.0f, 0.1f, 0.5f});
            return go;
        });
        audio->landingSfx.Reset(&AudioClip::Create("LandingSfx", 1.0f));
        Load();
        hips = &runner->hips->gameObject();
        events = runner->GetComponent<CinematicSpawnCamera>();
        Frame();
        // Drops whatever played during loading and the first frame, so that Sounds() lists what
        // the test's own calls start.
        AudioPlayLog::Clear();
    }

    // Gives an empty string when the brain has no active camera, so a failed switch shows up as a
    // name mismatch and not as a null dereference.
    std::string Live() const
    {
        const auto* brain = camera->MainCamera()->GetComponent<Cameras::CameraBrain>();
        const Cameras::VirtualCamera* live = brain->ActiveVirtualCamera();
        return live != nullptr ? live->gameObject().name() : "";
    }

    GameObject* hips = nullptr;
    CinematicSpawnCamera* events = nullptr;
};

TEST_F(CinematicSpawn, TheLandingEffectWaitsHiddenFromTheStart)
{
    ASSERT_TRUE(events->_landingVfx);
    EXPECT_EQ(events->_landingVfx.get(), Pooled("CinematicLandingEffect"));
    EXPECT_FALSE(events->_landingVfx->activeSelf());
}

TEST_F(CinematicSpawn, TheAnimationEventsRunTheCinematicWithSoundShakeAndLandingEffect)
{
    events->SwitchCamera0();
    Frame();
    EXPECT_EQ(Live(), "CinemacticSpawnCam0");
    EXPECT_THAT(Sounds(), ElementsAre("LandingSfx"));

    events->Camera2Shake();
    EXPECT_EQ(camera->ShakeCount(), 1);
    EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 1.0f);
    EXPECT_FALSE(camera->IsLoopingShake());
    // The Ref turns false once its object is destroyed, which is what the check after
    // SwitchCamera1() relies on; a raw pointer would dangle there.
    const Ref<GameObject> effect(events->_landingVfx.get());
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().parent(), &runner->transform());
    EXPECT_EQ(effect->transform().localPosition(), Vector3(0.0f, 0.1f, 0.5f));

    events->SwitchCamera1();
    Frame();
    EXPECT_EQ(Live(), "CinemacticSpawnCam1");
    EXPECT_EQ(camera->cinemacticSpawnCam[1]->LookAt(), &hips->transform());
    EXPECT_FALSE(effect);

    events->SwitchCamera2();
    Frame();
    EXPECT_EQ(Live(), "CinemacticSpawnCam2");
    EXPECT_EQ(camera->cinemacticSpawnCam[2]->LookAt(), &hips->transform());

    // Sets a target first, so that the null below proves the event cleared it.
    camera->SetLookAtTarget(&hips->transform());
    events->PlayerCamLookAtEmpty();
    EXPECT_EQ(camera->playerCam->LookAt(), nullptr);
    events->SwitchToPlayerCamera();
    Frame();
    EXPECT_EQ(Live(), "PlayerCam");

    // The log was not cleared since SwitchCamera0(), so this call adds a second entry.
    events->LandingSfx();
    EXPECT_THAT(Sounds(), ElementsAre("LandingSfx", "LandingSfx"));
}

} // namespace
