/*
 * Boots the real home scene from the registered content and checks its sound player and camera
 * rig. The fixture's Boot starts the engine and counts level loads, and Live names the virtual
 * camera that has the view. The tests look at the named clips, at mute settings read from a save,
 * and at the rig's identity as the game goes from home into an endless run and back.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

class CameraAndSoundContent : public Testing::SaveDataFixture {
protected:
    // Called by the tests rather than from SetUp, so that a test can change the save before the
    // scene wakes. The content is registered before the home scene is booted by name, and the
    // subscription follows the boot, so the counter covers level loads from then on.
    void Boot()
    {
        Content::RegisterAll();
        World::Boot("Home");
        LevelManager::OnLevelSceneLoaded.Subscribe([this] { ++levelsLoaded; });
    }

    // Goes from the main camera to its brain and on to the active virtual camera. A missing link
    // anywhere gives an empty name, so a comparison fails with a readable message instead of a
    // null access.
    static std::string Live()
    {
        const Camera* main = Camera::main();
        const auto* brain = main != nullptr ? main->GetComponent<Cameras::CameraBrain>() : nullptr;
        const Cameras::VirtualCamera* live = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr;
        return live != nullptr ? live->gameObject().name() : "";
    }

    int levelsLoaded = 0;
};

TEST_F(CameraAndSoundContent, TheHomeSceneHoldsTheSoundPlayerWithItsNamedClips)
{
    Boot();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->musicSource);
    ASSERT_TRUE(audio->soundSource);
    EXPECT_NE(audio->musicSource.get(), audio->soundSource.get());
    EXPECT_TRUE(audio->musicSource->loop());
    EXPECT_FALSE(audio->soundSource->loop());
    EXPECT_FALSE(audio->musicSource->isPlaying());

    // Pairs hold pointers to the manager's own references, so the list checks the fields
    // themselves; the text is both the expected clip name and the failure message.
    const std::vector<std::pair<const Ref<AudioClip>*, std::string>> clips = {
        {&audio->menuMusic, "MenuMusic"},
        {&audio->gameplayMusic, "GameplayMusic"},
        {&audio->winMusic, "WinMusic"},
        {&audio->witchMusic, "WitchMusic"},
        {&audio->bossLevelMusic, "BossLevelMusic"},
        {&audio->storyBoardBgMusicSequence1, "StoryBoardMusic1"},
        {&audio->storyBoardBgMusicSequence2, "StoryBoardMusic2"},
        {&audio->landingSfx, "LandingSfx"},
        {&audio->zhurikLaugh, "ZhurikLaugh"},
        {&audio->teleportalSfx, "TeleportalSfx"},
    };
    for (const auto& [clip, name] : clips) {
        // Stops the test on an unset clip, since the next two lines dereference it.
        ASSERT_TRUE(*clip) << name;
        EXPECT_EQ((*clip)->name(), name);
        EXPECT_GT((*clip)->length(), 0.0f) << name;
    }
}

TEST_F(CameraAndSoundContent, SavedSettingsMuteTheHomeScenesSources)
{
    // The order matters: the setting is saved, the relaunch comes next, and the scene is booted
    // last, so its sources must take their state from the save. Turning music off has to leave the
    // sound source audible.
    PlayerData::SetEnableMusic(false);
    Relaunch();
    Boot();
    EXPECT_TRUE(AudioManager::Instance()->musicSource->mute());
    EXPECT_FALSE(AudioManager::Instance()->soundSource->mute());
}

TEST_F(CameraAndSoundContent, TheCameraRigShowsThePlayerCameraAndSurvivesEveryLoad)
{
    Boot();
    CameraManager* camera = CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    Camera* main = camera->MainCamera();
    ASSERT_NE(main, nullptr);
    Frame();
    EXPECT_EQ(Live(), "PlayerCam");
    ASSERT_TRUE(camera->bossEnemyCam);
    // The special cameras start switched off, which leaves the view to the player camera until a
    // scene event turns one on.
    EXPECT_FALSE(camera->bossEnemyCam->gameObject().activeSelf());
    for (const auto& spawn : camera->cinemacticSpawnCam) {
        ASSERT_TRUE(spawn);
        EXPECT_FALSE(spawn->gameObject().activeSelf());
    }
    ASSERT_TRUE(camera->cinemacticCam4);

    PlayerData::SetCurrentEndLessLevel(0);
    LevelManager::Instance()->currentMode = GameMode::Endless;
    LevelManager::Instance()->LoadGame();
    // Steps until the load event arrives, for at most 900 frames. The exact count afterwards
    // catches both a load that never finished, with 0, and one announced twice in the same frame,
    // with 2.
    for (int i = 0; i < 900 && levelsLoaded == 0; ++i) {
        Frame();
    }
    ASSERT_EQ(levelsLoaded, 1);
    // Compares addresses: the main camera must be the very object from before the load, not an
    // equal one made anew.
    EXPECT_EQ(Camera::main(), main);
    Frame();
    EXPECT_EQ(Live(), "PlayerCam");

    LevelManager::Instance()->LoadHome({});
    Seconds(4);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(CameraManager::Instance(), camera);
    EXPECT_EQ(Camera::main(), main);
    // Home has now been loaded a second time, and it is the scene that brings the rig and the
    // sound player. A count of one for each shows that no second copy stayed beside the surviving
    // one.
    EXPECT_EQ(World::FindObjectsOfType<CameraManager>(true).size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<Cameras::CameraBrain>(true).size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<AudioManager>(true).size(), 1u);
    EXPECT_EQ(Live(), "PlayerCam");
}

} // namespace
