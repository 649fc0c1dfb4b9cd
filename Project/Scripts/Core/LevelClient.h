#pragma once

#include "Project/Scripts/Core/Inventory.h"

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"

#include <optional>
#include <string>
#include <vector>

class BossEnemy;
class Level;
class TrackSegment;

// The in-scene level driver, one in every level scene. It answers the run manager's five level
// events: it builds the level (track, revive piece, finish piece, sky, and for boss levels the boss
// track and the boss) under its "Environment" child, starts the run, checks the mission every
// frame, starts the boss phase, adds the finish piece and moves the story on, restarts the run
// after a revive, pays a finished run into the wallet once, records the endless worlds' best scores
// and picks the result screen. It owns what it creates and destroys it at clean-up.
class LevelClient : public Engine::Component {
public:
    // Templates of the revive and finish pieces and the sky material (design data).
    Engine::AddressableAssets::AssetReference saveMeSegmentAsset;
    Engine::AddressableAssets::AssetReference winSegmentAsset;
    Engine::AddressableAssets::AssetReference skyboxAsset;

    // What has been built; empty before the build and after clean-up.
    Engine::GameObject* Environment() const { return _environment.get(); }
    Engine::GameObject* LevelTrack() const { return _level.get(); }
    Engine::GameObject* BossLevelTrack() const { return _bossLevel.get(); }
    ::BossEnemy* Boss() const { return _bossEnemy.get(); }
    TrackSegment* SaveMeSegment() const { return _saveMeSegment.get(); }
    TrackSegment* WinSegment() const { return _winSegment.get(); }
    const ::Level* LevelData() const { return _levelData.get(); }
    bool IsBuilding() const;

    // OnLevelSceneLoaded: the level is built from its asset references, then started.
    void LoadLevel();
    void StartLevel();
    // Each frame: the boss phase or the finish piece once every mission target is reached.
    void CheckMission();
    void LoadWinSegment();
    void SetUpWinSegment(const Engine::Prefab& prefab);
    // Both run ends: the run stops, and the first call of a run pays it into the wallet.
    void StopLevel();
    void OnLevelComplete();
    void OnLevelFailed();
    // HighScore: the best of the five world records.
    void UpdateHighScore();
    // A granted revive: the track lays itself out from the revive piece.
    void OnLevelContinue();
    // OnLevelCleanup: the tracks go, before the next scene load.
    void UnloadLevel();
    // Shows the shared effect `key` at the runner's z and keeps it there for `duration` s of scaled
    // time, then hides it.
    void PlayStopVfxEffect(const std::string& key, float duration);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Routine LoadLevelAsync(Engine::Ref<::Level> level);
    Engine::Routine LoadEndlessLevelAsync(Engine::Ref<::Level> level);
    Engine::Routine LoadBossLevelAsync();
    Engine::Routine ShowBossDefeatTutorial();
    Engine::Routine UpdateVfxPos(Engine::Ref<Engine::GameObject> vfx, float duration);

    void TakeLevelData();
    ::Inventory& CurrentStats();
    void StartBossPhase();
    void AdvanceProgress() const;
    void FailBuild(const std::string& what);
    void ReturnToMenu();
    Engine::GameObject* Copy(const Engine::Prefab& prefab, Engine::GameObject* parent) const;
    void ReleaseAssets();

    Engine::Ref<Engine::GameObject> _environment;
    // The run's statistics: the run manager's own record while it exists.
    ::Inventory* _currentStats = nullptr;
    ::Inventory _ownStats;
    Engine::Ref<::Level> _levelData;
    bool _resetOrigin = false;
    Engine::Ref<Engine::GameObject> _level;
    Engine::Ref<Engine::GameObject> _bossLevel;
    Engine::Ref<::BossEnemy> _bossEnemy;
    Engine::Ref<TrackSegment> _saveMeSegment;
    Engine::Ref<TrackSegment> _winSegment;
    // The run has been paid into the wallet; both run ends may reach StopLevel.
    bool _runPaid = false;
    Engine::RoutineHandle _build;
    bool _buildFailed = false;
    // The level asset whose references this client loaded, to release them at clean-up.
    Engine::Ref<::Level> _loadedLevel;
    std::vector<Engine::Subscription> _levelSubscriptions;
    bool _bossAssetsLoaded = false;
};
