/*
 * Takes the player from the menus into a level scene and back, with one coroutine for each
 * direction. Both put up the loading screen and step a LoadSceneAsync frame by frame; the level
 * load then readies the character and raises OnLevelSceneLoaded, while the way home cleans up
 * first and ends in the caller's callback. The two stored routine handles act as locks that keep a
 * level load and a home load from overlapping. Run figures are read from the player's inventory,
 * and a run's end event is raised before its analytics are sent.
 */
#include "Project/Scripts/Core/LevelManager.h"

#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/LoadSceneAsync.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/RC_Manager.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"

#include <algorithm>

using QVR::Core::Analytics::Analytics_Core;
using QVR::Core::Analytics::ParameterMap;

namespace {

constexpr double HomeLoadDelay = 1.0; // scaled seconds between the clean-up and the home load

// The list is indexed without a bounds check, so the index must have been computed from this same
// list's size. No index gives null, which callers must handle.
Level* LevelAt(const std::vector<Engine::Ref<Level>>& list, std::optional<std::size_t> index)
{
    return index ? list[*index].get() : nullptr;
}

::Inventory RunInventory()
{
    // The result is a copy, so later changes to the player's inventory don't reach it. Without a
    // player the counters are those of a default Inventory.
    Player* player = Player::Instance();
    return player != nullptr ? player->Inventory() : ::Inventory{};
}

} // namespace

// The events are static and outlive any one manager, so their listeners stay until they
// unsubscribe or this drops them all.
void LevelManager::ClearEvents()
{
    OnLevelSceneLoaded.Clear();
    OnLevelCleanup.Clear();
    OnLevelContinue.Clear();
    OnLevelComplete.Clear();
    OnLevelFailed.Clear();
}

void LevelManager::Start()
{
    // Only the registered instance may repair the save, since the valid range comes from its own
    // level lists; a duplicate with other lists would apply the wrong limits.
    if (Instance() == this) {
        PlayerData::RepairProgress(levels.size(), endless.size());
    }
}

Level* LevelManager::CurrentLevel() const { return LevelAt(levels, PlayerData::CurrentLevelIndex(levels.size())); }

Level* LevelManager::CurrentEndLessLevel() const
{
    return LevelAt(endless, PlayerData::CurrentEndLessLevelIndex(endless.size()));
}

Level* LevelManager::DebugLevel() const { return LevelAt(levels, PlayerData::DebugLevelIndex(levels.size())); }

float LevelManager::CurrentMissionProgress() const
{
    // The finish segment settles the mission, whatever the counters say.
    if (_isWinSegment) {
        return 1.0f;
    }
    const Level* level = CurrentLevel();
    if (level == nullptr) {
        return 0.0f;
    }
    // The targets are summed as plain numbers, so a large score target outweighs a small enemy
    // target. The story level is used here even in endless mode.
    const int total = level->targetCoins + level->targetEnemiesKilled + level->targetScore + level->targetAbilityUse;
    if (total <= 0) {
        return 1.0f; // nothing to reach: the mission is met from the start
    }
    const ::Inventory stats = RunInventory();
    // Capping each counter keeps a surplus in one from covering a shortfall in another. With
    // targets of 50 coins and 100 score, a run with 80 coins and 40 score counts 50 + 40 of 150,
    // which is 0.6.
    const float reached = static_cast<float>(std::min(stats.score, level->targetScore)) +
                          static_cast<float>(std::min(stats.coins, level->targetCoins)) +
                          static_cast<float>(std::min(stats.enemiesKilled, level->targetEnemiesKilled)) +
                          static_cast<float>(std::min(stats.abiltyUsed, level->targetAbilityUse));
    return reached / static_cast<float>(total);
}

bool LevelManager::IsLoadingLevel() const { return IsRoutineRunning(_levelLoad); }

bool LevelManager::IsLoadingHome() const { return IsRoutineRunning(_homeLoad); }

void LevelManager::LoadGame()
{
    Engine::Debug::Log("Loading Game : ");
    // The menus are cleaned up before LoadNextLevel checks its guards, so this happens even when
    // the load is then refused.
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->CleanUp();
    }
    LoadNextLevel();
}

