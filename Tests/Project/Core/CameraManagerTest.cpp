/*
 * Exercises the camera manager against a rig of virtual cameras, a brain that drives the main
 * camera, and a shake feedback. Tests call the manager, advance at least one frame so that the
 * brain can pick the live camera and write its pose, and then look at which camera is live and
 * where the main camera stands. Shakes are measured as the distance between the main camera and
 * the pose the brain wrote. A last test runs the same calls on a manager that has no cameras at
 * all.
 */
#include "Project/Support/CameraRig.h"
#include "Support/EngineFixture.h"

#include "Project/Scripts/Core/CameraManager.h"

#include "Platform/Engine/Cameras/CameraShakes.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

// The rig owns the scene objects; camera is just a shortcut to its manager and is valid only after
// SetUp.
class CameraManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        rig = Testing::CameraRig::Make();
        camera = rig.manager;
    }

    Vector3 MainPosition() const { return rig.main->transform().position(); }
    // How far the shake moves the main camera off the pose its brain wrote.
    float ShakeOffset() const { return (MainPosition() - rig.brain->Output().position).magnitude(); }
    // Counts the player camera and the spawn cameras that are switched on. The boss camera and
    // cinemacticCam4 are left out, since they may be on at the same time as the player camera.
    int ActiveRunCameras() const
    {
        int active = camera->playerCam->gameObject().activeSelf() ? 1 : 0;
        for (const auto& spawn : camera->cinemacticSpawnCam) {
            active += spawn->gameObject().activeSelf() ? 1 : 0;
        }
        return active;
    }

    Testing::CameraRig rig;
    CameraManager* camera = nullptr;
};

TEST_F(CameraManagerTest, ThePlayerCameraFollowsTheRunnersTargetAndTheSpawnCamerasGoOff)
{
    // Switches the spawn cameras on first, so that SetPlayerCam has something to turn off and the
    // count of 1 below is not true by default.
    for (const auto& spawn : camera->cinemacticSpawnCam) {
        spawn->gameObject().SetActive(true);
    }
    GameObject& target = GameObject::Create("FollowTarget");
    target.transform().SetPosition({0.0f, 1.0f, 20.0f});

    camera->SetPlayerCam(&target.transform());
    Frame();
    EXPECT_EQ(camera->PlayerCamFollow(), &target.transform());
    EXPECT_EQ(ActiveRunCameras(), 1);
    EXPECT_EQ(rig.Live(), "PlayerCam");
    const Vector3 offset = camera->playerCam->FollowOffset();
    // One frame is enough for the exact position: the camera sits at target plus offset with no
    // lag. The second move, sideways and forwards, checks that this also holds while following.
    EXPECT_EQ(MainPosition(), Vector3(0.0f, 1.0f, 20.0f) + offset);

    target.transform().SetPosition({1.25f, 1.0f, 32.0f});
    Frame();
    EXPECT_EQ(MainPosition(), Vector3(1.25f, 1.0f, 32.0f) + offset);

    GameObject& hips = GameObject::Create("Hips");
    camera->SetLookAtTarget(&hips.transform());
    EXPECT_EQ(camera->playerCam->LookAt(), &hips.transform());
    camera->EmptyPlayerCamLookAt();
    EXPECT_EQ(camera->playerCam->LookAt(), nullptr);
    GameObject& other = GameObject::Create("Other");
    camera->SetPlayerFollowTarget(&other.transform());
    EXPECT_EQ(camera->PlayerCamFollow(), &other.transform());
}

TEST_F(CameraManagerTest, TheSpawnCinematicHandsTheViewOnOneCameraAtATimeOnItsTimer)
{
    camera->StartCoroutine(camera->SpawnCinematic());
    std::vector<std::pair<int, std::string>> changes;
    std::string live;
    // The changes fall at frame 90 (1.5 x 60), 150 (90 + 60) and 192 (150 + 42). Running to 240
    // leaves 0.8 s to show that nothing switches after the player camera takes over.
    for (int frame = 1; frame <= 240; ++frame) {
        Frame();
        // Checked in every frame, because two active cameras, or none, during a hand-over would
        // let the view jump for a moment.
        EXPECT_EQ(ActiveRunCameras(), 1) << "frame " << frame;
        if (rig.Live() != live) {
            live = rig.Live();
            changes.emplace_back(frame, live);
        }
    }
    // 1.5 s, 1 s and 0.7 s at 60 frames a second.
    EXPECT_THAT(changes, ElementsAre(Pair(1, "CinemacticSpawnCam0"), Pair(90, "CinemacticSpawnCam1"),
                                     Pair(150, "CinemacticSpawnCam2"), Pair(192, "PlayerCam")));
    // Without a runner the cinematic cameras keep their own aim.
    EXPECT_EQ(camera->cinemacticSpawnCam[1]->LookAt(), nullptr);
}

