#include "Content/Content.h"

#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

#include <string>
#include <vector>

namespace Content {

namespace {

struct StoryLevel {
    const char* sceneName;
    int targetScore;
    int targetCoins;
    int targetEnemiesKilled;
    int targetAbilityUse;
    const char* missionObjective;
};

// The tutorial first (its mission is never checked: the tutorial ends the level), then plain levels
// whose missions between them ask for every kind of target. The tracks are Content/Tracks/<scene>.track.
const StoryLevel storyLevels[] = {
    {"Level1", 0, 0, 0, 0, "Learn to run"},
    {"Level2", 600, 30, 0, 0, "Score 600 and collect 30 coins"},
    {"Level3", 1200, 60, 2, 0, "Score 1200, collect 60 coins and defeat 2 enemies"},
    {"Level4", 800, 20, 0, 1, "Score 800, collect 20 coins and use your special ability once"},
};

const char* const endlessWorlds[] = {"Village", "Forest", "Mountain", "Underground", "Palace"};

Level& AddLevel(const std::string& name, const std::string& sceneName, GameMode mode)
{
    Level& level = Engine::Resources::AddAsset<Level>(name);
    level.sceneName = sceneName;
    level.gameMode = mode;
    level.levelAsset = Engine::AddressableAssets::AssetReference(sceneName + "Track");
    return level;
}

void RegisterLevelAssets()
{
    int unlocksAt = 1;
    for (const StoryLevel& story : storyLevels) {
        Level& level = AddLevel(story.sceneName, story.sceneName, GameMode::Level);
        level.targetScore = story.targetScore;
        level.targetCoins = story.targetCoins;
        level.targetEnemiesKilled = story.targetEnemiesKilled;
        level.targetAbilityUse = story.targetAbilityUse;
        level.missionObjective = story.missionObjective;
        level.characterUnlocksAt = unlocksAt++;
    }
    for (const char* world : endlessWorlds) {
        AddLevel(world, world, GameMode::Endless);
    }
}

// A level scene: its root with the level client and the "Environment" child it builds into. The
// track templates are addressed "<scene>Track" by the level assets; the revive and finish pieces
// and the scene's sky are the client's own references.
Engine::GameObject& LevelRoot(const std::string& sceneName)
{
    Engine::GameObject& root = Engine::GameObject::Create(sceneName);
    Engine::GameObject::Create("Environment", &root.transform());
    auto& client = root.AddComponent<LevelClient>();
    client.saveMeSegmentAsset = Engine::AddressableAssets::AssetReference("SaveMeSegment");
    client.winSegmentAsset = Engine::AddressableAssets::AssetReference("WinSegment");
    client.skyboxAsset = Engine::AddressableAssets::AssetReference(sceneName + "Sky");
    return root;
}

// The tutorial level's scene is a level scene like the others: its track "Level1Track" carries the
// tutorial with its step volumes, the closing cinematic and Zhurik's camera.
void RegisterLevelScenes()
{
    for (const StoryLevel& story : storyLevels) {
        const std::string name = story.sceneName;
        Engine::SceneManager::RegisterScene(name, [name] { LevelRoot(name); });
    }
    for (const char* world : endlessWorlds) {
        const std::string name = world;
        Engine::SceneManager::RegisterScene(name, [name] { LevelRoot(name); });
    }
}

template <typename T>
void AddManager(const char* name)
{
    Engine::GameObject::Create(name).AddComponent<T>();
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
    AddManager<Player>("Player");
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