void LevelManager::LoadNextLevel()
{
    // A second load would run two scene loaders against each other and load the character twice.
    if (IsLoadingLevel()) {
        Engine::Debug::LogWarning("Level load already running");
        return;
    }
    // A result screen's buttons stay live while the way home runs: a level loaded meanwhile would
    // be replaced by the home scene with its run still going.
    if (IsLoadingHome()) {
        Engine::Debug::LogWarning("Home load already running");
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ResetTracks();
    }
    // The threshold itself counts as reached: with a remote value of 3, saved level 2 skips the
    // preload and level 3 starts it.
    if (PlayerData::CurrentLevel() < RC_Manager::interstitial_level.Value(0)) {
        Engine::Debug::Log("Skip Load Interstitial Ad");
    } else {
        Engine::Debug::Log("Start Loading Interstitial Ad");
        QVR::Core::Modules::Ads_Core::LoadInterstitial();
    }
    // IsLoadingLevel goes by this handle, so each level load must be started through it for the
    // guards to work.
    _levelLoad = StartCoroutine(LoadLevelAsync());
}

void LevelManager::ReloadLevel()
{
    // Cleaning up now would tear down the level that the running load is building.
    if (IsLoadingLevel()) {
        Engine::Debug::LogWarning("Level load already running");
        return;
    }
    // LoadNextLevel has the same guards, but they would come too late here: CleanUp would already
    // have torn the level down.
    if (IsLoadingHome()) {
        Engine::Debug::LogWarning("Home load already running");
        return;
    }
    CleanUp();
    LoadNextLevel();
    // The endless registry, current track and index start over on a replay; LoadGame and
    // LoadNextLevel leave them as they are.
    _endlessTracks.clear();
    _currentEndlessTrack.Reset();
    _index = 0;
}

void LevelManager::SetLevelStarted()
{
    // Only the playing flag is raised here; the other run flags keep their values.
    _isLevelPlaying = true;
    Analytics_Core::Progression.Started(LevelName(), 0);
}

void LevelManager::SetLevelComplete()
{
    OnLevelComplete.Invoke();
    // The score is read after the listeners have run, so it includes whatever they changed in the
    // inventory. The playing flag is left to them as well.
    Analytics_Core::Progression.Completed(LevelName(), RunInventory().score);
    SendCurrencySources("level_complete");
}

void LevelManager::SetLevelFailed()
{
    OnLevelFailed.Invoke();
    Analytics_Core::Progression.Failed(LevelName(), RunInventory().score);
    SendCurrencySources("level_failed");
}

void LevelManager::SaveMe() { OnLevelContinue.Invoke(); }

void LevelManager::CleanUp()
{
    // Listeners take the level down while the character is still loaded; the character goes last.
    OnLevelCleanup.Invoke();
    if (Player* player = Player::Instance()) {
        player->UnloadCharacter();
    }
}

void LevelManager::LoadHome(Callback onComplete)
{
    // Two home loads would load the home scene twice over and show both callers' screens.
    if (IsLoadingHome()) {
        Engine::Debug::LogWarning("Home load already running");
        return;
    }
    // The level scene would come in behind the home load and start its run over the menus.
    if (IsLoadingLevel()) {
        Engine::Debug::LogWarning("Level load already running");
        return;
    }
    _homeLoad = StartCoroutine(LoadHomeAsync(std::move(onComplete)));
}

void LevelManager::AddEndlessTracks(const std::string& key, Engine::GameObject* track)
{
    // An unknown key gets a new list, and adding the same track twice stores it twice.
    _endlessTracks[key].emplace_back(track);
}

Engine::GameObject* LevelManager::SetEndlessTrack()
{
    // An index of 4 stays, 5 or more goes back to 0. The index is not advanced here.
    if (_index > 4) {
        _index = 0;
    }
    return _currentEndlessTrack.get();
}

Engine::GameObject* LevelManager::GetEndlessTrack() const { return _currentEndlessTrack.get(); }

std::size_t LevelManager::EndlessTrackCount(const std::string& key) const
{
    // Looking the key up with find keeps the map unchanged; an unknown key counts as 0 tracks.
    const auto it = _endlessTracks.find(key);
    return it != _endlessTracks.end() ? it->second.size() : 0;
}