TEST_F(CameraManagerTest, TheSpawnStepsSwitchExactlyTheirTwoCameras)
{
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[this] { camera->SwitchCamera0(); }, "CinemacticSpawnCam0"},
        {[this] { camera->SwitchCamera1(); }, "CinemacticSpawnCam1"},
        {[this] { camera->SwitchCamera2(); }, "CinemacticSpawnCam2"},
        {[this] { camera->SwitchToPlayerCam(); }, "PlayerCam"},
    };
    // The order matters: each step switches off just the camera that the step before it left on,
    // so calling them in another sequence could leave two active.
    for (const auto& [step, expected] : steps) {
        step();
        Frame();
        EXPECT_EQ(rig.Live(), expected);
        EXPECT_EQ(ActiveRunCameras(), 1) << expected;
    }
}

TEST_F(CameraManagerTest, TheBossCameraGoesOverThePlayerCameraAndLeavesItAtFifty)
{
    GameObject& boss = GameObject::Create("BossFollowTarget");
    boss.transform().SetPosition({0.0f, 2.0f, 40.0f});
    camera->SetBossEnemyCam(&boss.transform());
    Frame();
    EXPECT_EQ(rig.Live(), "BossEnemyCam");
    EXPECT_EQ(camera->bossEnemyCam->Follow(), &boss.transform());
    EXPECT_EQ(camera->bossEnemyCam->LookAt(), &boss.transform());
    // The player camera stays on underneath, so the boss camera must win while both are active,
    // and switching it off is enough to give the view back.
    EXPECT_TRUE(camera->playerCam->gameObject().activeSelf());

    camera->DisableBossEnemyCam();
    Frame();
    EXPECT_EQ(rig.Live(), "PlayerCam");
    EXPECT_FLOAT_EQ(rig.main->fieldOfView(), 50.0f);
}

TEST_F(CameraManagerTest, FieldOfViewPresetsReachTheMainCamera)
{
    // The return to 50 before the last entry is deliberate: both calls around it set 60, so
    // without it SetFOVTo60 could do nothing and still pass.
    const std::vector<std::pair<std::function<void()>, float>> presets = {
        {[this] { camera->DisableBossEnemyCam(); }, 50.0f}, {[this] { camera->SetPlayerCamFovTo55(); }, 55.0f},
        {[this] { camera->SetPlayerCamFovTo60(); }, 60.0f}, {[this] { camera->DisableBossEnemyCam(); }, 50.0f},
        {[this] { camera->SetFOVTo60(); }, 60.0f},
    };
    for (const auto& [preset, fov] : presets) {
        preset();
        // The preset changes the virtual camera; the main camera takes the value over only when
        // the brain runs in the next frame.
        Frame();
        EXPECT_FLOAT_EQ(camera->playerCam->FieldOfView(), fov);
        EXPECT_FLOAT_EQ(rig.main->fieldOfView(), fov);
    }
}

TEST_F(CameraManagerTest, AOneShotShakeFadesOutByItself)
{
    camera->ShakeCamera(false, 0.75f);
    EXPECT_EQ(camera->ShakeCount(), 1);
    EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 0.75f);
    EXPECT_FALSE(camera->IsLoopingShake());
    EXPECT_TRUE(rig.feedback->IsPlaying());

    float strongest = 0.0f;
    // A shake can pass through zero in a single frame, so the largest offset over ten frames is
    // kept. Ten frames are about 0.17 s, still inside the 0.3 s shake.
    for (int i = 0; i < 10; ++i) {
        Frame();
        strongest = std::max(strongest, ShakeOffset());
    }
    EXPECT_GT(strongest, 0.0f);
    Frames(20); // past its 0.3 s
    EXPECT_FALSE(rig.feedback->IsPlaying());
    // No shake may stay registered after it has faded, or it would go on moving the main camera.
    EXPECT_EQ(Cameras::CameraShakes::Count(), 0);
    EXPECT_FLOAT_EQ(ShakeOffset(), 0.0f);
}

