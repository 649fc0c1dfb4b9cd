/*
 * Checks how CameraBrain chooses among the virtual cameras and carries the chosen pose and field
 * of view over to the main camera. Tests make virtual cameras with a position, a priority and a
 * lens, run frames, then read the main camera's transform. Changes to priority, targets or lens
 * show only after a frame has run. Blends between cameras and offsets from CameraShakes come on
 * top of the chosen pose.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/CameraShakes.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Cameras;

namespace {

class VirtualCameraTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject& main = GameObject::Create("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<Camera>();
        brain = &main.AddComponent<CameraBrain>();
        // With a cut, a switch shows in full after one frame; tests about blending set their own
        // style and time.
        brain->SetDefaultBlend({CameraBlendDefinition::Style::Cut, 0.0f});
    }

    // The object is active from the start, so a camera made later also counts as activated later,
    // which matters when priorities are equal.
    VirtualCamera& Make(const std::string& name, Vector3 position, int priority, float fov = 60.0f)
    {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& vcam = go.AddComponent<VirtualCamera>();
        vcam.SetPriority(priority);
        vcam.SetFieldOfView(fov);
        return vcam;
    }

    Vector3 MainPosition() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, MainCameraIsTheTaggedEnabledOne)
{
    // Enabled but untagged, so it must not be picked, not even once the tagged camera is disabled
    // below.
    GameObject::Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // On the default 1080 x 1920 screen, 0.5 * 1080 = 540 and 0.25 * 1920 = 480; z passes through
    // unchanged.
    EXPECT_EQ(camera->ViewportToScreenPoint({0.5f, 0.25f, 3.0f}), Vector3(540.0f, 480.0f, 3.0f));
}

TEST_F(VirtualCameraTest, HighestPriorityIsLiveAndTiesGoToTheLastActivated)
{
    VirtualCamera& player = Make("Player", {0, 2, -6}, 10, 50.0f);
    VirtualCamera& boss = Make("Boss", {5, 5, 5}, 20, 40.0f);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &boss);
    EXPECT_TRUE(boss.IsLive());
    EXPECT_EQ(MainPosition(), Vector3(5, 5, 5));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

    boss.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &player);
    EXPECT_EQ(MainPosition(), Vector3(0, 2, -6));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);

    // Same priority: the one switched on last wins, whichever was made first.
    VirtualCamera& spawn = Make("Spawn0", {1, 1, 1}, 10);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &spawn);
    player.SetEnabled(false);
    player.SetEnabled(true);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &player);

    // Changing a lens shows at the next late frame.
    player.SetFieldOfView(55.0f);
    Frame();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 55.0f);
}

TEST_F(VirtualCameraTest, BodyFollowsTheTargetInItsOwnAxesAndAimLooksAtTheOther)
{
    GameObject& runner = GameObject::Create("Runner");
    // A child with no offset of its own, so it sits at (0, 0, 100) once the runner has moved.
    GameObject& followTarget = GameObject::Create("FollowTarget", &runner.transform());
    runner.transform().SetPosition({0, 0, 100});
    VirtualCamera& cam = Make("Player", {0, 0, 0}, 10);
    cam.SetFollow(&followTarget.transform());
    cam.SetFollowOffset({0, 3, -8});
    cam.SetAim(VirtualCamera::AimMode::SameAsFollowTarget);
    Frame();
    // Target (0, 0, 100) plus offset (0, 3, -8).
    EXPECT_EQ(MainPosition(), Vector3(0, 3, 92));

    // Turning the follow target round swings the camera to the other side and turns it too.
    followTarget.transform().SetEulerAngles({0, 180, 0});
    Frame();
    // Half a turn about y makes the offset (0, 3, 8), so z is 100 + 8.
    EXPECT_EQ(MainPosition(), Vector3(0, 3, 108));
    EXPECT_TRUE(camera->transform().rotation() == Quaternion::Euler(0, 180, 0));

    // In world space the offset no longer turns with the target, which still faces backwards, so z
    // returns to 92.
    cam.SetBinding(VirtualCamera::BindingMode::WorldSpace);
    Frame();
    EXPECT_EQ(MainPosition(), Vector3(0, 3, 92));

    GameObject& boss = GameObject::Create("Boss");
    // Same height as the camera and straight ahead along z, so looking at it needs no rotation.
    // That sets it apart from the 180 degrees taken from the follow target.
    boss.transform().SetPosition({0, 3, 102});
    cam.SetLookAt(&boss.transform());
    Frame();
    EXPECT_TRUE(camera->transform().rotation() == Quaternion::identity());
    // The virtual camera's own transform is moved to the computed pose as well, not just the main
    // camera's.
    EXPECT_EQ(cam.transform().position(), Vector3(0, 3, 92));

    // A destroyed target reads empty and the camera stays put.
    Object::Destroy(&runner);
    Frame();
    EXPECT_EQ(cam.Follow(), nullptr);
    Frame();
    EXPECT_EQ(MainPosition(), Vector3(0, 3, 92));
}

TEST_F(VirtualCameraTest, BlendEasesOverTheDefaultTimeAndTheFirstCameraCuts)
{
    brain->SetDefaultBlend({CameraBlendDefinition::Style::EaseInOut, 1.0f});
    std::vector<std::string> switches;
    // The outgoing camera is null on the first activation, so both pointers are checked before
    // their names are read.
    brain->CameraActivated.Subscribe([&switches](VirtualCamera* in, VirtualCamera* out) {
        switches.push_back((in ? in->name() : "none") + "<-" + (out ? out->name() : "none"));
    });
    VirtualCamera& player = Make("Player", {0, 0, 0}, 10);
    Frame();
    // There is no earlier camera to blend from, so the blend style set above does not apply.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(MainPosition(), Vector3(0, 0, 0));

    VirtualCamera& boss = Make("Boss", {10, 0, 0}, 20);
    // Half of the one-second blend. The ease curve is symmetric, so the weight is 0.5 here and x
    // is halfway between 0 and 10.
    Frames(30);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->BlendWeight(), 0.5f, 1e-4f);
    EXPECT_NEAR(MainPosition().x, 5.0f, 1e-3f);
    Frames(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(MainPosition(), Vector3(10, 0, 0));

    // Going back mid-blend starts from where the camera is.
    boss.gameObject().SetActive(false);
    // A quarter of the way back from 10 to 0; the eased curve has covered less than half the
    // distance, so x is still above 5.
    Frames(15);
    const float x = MainPosition().x;
    EXPECT_GT(x, 5.0f);
    EXPECT_LT(x, 10.0f);
    boss.gameObject().SetActive(true);
    Frame();
    EXPECT_TRUE(brain->IsBlending());
    // A blend that started again from the player's place would put x near 0, so a larger x shows
    // it went on from the current position.
    EXPECT_GT(MainPosition().x, x);
    EXPECT_EQ(switches, (std::vector<std::string>{"Player<-none", "Boss<-Player", "Player<-Boss", "Boss<-Player"}));
    (void)player;
}

TEST_F(VirtualCameraTest, BlendsStandStillAtTimeScaleZeroUnlessTheyIgnoreIt)
{
    brain->SetDefaultBlend({CameraBlendDefinition::Style::Linear, 1.0f});
    Make("A", {0, 0, 0}, 10);
    Frame();
    Make("B", {6, 0, 0}, 20);
    Time::SetTimeScale(0.0f);
    Frames(10);
    // Ten frames at time scale 0 must add nothing to the blend.
    EXPECT_NEAR(MainPosition().x, 0.0f, 1e-4f);
    brain->SetIgnoreTimeScale(true);
    Frames(20);
    // Twenty frames are a third of the second, and a third of 6 is 2. The ten frames before are
    // not made up for.
    EXPECT_NEAR(MainPosition().x, 2.0f, 1e-3f);
}

TEST_F(VirtualCameraTest, ShakeOffsetsAreLaidOnTopOfThePose)
{
    Make("Player", {0, 2, -6}, 10);
    // The address of this local identifies who set the offset, and the same address is needed to
    // remove it.
    int source = 0;
    CameraShakes::Set(&source, {0.5f, -0.25f, 0});
    Frame();
    EXPECT_EQ(MainPosition(), Vector3(0.5f, 1.75f, -6));
    CameraShakes::Remove(&source);
    Frame();
    EXPECT_EQ(MainPosition(), Vector3(0, 2, -6));
}

TEST_F(VirtualCameraTest, WithoutALiveCameraWhoeverMovesTheMainCameraKeepsIt)
{
    camera->transform().SetPosition({1, 1, 1});
    int source = 0;
    CameraShakes::Set(&source, {0, 1, 0});
    Frame();
    EXPECT_EQ(MainPosition(), Vector3(1, 2, 1));
    camera->transform().Translate({0, 0, 4}); // moved by hand while shaking
    CameraShakes::Remove(&source);
    Frame();
    // The hand move took the shaken camera from (1, 2, 1) to (1, 2, 5). Removing the shake takes
    // off just its (0, 1, 0), so the move is kept and not overwritten by a remembered position.
    EXPECT_EQ(MainPosition(), Vector3(1, 1, 5));
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

} // namespace
