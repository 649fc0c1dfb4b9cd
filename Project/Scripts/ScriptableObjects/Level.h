#pragma once

#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Sprite.h"

#include <string>
#include <vector>

// Design data of one story level or one endless world.
class Level : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    // The scene the level is played in, loaded by name.
    std::string sceneName;
    // Carried for the designers; the mode of a run is LevelManager::currentMode.
    GameMode gameMode = GameMode::Level;
    std::vector<std::string> themes;
    // The level's track template.
    Engine::AddressableAssets::AssetReference levelAsset;

    // Mission targets, compared with the run's Inventory.
    int targetCoins = 0;
    int targetScore = 0;
    int targetEnemiesKilled = 0;
    int targetAbilityUse = 0;

    // A boss phase follows the mission.
    bool enableBossLevel = false;
    Engine::AddressableAssets::AssetReference bossLevelAsset;
    // The boss template; its name is the boss's pool key.
    Engine::AddressableAssets::AssetReference bossPrefabAsset;

    // Finishing the level releases a character: this story plays and the boss stays.
    bool unlockSequence = false;
    StorySequence::Story storySequence = StorySequence::Story::Intro;
    std::string characterName;
    Engine::Prefab showcasePrefab;

    int rewardCoins = 0;
    int rewardGems = 0;
    std::string missionObjective;
    std::string characterObjective;
    // Level count shown on the level map.
    int characterUnlocksAt = 0;
    // Boss portrait for the HUD and the level map.
    Engine::SpriteRef bossSprite;
};