TEST_F(CameraManagerTest, ALoopingShakeKeepsItsStrengthUntilStopped)
{
    camera->ShakeCamera(true, 0.5f);
    // Far longer than the 0.3 s of a one-shot, so the strength measured next comes from the loop
    // alone.
    Seconds(5.0);
    EXPECT_TRUE(camera->IsLoopingShake());
    float strongest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frame();
        strongest = std::max(strongest, ShakeOffset());
    }
    // The rig's shake moves up to a tenth of the amplitude on x and y.
    EXPECT_GT(strongest, 0.04f);
    // With amplitude 0.5 each axis moves at most 0.05, so the longest diagonal is 0.05 x 1.414,
    // about 0.071. The last term allows for rounding.
    EXPECT_LE(strongest, 0.5f * 0.1f * std::sqrt(2.0f) + 1e-4f);

    camera->StopShakeCamera();
    Frame();
    EXPECT_FALSE(camera->IsLoopingShake());
    EXPECT_EQ(Cameras::CameraShakes::Count(), 0);
    EXPECT_FLOAT_EQ(ShakeOffset(), 0.0f);
}

TEST_F(CameraManagerTest, AOneShotDuringALoopReplacesIt)
{
    camera->ShakeCamera(true, 0.5f);
    Seconds(1.0);
    camera->ShakeCamera(false, 2.0f);
    // The one-shot takes the place of the loop and does not play on top of it. Half a second later
    // nothing may be playing, so the loop does not come back either.
    EXPECT_FALSE(camera->IsLoopingShake());
    EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 2.0f);
    Seconds(0.5);
    EXPECT_FALSE(rig.feedback->IsPlaying());
    EXPECT_EQ(camera->ShakeCount(), 2);
}

TEST_F(CameraManagerTest, TheEndlessCameraStartsTenAheadOfTheRunner)
{
    GameObject& runner = GameObject::Create("TempPlayer");
    runner.transform().SetPosition({1.0f, 0.0f, 5.0f});
    camera->SetEndLessCmera(&runner);
    // Only z changes: 5 + 10 = 15, while x and y are taken from the runner.
    EXPECT_EQ(camera->cinemacticCam4->transform().position(), Vector3(1.0f, 0.0f, 15.0f));
    EXPECT_EQ(camera->cinemacticCam4->Follow(), &runner.transform());
    EXPECT_EQ(camera->cinemacticCam4->LookAt(), &runner.transform());
    Frame();
    EXPECT_EQ(rig.Live(), "CinemacticCam4");
}

TEST_F(CameraManagerTest, TheMainCameraIsTheEnginesOne) { EXPECT_EQ(camera->MainCamera(), rig.main); }

// A scene without a rig: the run's calls change nothing and fail nowhere.
class BareCameraManager : public Testing::EngineFixture {};

TEST_F(BareCameraManager, CallsWithoutCamerasOrShakeAreHarmless)
{
    auto& camera = GameObject::Create("Managers").AddComponent<CameraManager>();
    GameObject& target = GameObject::Create("Target");
    camera.SetPlayerCam(&target.transform());
    camera.SwitchCamera0();
    camera.SwitchCamera1();
    camera.SwitchCamera2();
    camera.SwitchToPlayerCam();
    camera.SetBossEnemyCam(&target.transform());
    camera.DisableBossEnemyCam();
    camera.SetPlayerCamFovTo55();
    camera.SetEndLessCmera(&target);
    camera.ShakeCamera(true, 1.0f);
    camera.StopShakeCamera();
    camera.StartCoroutine(camera.SpawnCinematic());
    // The whole cinematic takes 3.2 s, so four seconds carry the coroutine through each of its
    // switches with no camera to switch.
    Seconds(4.0);
    EXPECT_EQ(camera.PlayerCamFollow(), nullptr);
    // A shake that has no feedback to play is not counted and does not mark the manager as
    // looping.
    EXPECT_EQ(camera.ShakeCount(), 0);
    EXPECT_FALSE(camera.IsLoopingShake());
    EXPECT_EQ(camera.MainCamera(), nullptr);
}

} // namespace