Engine::Routine LevelManager::LoadLevelAsync()
{
    const Level* level = currentMode == GameMode::Endless ? CurrentEndLessLevel() : CurrentLevel();
    // With an empty level list the name stays unset. The loader turns that into a failed load with
    // an error dialog, so no separate check is needed here.
    std::optional<std::string> sceneName;
    if (level != nullptr) {
        sceneName = level->sceneName;
    }
    ShowLoadingScreen();
    // The loader is shared with RunSceneLoader, and this reference keeps it alive so its outcome
    // can be read afterwards.
    const auto loader = std::make_shared<LoadSceneAsync>(std::move(sceneName));
    co_await RunSceneLoader(loader);
    // A failed load has shown its error, whose "OK" leads back to the main menu.
    if (loader->IsFailed()) {
        co_return;
    }
    // The character is loaded only after its scene is in. Without a Player this step is skipped
    // and the loaded event is still raised.
    if (Player* player = Player::Instance()) {
        co_await player->Initialize();
        if (!player->HasCharacter()) {
            // No runner to play the level with: the same error, then home to the main menu.
            const Engine::Ref<LevelManager> self(this);
            // The button may be pressed long after this routine has ended, so the manager is
            // looked up again through the Ref. LoadHome refuses while a level load runs; the
            // co_return below ends this one and so clears the way.
            LoadSceneAsync::ShowErrorDialog([self] {
                if (LevelManager* manager = self.get()) {
                    manager->LoadHome(&LoadSceneAsync::ReturnToMainMenu);
                }
            });
            co_return;
        }
    }
    // The loading screen stays up: the level client hides it once the level is built.
    OnLevelSceneLoaded.Invoke();
}

Engine::Routine LevelManager::LoadHomeAsync(Callback onComplete)
{
    ShowLoadingScreen();
    // The loading screen is already up, so the teardown happens behind it.
    CleanUp();
    // This counts scaled time, so the way home only goes on while the time scale is above zero.
    co_await Engine::WaitForSeconds(HomeLoadDelay);
    const auto loader = std::make_shared<LoadSceneAsync>(std::string("Home"));
    co_await RunSceneLoader(loader);
    // On failure onComplete is not called; the loader's own error dialog leads to the main menu
    // instead.
    if (loader->IsFailed()) {
        co_return;
    }
    if (onComplete) {
        onComplete();
    }
}

Engine::Routine LevelManager::RunSceneLoader(std::shared_ptr<LoadSceneAsync> loader)
{
    // MoveNext answers false both while loading and after a failure, so its result can't end this
    // loop; the two state queries do.
    while (!loader->IsComplete() && !loader->IsFailed()) {
        if (ScreenManager* screens = ScreenManager::Instance()) {
            if (LoadingScreen* loading = screens->LoadingScreen()) {
                // The bar is set before the step, so it shows the progress reached in the previous
                // frame.
                loading->_targetProgress = loader->Progress();
            }
        }
        bool waiting = loader->MoveNext();
        co_await Engine::NextFrame{};
        // A true result asks for another step regardless of IsComplete. The loader gives it once,
        // on completion, which lets its closing step run before the outer loop ends.
        while (waiting) {
            waiting = loader->MoveNext();
            co_await Engine::NextFrame{};
        }
    }
}

void LevelManager::ShowLoadingScreen()
{
    // Without a screen manager or loading screen the load simply runs with nothing shown.
    if (ScreenManager* screens = ScreenManager::Instance()) {
        if (LoadingScreen* loading = screens->LoadingScreen()) {
            loading->Show();
        }
    }
}

std::string LevelManager::LevelName() { return "Level_" + Engine::TextForm::Int(PlayerData::CurrentLevel()); }

void LevelManager::SendCurrencySources(const std::string& spot)
{
    // One copy serves both events, so coins and gems come from the same moment. Zero amounts are
    // sent too.
    const ::Inventory run = RunInventory();
    const std::string level = LevelName();
    Analytics_Core::Resource.Source(run.coins, "coin", "currency", ParameterMap{{"spot", spot}, {"level", level}});
    Analytics_Core::Resource.Source(run.gems, "gem", "currency", ParameterMap{{"spot", spot}, {"level", level}});
}
