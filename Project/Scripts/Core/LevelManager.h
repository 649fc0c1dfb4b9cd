#pragma once

#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Level;
class LoadSceneAsync;

// The persistent run flow: starts a story level or an endless world from the menus, loads its
// scene behind the loading screen with the player's character, and announces the loaded scene
// through five static events, the only link to the level scene's own client. It holds the run
// flags that input, HUD, camera and enemies consult, sends the level's progression and currency
// analytics, accepts revives, cleans a level up and brings the player back home.
class LevelManager : public Manager<LevelManager> {
public:
    using Callback = std::function<void()>;

    // Mode of the run being started; the menus set it before LoadGame.
    GameMode currentMode = GameMode::Level;
    // The story levels and the endless worlds, in designer order.
    std::vector<Engine::Ref<Level>> levels;
    std::vector<Engine::Ref<Level>> endless;
    // Gem price of the next revive in this run.
    int SaveMeGems = 0;

    // Raised once the level scene and the character are ready.
    static inline Engine::Event<> OnLevelSceneLoaded;
    static inline Engine::Event<> OnLevelCleanup;
    static inline Engine::Event<> OnLevelContinue;
    static inline Engine::Event<> OnLevelComplete;
    static inline Engine::Event<> OnLevelFailed;

    // Run flags: plain values; setting one has no side effect here.
    bool IsTutorialActive() const { return _isTutorialActive; }
    void SetIsTutorialActive(bool value) { _isTutorialActive = value; }
    bool IsLevelPlaying() const { return _isLevelPlaying; }
    void SetIsLevelPlaying(bool value) { _isLevelPlaying = value; }
    bool IsBossLevelPlaying() const { return _isBossLevelPlaying; }
    void SetIsBossLevelPlaying(bool value) { _isBossLevelPlaying = value; }
    bool IsCameraRotating() const { return _isCameraRotating; }
    void SetIsCameraRotating(bool value) { _isCameraRotating = value; }
    bool IsWitchSegment() const { return _isWitchSegment; }
    void SetIsWitchSegment(bool value) { _isWitchSegment = value; }
    bool IsWinSegment() const { return _isWinSegment; }
    void SetIsWinSegment(bool value) { _isWinSegment = value; }
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool value) { _isPaused = value; }

    // The level at the saved index, clamped into the array, so a save from a build with more
    // levels still reads a level; null only when the array is empty.
    Level* CurrentLevel() const;
    Level* CurrentEndLessLevel() const;
    Level* DebugLevel() const;
    // 0..1: the run's counters, each capped at its target, over the sum of the current story
    // level's targets; 1 once the finish segment is on the track, and for a level with no targets.
    float CurrentMissionProgress() const;
    // A level load is running; another one and the way home are not started meanwhile.
    bool IsLoadingLevel() const;
    // The way home is under way; no level load and no second way home start meanwhile.
    bool IsLoadingHome() const;

    // A run from a menu: the menus clean up, then the level loads.
    void LoadGame();
    // Resets the sound players, preloads an interstitial unless the story index is below the
    // remote "interstitial_level", and starts the level load; ignored while one is running.
    void LoadNextLevel();
    // Replay or next level from a result screen, without passing through the home scene.
    void ReloadLevel();
    void SetLevelStarted();
    // The events go first: the level client stops the level and pays the run in before the
    // analytics are sent.
    void SetLevelComplete();
    void SetLevelFailed();
    // A revive was granted.
    void SaveMe();
    void CleanUp();
    // Back to the home scene behind the loading screen; `onComplete` shows the screen wanted next.
    // Ignored while the way home or a level load is already under way.
    void LoadHome(Callback onComplete);

    // Endless theme tracks: a registry by key and the track now running. Nothing chains them yet,
    // so SetEndlessTrack answers the current track, none until one is set.
    void AddEndlessTracks(const std::string& key, Engine::GameObject* track);
    Engine::GameObject* SetEndlessTrack();
    Engine::GameObject* GetEndlessTrack() const;
    std::size_t EndlessTrackCount(const std::string& key) const;
    int EndlessIndex() const { return _index; }
    void SetEndlessIndex(int index) { _index = index; }
    // "Level_{n}" for the saved current level: the level parameter of the analytics events.
    static std::string LevelName();
    static void ClearEvents();

protected:
    // The saved progress is put back in range once the levels are known.
    void Start() override;

private:
    Engine::Routine LoadLevelAsync();
    Engine::Routine LoadHomeAsync(Callback onComplete);
    // Steps a scene loader once per frame until it completes or fails, the loading bar following it.
    static Engine::Routine RunSceneLoader(std::shared_ptr<LoadSceneAsync> loader);
    static void ShowLoadingScreen();
    static void SendCurrencySources(const std::string& spot);

    bool _isTutorialActive = false;
    bool _isLevelPlaying = false;
    bool _isBossLevelPlaying = false;
    bool _isCameraRotating = false;
    bool _isWitchSegment = false;
    bool _isWinSegment = false;
    bool _isPaused = false;

    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> _endlessTracks;
    Engine::Ref<Engine::GameObject> _currentEndlessTrack;
    int _index = 0;
    Engine::RoutineHandle _levelLoad;
    Engine::RoutineHandle _homeLoad;
};
