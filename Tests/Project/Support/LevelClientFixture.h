#pragma once

#include "Content/Content.h"
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/PrefabData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/SaveMe.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/CanvasGroup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;

// A screen class of the game with its enter and exit left out: the client only chooses screens.
template <typename Screen>
class QuietScreen : public Screen {
public:
    Engine::Routine EnterAsync(BaseScreen*) override { co_return; }
    Engine::Routine ExitAsync(BaseScreen*) override { co_return; }

protected:
    void Update() override {}
};

// The runner's special ability as a pooled object: listed while it runs.
class PooledSpecial : public Ability {
public:
    void ActivateAbility() override { List(); }
    void DeactivateAbility() override
    {
        EndActivation(false);
        HideAbility();
    }

protected:
    PowerUps Kind() const override { return PowerUps::EpicCharge; }
};

constexpr int BossLevel = 5;
constexpr int LastLevel = 6;
constexpr float PieceLength = 10.0f;

// The home scene's managers and screens kept across loads, a pool store that keeps bosses across
// runs, the content's runner "Toran", and level scenes each holding a LevelClient over an
// "Environment" child. Story levels:
// 0 the tutorial, 1 to 4 plain, 5 a boss level that releases a character, 6 the last, plain.
// Endless worlds: "Village", "Forest", and "Lab", a scene that is none of the five worlds.
class LevelClientFixture : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Time::SetTimeScale(1.0f);
        RegisterContent();
        MakeManagers();
        MakeCanvas();
        Frames(3);
        ASSERT_EQ(screens->CurrentScreen(), BaseScreen::MainMenu());
        PlayerData::SetIsTutorialComplete(true);
        PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::over));
    }

    // --- content ---------------------------------------------------------------------------------

    static GameObject& Piece(Transform* parent, float z, const std::string& name)
    {
        GameObject& piece = GameObject::Create(name, parent);
        piece.transform().SetPosition({0.0f, 0.0f, z});
        GameObject::Create("Start", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, -PieceLength / 2});
        GameObject::Create("End", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, PieceLength / 2});
        piece.AddComponent<TrackSegment>();
        return piece;
    }

    static void RegisterTrack(const std::string& name, int pieces)
    {
        Resources::RegisterTemplate(name, [name, pieces]() -> GameObject& {
            GameObject& root = GameObject::Create(name);
            for (int i = 0; i < pieces; ++i) {
                Piece(&root.transform(), PieceLength / 2 + PieceLength * static_cast<float>(i),
                      name + " " + std::to_string(i));
            }
            root.AddComponent<Track>();
            return root;
        });
        AssetCatalog::RegisterTemplate(name, name);
    }

    static void RegisterPiece(const std::string& name)
    {
        Resources::RegisterTemplate(name, [name]() -> GameObject& { return Piece(nullptr, 0.0f, name); });
        AssetCatalog::RegisterTemplate(name, name);
    }

    Level& AddLevel(const std::string& name, const std::string& scene)
    {
        Level& level = Resources::AddAsset<Level>(name);
        level.sceneName = scene;
        level.levelAsset = AddressableAssets::AssetReference("LevelTrack");
        return level;
    }

    void RegisterContent()
    {
        RegisterTrack("LevelTrack", 6);
        RegisterTrack("BossTrack", 5);
        RegisterPiece("SaveMePiece");
        RegisterPiece("WinPiece");
        AssetCatalog::RegisterMaterial("Sky", Material("Sky"));
        Resources::RegisterTemplate("Zhurik", []() -> GameObject& {
            GameObject& boss = GameObject::Create("Zhurik");
            boss.AddComponent<BoxCollider>();
            boss.AddComponent<BossEnemy>().health = 100.0f;
            return boss;
        });
        AssetCatalog::RegisterTemplate("Zhurik", "Zhurik");
        Resources::RegisterTemplate("EpicCharge", []() -> GameObject& {
            GameObject& go = GameObject::Create("EpicCharge");
            go.SetActive(false);
            GameObject::Create("Visual", &go.transform());
            go.AddComponent<PooledSpecial>();
            return go;
        });
        Resources::RegisterTemplate("SmokeTransition", []() -> GameObject& {
            GameObject& go = GameObject::Create("SmokeTransition");
            go.SetActive(false);
            return go;
        });

        for (int i = 0; i <= LastLevel; ++i) {
            Level& level = AddLevel("Level" + std::to_string(i + 1), "Story");
            if (i > 0) {
                level.targetScore = 100;
                level.targetCoins = 10;
            }
            story.push_back(&level);
        }
        Level& boss = *story[BossLevel];
        boss.enableBossLevel = true;
        boss.bossLevelAsset = AddressableAssets::AssetReference("BossTrack");
        boss.bossPrefabAsset = AddressableAssets::AssetReference("Zhurik");
        boss.unlockSequence = true;
        boss.storySequence = StorySequence::Story::PipRelease;
        for (const char* world : {"Village", "Forest", "Lab"}) {
            worlds.push_back(&AddLevel(world, world));
        }
        for (const char* scene : {"Story", "Village", "Forest", "Lab"}) {
            SceneManager::RegisterScene(scene, [this] { MakeLevelScene(); });
        }
        SceneManager::RegisterScene("Home", [] {});

        Content::RegisterRunnerAnimator();
        Content::RegisterToran();
    }

    void MakeLevelScene()
    {
        GameObject& root = GameObject::Create("Level");
        root.SetActive(false);
        GameObject::Create("Environment", &root.transform());
        client = &root.AddComponent<LevelClient>();
        client->saveMeSegmentAsset = AddressableAssets::AssetReference("SaveMePiece");
        client->winSegmentAsset = AddressableAssets::AssetReference("WinPiece");
        client->skyboxAsset = AddressableAssets::AssetReference("Sky");
        root.SetActive(true);
    }

    void MakeManagers()
    {
        GameObject& levelObject = GameObject::Create("LevelManager");
        levelObject.SetActive(false);
        level = &levelObject.AddComponent<LevelManager>();
        for (Level* l : story) {
            level->levels.emplace_back(l);
        }
        for (Level* l : worlds) {
            level->endless.emplace_back(l);
        }
        levelObject.SetActive(true);
        GameObject::Create("InputManager").AddComponent<InputManager>();
        followTarget = &GameObject::Create("FollowTarget");
        followTarget->transform().SetPosition({0.0f, 2.0f, -4.0f});
        Object::DontDestroyOnLoad(followTarget);
        GameObject& playerObject = GameObject::Create("Player");
        playerObject.SetActive(false);
        player = &playerObject.AddComponent<Player>();
        player->followTarget.Reset(followTarget);
        playerObject.SetActive(true);
        GameObject& sound = GameObject::Create("AudioManager");
        sound.AddComponent<AudioSource>();
        sound.AddComponent<AudioSource>();
        audio = &sound.AddComponent<AudioManager>();
        for (auto [clip, name] :
             {std::pair{&audio->gameplayMusic, "GameplayMusic"}, std::pair{&audio->winMusic, "WinMusic"},
              std::pair{&audio->witchMusic, "WitchMusic"}, std::pair{&audio->bossLevelMusic, "BossMusic"}}) {
            clip->Reset(&AudioClip::Create(name, 60.0f));
        }
        GameObject& cameraObject = GameObject::Create("CameraManager");
        cameraObject.SetActive(false);
        camera = &cameraObject.AddComponent<CameraManager>();
        camera->playerCam.Reset(
            &GameObject::Create("PlayerCam", &cameraObject.transform()).AddComponent<Cameras::VirtualCamera>());
        cameraObject.SetActive(true);
        GameObject& poolObject = GameObject::Create("Spawnner");
        pools = &poolObject.AddComponent<Spawnner>();
        pools->vfxPrefabData.push_back({"SmokeTransition", {"SmokeTransition"}});
        pools->vfxPrefabData.push_back({"EpicCharge", {"EpicCharge"}});
        Object::DontDestroyOnLoad(&poolObject);
    }

    template <typename T>
    T& ScreenObject(const std::string& name, Transform& container)
    {
        GameObject& go = GameObject::Create(name, &container);
        go.SetActive(false);
        return go.AddComponent<T>();
    }

    void MakeCanvas()
    {
        GameObject& canvas = GameObject::Create("UI");
        canvas.SetActive(false);
        Transform& container = GameObject::Create("Screens", &canvas.transform()).transform();
        ScreenObject<QuietScreen<MainMenu>>("MainMenu", container);
        GameObject& hudObject = GameObject::Create("Gameplay", &container);
        hudObject.SetActive(false);
        hudObject.AddComponent<CanvasGroup>();
        hud = &hudObject.AddComponent<QuietScreen<Gameplay>>();
        hud->milestoneAchieved.Reset(&GameObject::Create("MilestoneAchieved", &hudObject.transform()));
        hud->milestoneAchieved->SetActive(false);
        hud->powerUpBar.Reset(&GameObject::Create("PowerUpBar", &hudObject.transform()));
        hud->speedEffect.Reset(&GameObject::Create("SpeedEffect", &hudObject.transform()));
        ScreenObject<QuietScreen<SaveMe>>("SaveMe", container);
        ScreenObject<QuietScreen<LevelComplete>>("LevelComplete", container);
        ScreenObject<QuietScreen<LevelFailed>>("LevelFailed", container);
        ScreenObject<QuietScreen<EndlessLevelOver>>("EndlessLevelOver", container);
        ScreenObject<QuietScreen<StorySequence>>("StorySequence", container);
        ScreenObject<UiTutorial>("UiTutorial", container);
        GameObject& overlay = GameObject::Create("LoadingScreen", &canvas.transform());
        overlay.AddComponent<LoadingScreen>();
        overlay.SetActive(false);
        screens = &canvas.AddComponent<ScreenManager>();
        screens->continueWoInternet = true;
        canvas.SetActive(true);
    }

    // --- driving -----------------------------------------------------------------------------------

    // From a menu, as the play button and the world selector start a run; steps until it plays.
    void Play(GameMode mode, int index)
    {
        level->currentMode = mode;
        if (mode == GameMode::Endless) {
            PlayerData::SetCurrentEndLessLevel(index);
        } else {
            PlayerData::SetCurrentLevel(index);
        }
        level->LoadGame();
        UntilPlaying();
    }

    // Steps until the run plays and the runner has landed from its spawn and runs.
    void UntilPlaying()
    {
        const auto running = [this] {
            const Character* runner = player->GetCharacter();
            return level->IsLevelPlaying() && !screens->IsSwitching() && runner != nullptr && runner->IsRunning();
        };
        for (int i = 0; i < 600 && !running(); ++i) {
            Frame();
        }
        ASSERT_TRUE(level->IsLevelPlaying());
    }

    void MeetMission()
    {
        player->Inventory().score = 100;
        player->Inventory().coins = 10;
        Frame();
    }

    void Settle()
    {
        for (int i = 0; i < 60 && screens->IsSwitching(); ++i) {
            Frame();
        }
    }

    BaseScreen* Current() const { return screens->CurrentScreen(); }
    bool LoadingShown() const { return screens->LoadingScreen()->gameObject().activeSelf(); }
    static Track* TrackOf(GameObject* go) { return go != nullptr ? go->GetComponent<Track>() : nullptr; }
    GameObject* Smoke() const { return pools->GetVfxPrefab("SmokeTransition"); }

    std::vector<Level*> story;
    std::vector<Level*> worlds;
    LevelManager* level = nullptr;
    Player* player = nullptr;
    Spawnner* pools = nullptr;
    AudioManager* audio = nullptr;
    CameraManager* camera = nullptr;
    GameObject* followTarget = nullptr;
    ScreenManager* screens = nullptr;
    Gameplay* hud = nullptr;
    LevelClient* client = nullptr;
};

} // namespace Testing
