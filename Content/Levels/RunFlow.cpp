#include "Content/Content.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Content {

namespace {

// A boss phase after the mission: the boss template on the arena track, the comic of the
// character its defeat frees (none: the boss runs away when nearly beaten), and the finish piece.
struct Boss {
    const char* prefab;
    std::optional<StorySequence::Story> release;
    // Helvok dies in the witch chase its last band turns on: its finish piece turns the camera
    // forward again before the finish line.
    const char* finish = "WinSegment";
};

struct StoryLevel {
    const char* sceneName;
    const char* track; // Content/Tracks/<track>.track, shared by several levels
    int targetScore;
    int targetCoins;
    int targetEnemiesKilled;
    int targetAbilityUse;
    const char* missionObjective;
    // The roster character that completing this level makes available (Content/Characters'
    // unlock table holds the same level).
    const char* unlocks = nullptr;
    std::optional<Boss> boss = std::nullopt;
};

using Story = StorySequence::Story;

// The tutorial first (its mission is never checked: the tutorial ends the level), then plain levels
// whose missions between them ask for every kind of target, and boss levels: every boss kind, one
// that runs away, a release for each captive, and the final fight, whose comic ends the story.
const StoryLevel storyLevels[] = {
    {"Level1", "Level1", 0, 0, 0, 0, "Learn to run"},
    {"Level2", "Level2", 600, 30, 0, 0, "Score 600 and collect 30 coins"},
    {"Level3", "Level3", 1200, 60, 2, 0, "Score 1200, collect 60 coins and defeat 2 enemies"},
    {"Level4", "Level4", 800, 20, 0, 1, "Score 800, collect 20 coins and use your special ability once", "Nessa"},
    {"Level5", "Level2", 1000, 40, 0, 0, "Score 1000 and collect 40 coins"},
    {"Level6", "Level3", 400, 15, 0, 0, "Score 400, collect 15 coins and beat Zhurik", "Pip",
     Boss{"ZhurikWeak", Story::PipRelease}},
    {"Level7", "Level4", 1000, 30, 0, 0, "Score 1000 and collect 30 coins"},
    {"Level8", "Level2", 400, 15, 0, 0, "Score 400, collect 15 coins and chase Zhurik off", nullptr,
     Boss{"ZhurikNormal", std::nullopt}},
    {"Level9", "Witch", 800, 30, 0, 0, "Score 800 and collect 30 coins"},
    {"Level10", "Level3", 500, 20, 0, 0, "Score 500, collect 20 coins and beat Zhurik", "Koko",
     Boss{"Zhurik", Story::KokoRelease}},
    {"Level11", "Witch", 1000, 40, 0, 0, "Score 1000 and collect 40 coins"},
    {"Level12", "Level4", 500, 20, 0, 0, "Score 500, collect 20 coins and beat Vorgath", "Grub",
     Boss{"Vorgath", Story::GrubRelease}},
    {"Level13", "Level2", 1200, 50, 0, 0, "Score 1200 and collect 50 coins"},
    {"Level14", "Witch", 500, 20, 0, 0, "Score 500, collect 20 coins and beat Helvok", "Zep",
     Boss{"Helvok", Story::ZepZapRelease, "WitchWinSegment"}},
    {"Level15", "Level3", 1200, 50, 2, 0, "Score 1200, collect 50 coins and defeat 2 enemies"},
    {"Level16", "Level4", 600, 20, 0, 0, "Score 600, collect 20 coins and beat Vorgath", "Oriel",
     Boss{"Vorgath", Story::OrielRelease}},
    {"Level17", "Witch", 600, 20, 0, 0, "Score 600, collect 20 coins and win the final fight", nullptr,
     Boss{"Helvok", Story::FinalFight, "WitchWinSegment"}},
};

// The character each release frees, as the release panel names it.
std::string Freed(const char* unlocks) { return std::string(unlocks) == "Zep" ? "Zep and Zap" : unlocks; }

const char* const endlessWorlds[] = {"Village", "Forest", "Mountain", "Underground", "Palace"};

Level& AddLevel(const std::string& name, const std::string& sceneName, const std::string& track, GameMode mode)
{
    Level& level = Engine::Resources::AddAsset<Level>(name);
    level.sceneName = sceneName;
    level.gameMode = mode;
    level.levelAsset = Engine::AddressableAssets::AssetReference(track + "Track");
    return level;
}

void SetUpBoss(Level& level, const StoryLevel& story)
{
    const Boss& boss = *story.boss;
    level.enableBossLevel = true;
    level.bossLevelAsset = Engine::AddressableAssets::AssetReference("ArenaTrack");
    level.bossPrefabAsset = Engine::AddressableAssets::AssetReference(boss.prefab);
    level.bossSprite = std::make_shared<const Engine::Sprite>(std::string(boss.prefab) + "Portrait");
    if (!boss.release) {
        return;
    }
    level.unlockSequence = true;
    level.storySequence = *boss.release;
    if (story.unlocks != nullptr) {
        level.characterName = Freed(story.unlocks);
        level.showcasePrefab = Engine::Prefab{std::string(story.unlocks) + "Showcase"};
    }
}

void RegisterLevelAssets()
{
    const int count = static_cast<int>(std::size(storyLevels));
    for (int i = 0; i < count; ++i) {
        const StoryLevel& story = storyLevels[i];
        Level& level = AddLevel(story.sceneName, story.sceneName, story.track, GameMode::Level);
        level.targetScore = story.targetScore;
        level.targetCoins = story.targetCoins;
        level.targetEnemiesKilled = story.targetEnemiesKilled;
        level.targetAbilityUse = story.targetAbilityUse;
        level.missionObjective = story.missionObjective;
        if (story.boss) {
            SetUpBoss(level, story);
        }
        // The map counts the levels up to the next one that makes a character available.
        int next = i;
        while (next < count - 1 && (storyLevels[next].unlocks == nullptr || next == 0)) {
            ++next;
        }
        level.characterUnlocksAt = std::max(next, 1);
        if (storyLevels[next].unlocks != nullptr) {
            level.characterObjective =
                "Complete level " + std::to_string(next) + " to free " + Freed(storyLevels[next].unlocks);
        }
    }
    for (const char* world : endlessWorlds) {
        AddLevel(world, world, world, GameMode::Endless);
    }
}

// A level scene: its root with the level client and the "Environment" child it builds into. The
// track templates are addressed "<scene>Track" by the level assets; the revive and finish pieces
// and the scene's sky are the client's own references.
Engine::GameObject& LevelRoot(const std::string& sceneName, const std::string& track,
                              const std::string& finish = "WinSegment")
{
    Engine::GameObject& root = Engine::GameObject::Create(sceneName);
    Engine::GameObject::Create("Environment", &root.transform());
    auto& client = root.AddComponent<LevelClient>();
    client.saveMeSegmentAsset = Engine::AddressableAssets::AssetReference("SaveMeSegment");
    client.winSegmentAsset = Engine::AddressableAssets::AssetReference(finish);
    client.skyboxAsset = Engine::AddressableAssets::AssetReference(track + "Sky");
    return root;
}

// The tutorial level's scene is a level scene like the others: its track "Level1Track" carries the
// tutorial with its step volumes, the closing cinematic and Zhurik's camera.
void RegisterLevelScenes()
{
    for (const StoryLevel& story : storyLevels) {
        const std::string name = story.sceneName;
        const std::string track = story.track;
        const std::string finish = story.boss ? story.boss->finish : "WinSegment";
        Engine::SceneManager::RegisterScene(name, [name, track, finish] { LevelRoot(name, track, finish); });
    }
    for (const char* world : endlessWorlds) {
        const std::string name = world;
        Engine::SceneManager::RegisterScene(name, [name] { LevelRoot(name, name); });
    }
}

template <typename T>
void AddManager(const char* name)
{
    Engine::GameObject::Create(name).AddComponent<T>();
}

// The player with the camera's follow target, which the runner carries along and the witch chase
// turns round; filled before it wakes, which records where the target starts.
void AddPlayer()
{
    Engine::GameObject& go = Engine::GameObject::Create("Player");
    go.SetActive(false);
    Engine::GameObject& target = Engine::GameObject::Create("FollowTarget", &go.transform());
    target.transform().SetEulerAngles(Constants::FollowTargetFrontRotation);
    go.AddComponent<Player>().followTarget.Reset(&target);
    go.SetActive(true);
}

void AddRunManagers()
{
    // Filled before it wakes, as it would be from a scene file.
    Engine::GameObject& levelObject = Engine::GameObject::Create("LevelManager");
    levelObject.SetActive(false);
    auto& levelManager = levelObject.AddComponent<LevelManager>();
    for (const StoryLevel& story : storyLevels) {
        levelManager.levels.emplace_back(Engine::Resources::Load<Level>(story.sceneName));
    }
    for (const char* world : endlessWorlds) {
        levelManager.endless.emplace_back(Engine::Resources::Load<Level>(world));
    }
    levelObject.SetActive(true);

    AddManager<InputManager>("InputManager");
    AddPlayer();
    AddCameraAndAudioManagers();

    // The screen manager sits on the UI canvas, the loading overlay beneath it, hidden.
    Engine::GameObject* canvas = Engine::GameObject::Find("UI");
    if (canvas == nullptr) {
        canvas = &Engine::GameObject::Create("UI");
    }
    if (canvas->GetComponent<ScreenManager>() != nullptr) {
        return;
    }
    Engine::GameObject& overlay = Engine::GameObject::Create("LoadingScreen", &canvas->transform());
    auto& loading = overlay.AddComponent<LoadingScreen>();
    loading.sliderFill.Reset(
        &Engine::GameObject::Create("Slider", &overlay.transform()).AddComponent<Engine::Slider>());
    loading.loadingText.Reset(
        &Engine::GameObject::Create("LoadingText", &overlay.transform()).AddComponent<Engine::Text>());
    overlay.SetActive(false);
    canvas->AddComponent<ScreenManager>();
}

} // namespace

std::vector<std::string> StoryLevelScenes()
{
    std::vector<std::string> scenes;
    for (const StoryLevel& story : storyLevels) {
        scenes.emplace_back(story.sceneName);
    }
    return scenes;
}

// The level assets, the level scenes, and the run managers, which join the home scene each time it
// loads (copies brought by a later load remove themselves, as the managers do).
void RegisterRunFlow()
{
    RegisterLevelAssets();
    RegisterLevelScenes();
    Engine::SceneManager::sceneLoaded.Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() == "Home") {
            AddRunManagers();
        }
    });
}

} // namespace Content
