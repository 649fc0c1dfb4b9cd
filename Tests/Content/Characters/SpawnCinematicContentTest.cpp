/*
 * These tests start an endless run from the home scene and watch the spawn cinematic frame by
 * frame. StartEndlessRun loads the game, then PlayUntilRunning steps it, records changes of the
 * live camera and stops once the runner runs. The tests compare that record with expected cameras
 * and frame distances, next to sounds, shakes and landing dust. The record and the running frame
 * belong to the fixture, so a test that plays a second run clears them first.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/CinematicSpawnCamera.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

namespace {

// A run started from the home scene, watched frame by frame from the load until the runner runs.
class SpawnCinematicContent : public Testing::SaveDataFixture {
protected:
    // The frame is counted from 1 within a single PlayUntilRunning call, so frames from different
    // calls cannot be compared.
    struct Switch {
        int frame;
        std::string camera;
    };

    // The endless level and mode are set before LoadGame, so the load starts with both in place.
    // The camera manager is fetched once home has booted and stepped a frame.
    void StartEndlessRun()
    {
        Content::RegisterAll();
        World::Boot("Home");
        Frame();
        camera = CameraManager::Instance();
        ASSERT_NE(camera, nullptr);
        PlayerData::SetCurrentEndLessLevel(0);
        LevelManager::Instance()->currentMode = GameMode::Endless;
        LevelManager::Instance()->LoadGame();
    }

    // Gives an empty name when there is no main camera, brain or active virtual camera. Such a gap
    // would appear in the record as a switch of its own.
    static std::string Live()
    {
        const Camera* main = Camera::main();
        const auto* brain = main != nullptr ? main->GetComponent<Cameras::CameraBrain>() : nullptr;
        const Cameras::VirtualCamera* live = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr;
        return live != nullptr ? live->gameObject().name() : "";
    }

    // Looked up afresh at each use, since there is no character before the load and a reload may
    // bring another one.
    static Character* Runner()
    {
        Player* player = Player::Instance();
        return player != nullptr ? player->GetCharacter() : nullptr;
    }

    // Steps until the runner runs (at most `seconds`), noting every change of the live camera.
    void PlayUntilRunning(double seconds, const std::function<void(int)>& each = {})
    {
        // Steps are counted at 60 frames a second, so a limit of 20 seconds allows 1200 frames. If
        // the runner never runs, runningAt keeps its old value.
        for (int frame = 1; frame <= static_cast<int>(seconds * 60.0); ++frame) {
            Frame();
            const std::string live = Live();
            // The first frame is recorded whatever it shows, since the list is empty; later ones
            // only when the name differs from the last entry.
            if (switches.empty() || switches.back().camera != live) {
                switches.push_back({frame, live});
            }
            // Called before the running check, so the observer also sees the frame on which the
            // runner sets off.
            if (each) {
                each(frame);
            }
            if (Runner() != nullptr && Runner()->IsRunning()) {
                runningAt = frame;
                return;
            }
        }
    }

    // Counts over the whole play log, so a test that expects one landing per run clears the log
    // between runs.
    static long LandingSounds()
    {
        const std::vector<std::string> clips = AudioPlayLog::Clips();
        return std::count(clips.begin(), clips.end(), "LandingSfx");
    }

    std::vector<std::string> Cameras() const
    {
        std::vector<std::string> names;
        for (const Switch& s : switches) {
            names.push_back(s.camera);
        }
        return names;
    }

    // Returns the first switch to that camera, or -1. The player camera appears at both ends of
    // the record, so its return is read from the last entry instead.
    int FrameOf(const std::string& cameraName) const
    {
        const auto found =
            std::find_if(switches.begin(), switches.end(), [&](const Switch& s) { return s.camera == cameraName; });
        return found != switches.end() ? found->frame : -1;
    }

    CameraManager* camera = nullptr;
    std::vector<Switch> switches;
    int runningAt = -1;
};

TEST_F(SpawnCinematicContent, ARunStartsWithTheSpawnCamerasTheLandingSoundShakeAndDust)
{
    StartEndlessRun();
    // The shake counter keeps adding up, so later checks are made relative to this value.
    const int shakesBefore = camera->ShakeCount();
    // A Ref is used because the dust object is gone by the end of the run, and the test then asks
    // this handle whether it still refers to anything.
    Ref<GameObject> landing;
    bool landedOnRunner = false;
    int landingShownAt = -1;
    int shakeAt = -1;
    PlayUntilRunning(20.0, [&](int frame) {
        // The lookup stops once the dust has been seen; otherwise a later frame could fetch it
        // again and hide that it went away.
        if (!landing && landingShownAt < 0 && Runner() != nullptr) {
            if (auto* events = Runner()->GetComponent<CinematicSpawnCamera>()) {
                landing.Reset(events->_landingVfx.get());
            }
        }
        if (landing && landing->activeSelf() && landingShownAt < 0) {
            landingShownAt = frame;
            landedOnRunner = landing->transform().parent() == &Runner()->transform();
        }
        if (shakeAt < 0 && camera->ShakeCount() > shakesBefore) {
            shakeAt = frame;
        }
    });
    ASSERT_GT(runningAt, 0);

    EXPECT_THAT(Cameras(), ElementsAre("PlayerCam", "CinemacticSpawnCam0", "CinemacticSpawnCam1", "CinemacticSpawnCam2",
                                       "PlayerCam"));
    // The spawn clip's 2.5 s from its first step: close-ups 1.2 s and 1.9 s in, the view back 0.1 s
    // before the runner sets off.
    const int cam0 = FrameOf("CinemacticSpawnCam0");
    // At 60 frames a second, 1.2, 1.9 and 2.4 seconds are 72, 114 and 144 frames; the switches
    // fall one frame before each, at 71, 113 and 143. The runner starts at 2.5 × 60 = 150, seven
    // frames after the view returns.
    EXPECT_EQ(FrameOf("CinemacticSpawnCam1") - cam0, 71);
    EXPECT_EQ(FrameOf("CinemacticSpawnCam2") - cam0, 113);
    EXPECT_EQ(switches.back().frame - cam0, 143);
    EXPECT_EQ(runningAt - cam0, 150);

    EXPECT_EQ(LandingSounds(), 1);
    EXPECT_EQ(shakeAt - cam0, 35);
    // Exactly one shake in the whole run, so the landing must not trigger it twice.
    EXPECT_EQ(camera->ShakeCount(), shakesBefore + 1);
    EXPECT_FLOAT_EQ(camera->LastShakeAmplitude(), 1.0f);
    EXPECT_FALSE(camera->IsLoopingShake());
    // The dust shows on the runner at the landing and goes with the first close-up.
    EXPECT_EQ(landingShownAt, shakeAt);
    EXPECT_TRUE(landedOnRunner);
    EXPECT_FALSE(landing);

    Character* runner = Runner();
    // The cameras belong to the manager but the hips to the loaded runner, so the two close-ups
    // must have been aimed at this particular character.
    EXPECT_EQ(camera->cinemacticSpawnCam[1]->LookAt(), runner->hips.get());
    EXPECT_EQ(camera->cinemacticSpawnCam[2]->LookAt(), runner->hips.get());
    for (const auto& spawn : camera->cinemacticSpawnCam) {
        EXPECT_FALSE(spawn->gameObject().activeSelf());
    }
    EXPECT_FALSE(log.Contains("has no receiver"));
}

// Plays the cinematic in full twice, then breaks off a third one during a close-up, where the live
// camera is one that has to be switched off again.
TEST_F(SpawnCinematicContent, AReplayPlaysTheCinematicAgainAndARunLeftMidwayGivesThePlayerCameraBack)
{
    StartEndlessRun();
    PlayUntilRunning(20.0);
    ASSERT_GT(runningAt, 0);

    // Replayed: the cinematic runs again, with its dust taken anew from the level's pools.
    switches.clear();
    // Without this reset, the first run's value would satisfy the check below even if the replay
    // never reached running.
    runningAt = -1;
    // The first run's landing sound is still in the log; left there, the count below would be 2.
    AudioPlayLog::Clear();
    LevelManager::Instance()->ReloadLevel();
    PlayUntilRunning(20.0);
    ASSERT_GT(runningAt, 0);
    EXPECT_THAT(Cameras(), ElementsAre("PlayerCam", "CinemacticSpawnCam0", "CinemacticSpawnCam1", "CinemacticSpawnCam2",
                                       "PlayerCam"));
    EXPECT_EQ(LandingSounds(), 1);

    // Left for home while a close-up has the view: the runner goes, the player camera comes back.
    switches.clear();
    runningAt = -1;
    LevelManager::Instance()->ReloadLevel();
    // Steps by hand because PlayUntilRunning would go on past the close-up. The limit of 1200
    // frames is again 20 seconds, and the check after the loop tells arrival from running out of
    // frames.
    for (int i = 0; i < 1200 && Live() != "CinemacticSpawnCam1"; ++i) {
        Frame();
    }
    ASSERT_EQ(Live(), "CinemacticSpawnCam1");
    LevelManager::Instance()->LoadHome({});
    // Four seconds exceed the whole 2.5-second spawn, so a cinematic that kept going after the
    // departure would have had time to switch cameras.
    Seconds(4.0);
    EXPECT_EQ(Live(), "PlayerCam");
    for (const auto& spawn : camera->cinemacticSpawnCam) {
        EXPECT_FALSE(spawn->gameObject().activeSelf());
    }
}

} // namespace
