/*
 * Builds, supervises and tears down one run in response to the LevelManager's events. LoadLevel
 * takes the level data and starts a build routine, which loads the assets, places the copies under
 * the environment and ends in StartLevel. From then on Update compares the run's statistics with
 * the level's targets and moves on to the boss phase or the win segment. Failure and completion
 * pay the run's earnings into the wallet once, and the clean-up event destroys the tracks and
 * releases the assets. A failed build only sets a flag, which Update turns into a return to the
 * menu.
 */
#include "Project/Scripts/Core/LevelClient.h"

#include "Core/Scripts/Core/Modules/Ads_Core.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Addressables = Engine::AddressableAssets;

namespace {

constexpr float SmokeSeconds = 1.0f;
constexpr float BossMusicVolume = 1.0f;
constexpr float BossMusicFadeSeconds = 2.0f;
constexpr int BossTutorialLevel = 5;
constexpr double BossTutorialDelay = 1.1;
constexpr double BossTutorialSeconds = 2.5;

// The five endless worlds by scene name, with their saved records.
struct WorldRecord {
    // Compared exactly with the active scene's name, so a renamed world scene stops matching its
    // record until this table is changed too.
    const char* sceneName;
    int (*get)();
    void (*set)(int);
};
const std::array<WorldRecord, 5> worldRecords = {{
    {"Village", &PlayerData::VillageHighScore, &PlayerData::SetVillageHighScore},
    {"Forest", &PlayerData::ForestHighScore, &PlayerData::SetForestHighScore},
    {"Mountain", &PlayerData::MountainHighScore, &PlayerData::SetMountainHighScore},
    {"Underground", &PlayerData::UndergroundHighScore, &PlayerData::SetUndergroundHighScore},
    {"Palace", &PlayerData::PalaceHighScore, &PlayerData::SetPalaceHighScore},
}};

LevelManager* RunManager() { return LevelManager::Instance(); }

bool IsEndless()
{
    const LevelManager* level = RunManager();
    return level != nullptr && level->currentMode == GameMode::Endless;
}

void SetScreen(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}

void HideLoadingScreen()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        if (LoadingScreen* loading = screens->LoadingScreen()) {
            loading->Hide();
        }
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* go = object.get()) {
        go->SetActive(active);
    }
}

void SetActive(const Engine::Ref<TrackSegment>& segment, bool active)
{
    if (TrackSegment* piece = segment.get()) {
        piece->gameObject().SetActive(active);
    }
}

Track* TrackOf(const Engine::Ref<Engine::GameObject>& object)
{
    Engine::GameObject* go = object.get();
    return go != nullptr ? go->GetComponent<Track>() : nullptr;
}

// A reference's load: the one it holds already, else a new one.
template <typename T>
Addressables::AsyncOperationHandle<T> Load(Addressables::AssetReference& reference)
{
    // An asset reference carries one load at a time, so a build that follows a stopped one joins
    // the load already begun.
    if (reference.IsValid()) {
        return reference.OperationHandle<T>();
    }
    return reference.LoadAssetAsync<T>();
}

// The validity check lets the clean-up name every reference, including those a run never loaded,
// such as the win segment in an endless run.
void Release(Addressables::AssetReference& reference)
{
    if (reference.IsValid()) {
        reference.ReleaseAsset();
    }
}

template <typename T>
bool Failed(const Addressables::AsyncOperationHandle<T>& handle)
{
    // A handle still loading is neither failed nor succeeded; once done it is exactly one of the
    // two, which is what ends the waiting loops below.
    return handle.IsDone() && handle.Status() != Addressables::AsyncOperationStatus::Succeeded;
}

template <typename T>
bool Succeeded(const Addressables::AsyncOperationHandle<T>& handle)
{
    return handle.IsDone() && handle.Status() == Addressables::AsyncOperationStatus::Succeeded;
}

template <typename T>
std::string Describe(const Addressables::AsyncOperationHandle<T>& handle)
{
    return "\"" + handle.DebugName() + "\" (" + handle.OperationException().value_or("no result") + ")";
}

} // namespace

void LevelClient::Awake()
{
    if (Engine::Transform* environment = transform().Find("Environment")) {
        _environment.Reset(&environment->gameObject());
    }
}

// The handlers capture this component, so their subscriptions are held only while it is enabled.
void LevelClient::OnEnable()
{
    _levelSubscriptions.push_back(LevelManager::OnLevelSceneLoaded.Listen([this] { LoadLevel(); }));
    _levelSubscriptions.push_back(LevelManager::OnLevelCleanup.Listen([this] { UnloadLevel(); }));
    _levelSubscriptions.push_back(LevelManager::OnLevelContinue.Listen([this] { OnLevelContinue(); }));
    _levelSubscriptions.push_back(LevelManager::OnLevelFailed.Listen([this] { OnLevelFailed(); }));
    _levelSubscriptions.push_back(LevelManager::OnLevelComplete.Listen([this] { OnLevelComplete(); }));
}

void LevelClient::OnDisable() { _levelSubscriptions.clear(); }

void LevelClient::Start() { TakeLevelData(); }

// Runs from both Start and LoadLevel, because either may come first. Without a player the
// statistics go to this object's own record, so _currentStats is set in every case, even when
// there is no level manager.
void LevelClient::TakeLevelData()
{
    Player* player = Player::Instance();
    _currentStats = player != nullptr ? &player->Inventory() : &_ownStats;
    const LevelManager* level = RunManager();
    if (level == nullptr) {
        return;
    }
    _levelData.Reset(level->currentMode == GameMode::Endless ? level->CurrentEndLessLevel() : level->CurrentLevel());
}

::Inventory& LevelClient::CurrentStats()
{
    // Covers a call made before Start or LoadLevel; after TakeLevelData the pointer is never null.
    if (_currentStats == nullptr) {
        TakeLevelData();
    }
    return *_currentStats;
}

bool LevelClient::IsBuilding() const { return _build && IsRoutineRunning(_build); }

void LevelClient::LoadLevel()
{
    LevelManager* level = RunManager();
    if (level != nullptr) {
        level->SetIsWinSegment(false);
        level->SaveMeGems = Constants::SaveMeGems;
    }
    // The scene's first frame may not have come yet when the level loader announces it.
    TakeLevelData();
    // Opens the payment for the new run; StopLevel closes it again.
    _runPaid = false;
    if (!_levelData) {
        FailBuild("no level data");
        return;
    }
    // Two builds side by side would both write the same level and segment references.
    if (IsBuilding()) {
        StopCoroutine(_build);
    }
    _build = StartCoroutine(IsEndless() ? LoadEndlessLevelAsync(_levelData) : LoadLevelAsync(_levelData));
}

Engine::GameObject* LevelClient::Copy(const Engine::Prefab& prefab, Engine::GameObject* parent) const
{
    Engine::Transform* under = parent != nullptr ? &parent->transform() : nullptr;
    return Engine::Resources::Instantiate(prefab, under);
}

Engine::Routine LevelClient::LoadLevelAsync(Engine::Ref<::Level> level)
{
    // Remembers whose asset references are being loaded, so that ReleaseAssets lets go of this
    // level's even after _levelData has moved on to another.
    _loadedLevel = level;
    // All the loads are started before the first wait, so they run side by side and the build
    // takes about as long as the slowest one.
    auto track = Load<Engine::Prefab>(level->levelAsset);
    auto saveMe = Load<Engine::Prefab>(saveMeSegmentAsset);
    auto win = Load<Engine::Prefab>(winSegmentAsset);
    auto sky = Load<Engine::Material>(skyboxAsset);
    while (!(Succeeded(track) && Succeeded(saveMe) && Succeeded(win) && Succeeded(sky))) {
        // Pending and successful loads contribute an empty string, so the first non-empty entry is
        // a real failure. One failed load ends the build without waiting for the rest.
        for (const std::string& failure :
             {Failed(track) ? Describe(track) : std::string(), Failed(saveMe) ? Describe(saveMe) : std::string(),
              Failed(win) ? Describe(win) : std::string(), Failed(sky) ? Describe(sky) : std::string()}) {
            if (!failure.empty()) {
                FailBuild(failure);
                co_return;
            }
        }
        co_await Engine::NextFrame{};
    }

    _level.Reset(Copy(track.Result(), _environment.get()));
    Engine::GameObject* saveMeCopy = Copy(saveMe.Result(), _environment.get());
    _saveMeSegment.Reset(saveMeCopy != nullptr ? saveMeCopy->GetComponent<TrackSegment>() : nullptr);
    Engine::RenderSettings::SetSkybox(sky.Result());
    // A load can succeed and still be unusable: the save-me prefab must carry a TrackSegment, or
    // the reference stays empty and the build fails.
    if (!_level || !_saveMeSegment) {
        FailBuild(!_level ? Describe(track) : Describe(saveMe));
        co_return;
    }

    if (level->enableBossLevel) {
        co_await LoadBossLevelAsync();
        // The boss routine returns no result, so these two references tell whether it succeeded.
        // It has already reported its own failure by then.
        if (!_bossLevel || !_bossEnemy) {
            co_return;
        }
    }

    SetActive(_saveMeSegment, false);
    // Has to follow the boss load, because on a boss level the win segment is placed under the
    // boss track.
    SetUpWinSegment(win.Result());
    if (!_winSegment) {
        FailBuild(Describe(win));
        co_return;
    }
    StartLevel();
}

Engine::Routine LevelClient::LoadBossLevelAsync()
{
    // Set before the loads begin, so that a build stopped or failed halfway still has its boss
    // assets released.
    _bossAssetsLoaded = true;
    auto bossTrack = Load<Engine::Prefab>(_levelData->bossLevelAsset);
    auto bossPrefab = Load<Engine::Prefab>(_levelData->bossPrefabAsset);
    while (!(Succeeded(bossTrack) && Succeeded(bossPrefab))) {
        if (Failed(bossTrack) || Failed(bossPrefab)) {
            FailBuild(Failed(bossTrack) ? Describe(bossTrack) : Describe(bossPrefab));
            co_return;
        }
        co_await Engine::NextFrame{};
    }

    _bossLevel.Reset(Copy(bossTrack.Result(), _environment.get()));
    const Engine::Prefab boss = bossPrefab.Result();
    Spawnner* pools = Spawnner::Instance();
    // The boss comes from the pools under its prefab's name and is not a fresh copy, unlike the
    // track.
    Engine::GameObject* bossObject = pools != nullptr ? pools->GetBossPrefab(boss.name, boss) : nullptr;
    _bossEnemy.Reset(bossObject != nullptr ? bossObject->GetComponent<::BossEnemy>() : nullptr);
    if (!_bossLevel || !_bossEnemy) {
        FailBuild(!_bossLevel ? Describe(bossTrack) : Describe(bossPrefab));
        co_return;
    }
    // The pools keep the boss across runs, beaten or not: every level build is a new fight.
    _bossEnemy->PrepareFight();
    // Track and boss both wait switched off until StartBossPhase.
    SetActive(_bossLevel, false);
    bossObject->SetActive(false);
    co_await Engine::NextFrame{};
}

// The endless build needs neither a win segment nor a boss, since CheckMission never completes an
// endless run.
Engine::Routine LevelClient::LoadEndlessLevelAsync(Engine::Ref<::Level> level)
{
    _loadedLevel = level;
    auto track = Load<Engine::Prefab>(level->levelAsset);
    auto saveMe = Load<Engine::Prefab>(saveMeSegmentAsset);
    auto sky = Load<Engine::Material>(skyboxAsset);
    while (!(Succeeded(track) && Succeeded(saveMe) && Succeeded(sky))) {
        if (Failed(track) || Failed(saveMe) || Failed(sky)) {
            FailBuild(Failed(track) ? Describe(track) : Failed(saveMe) ? Describe(saveMe) : Describe(sky));
            co_return;
        }
        co_await Engine::NextFrame{};
    }

    Engine::GameObject* saveMeCopy = Copy(saveMe.Result(), _environment.get());
    _saveMeSegment.Reset(saveMeCopy != nullptr ? saveMeCopy->GetComponent<TrackSegment>() : nullptr);
    SetActive(_saveMeSegment, false);
    _level.Reset(Copy(track.Result(), _environment.get()));
    Engine::RenderSettings::SetSkybox(sky.Result());
    if (!_level || !_saveMeSegment) {
        FailBuild(!_level ? Describe(track) : Describe(saveMe));
        co_return;
    }
    StartLevel();
}

// A level that cannot be built would leave the loading screen up for ever: back to the menu, from
// the next frame's step, outside the build routine that the clean-up stops.
void LevelClient::FailBuild(const std::string& what)
{
    Engine::Debug::LogError("Level build failed, returning to the main menu: " + what);
    _buildFailed = true;
}

void LevelClient::ReturnToMenu()
{
    // Cleared first, so one failed build asks for the home scene once and not again on every frame
    // while it loads.
    _buildFailed = false;
    LevelManager* level = RunManager();
    // With no level manager there is nothing to load the home scene with, so only the loading
    // screen is lifted.
    if (level == nullptr) {
        HideLoadingScreen();
        return;
    }
    // The callback captures nothing, so it does not depend on this component still existing once
    // the home scene has loaded.
    level->LoadHome([] {
        HideLoadingScreen();
        SetScreen(BaseScreen::MainMenu());
    });
}

void LevelClient::SetUpWinSegment(const Engine::Prefab& prefab)
{
    const bool boss = _levelData && _levelData->enableBossLevel;
    // The segment goes under the track it will later be added to, and is therefore destroyed
    // together with it.
    Engine::GameObject* copy = Copy(prefab, boss ? _bossLevel.get() : _level.get());
    _winSegment.Reset(copy != nullptr ? copy->GetComponent<TrackSegment>() : nullptr);
    if (copy != nullptr) {
        copy->SetActive(false);
    }
    // A duration of 0 starts the smoke and switches it off at the routine's first check.
    PlayStopVfxEffect("SmokeTransition", 0.0f);
}

void LevelClient::StartLevel()
{
    Engine::Debug::Log("StartLevel");
    LevelManager* level = RunManager();
    if (PlayerData::CurrentLevel() == 0) {
        Engine::Debug::Log("Tutorial Level loaded");
        if (level != nullptr) {
            level->SetIsTutorialActive(true);
        }
    }
    if (level != nullptr) {
        // A boss flag left over from an earlier run would make CheckMission skip StartBossPhase.
        level->SetIsBossLevelPlaying(false);
        level->SetLevelStarted();
    }
    SetScreen(BaseScreen::Gameplay());
    HideLoadingScreen();
    // The runner is started last, when the flags are set and the gameplay screen has replaced the
    // loading screen.
    if (Player* player = Player::Instance()) {
        player->StartRunning();
    }
}

void LevelClient::Update()
{
    // A failed build has no complete level to check, so the mission step is skipped for this
    // frame.
    if (_buildFailed) {
        ReturnToMenu();
        return;
    }
    CheckMission();
}

// Carries out the origin reset that StartBossPhase asks for during Update, after that frame's
// update steps, and clears the request so it happens once.
void LevelClient::LateUpdate()
{
    if (!_resetOrigin) {
        return;
    }
    _resetOrigin = false;
    if (Player* player = Player::Instance()) {
        player->ResetOrigin();
    }
}

void LevelClient::CheckMission()
{
    const LevelManager* level = RunManager();
    // The win-segment flag makes completion happen once: LoadWinSegment sets it, and later frames
    // leave here. The tutorial holds the mission back even if the targets are already met.
    if (level == nullptr || !_levelData || level->currentMode == GameMode::Endless || level->IsWinSegment() ||
        !level->IsLevelPlaying() || level->IsTutorialActive()) {
        return;
    }
    const ::Inventory& stats = CurrentStats();
    const ::Level& data = *_levelData;
    // Every target must be reached. With targets of 500 points and 20 coins, 600 points and 19
    // coins are not enough; a target of 0 is met from the start.
    if (stats.score < data.targetScore || stats.coins < data.targetCoins ||
        stats.enemiesKilled < data.targetEnemiesKilled || stats.abiltyUsed < data.targetAbilityUse) {
        return;
    }
    // On a boss level the targets only open the fight. The next frames find the boss flag set and
    // wait below for the boss's health to reach zero.
    if (data.enableBossLevel && !level->IsBossLevelPlaying()) {
        StartBossPhase();
        return;
    }
    if (!data.enableBossLevel || (_bossEnemy && _bossEnemy->health <= 0.0f)) {
        LoadWinSegment();
    }
}

void LevelClient::StartBossPhase()
{
    // Used without a null check because the only caller, CheckMission, has just made one.
    LevelManager* level = RunManager();
    // Raised first, since it is this flag that keeps CheckMission from starting the phase again on
    // the next frame.
    level->SetIsBossLevelPlaying(true);
    PlayStopVfxEffect("SmokeTransition", SmokeSeconds);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicEffect(audio->bossLevelMusic.get(), 0.0f, BossMusicVolume, false, BossMusicFadeSeconds);
    }
    _resetOrigin = true;
    SetActive(_bossLevel, true);
    SetActive(_level, false);
    if (::BossEnemy* boss = _bossEnemy.get()) {
        boss->gameObject().SetActive(true);
        // On a level with an unlock sequence the boss does not run away; that same flag lets
        // LoadWinSegment play the story.
        boss->runAway = !_levelData->unlockSequence;
    }
    SetActive(_saveMeSegment, false);
    if (Player* player = Player::Instance()) {
        player->DisableWitchSequence();
    }
    // The hint belongs to one level index and is skipped once the saved tutorial state is over.
    if (PlayerData::CurrentLevel() == BossTutorialLevel &&
        PlayerData::UiTotorialState() != static_cast<int>(UiTutorial::UiTutorialState::over)) {
        StartCoroutine(ShowBossDefeatTutorial());
    }
}

Engine::Routine LevelClient::ShowBossDefeatTutorial()
{
    // Slightly longer than the one second of smoke, so the game freezes after the effect has had
    // time to clear.
    co_await Engine::WaitForSeconds(BossTutorialDelay);
    Engine::Time::SetTimeScale(0.0f);
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::BossKill));
    ScreenManager* screens = ScreenManager::Instance();
    if (screens != nullptr) {
        screens->ShowPanel(BasePanel::UiTutorial());
    }
    // Has to count real time: the time scale is zero here, and a scaled wait would never end.
    co_await Engine::WaitForSecondsRealtime(BossTutorialSeconds);
    // The screen manager may have gone or been replaced during the wait, so the kept pointer is
    // used only if it is still the current instance.
    if (screens != nullptr && ScreenManager::Instance() == screens) {
        screens->HidePanel(BasePanel::UiTutorial());
    }
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::over));
    Engine::Time::SetTimeScale(1.0f);
    // Looked up after the waits, because the boss may have disappeared in the meantime.
    if (::BossEnemy* boss = _bossEnemy.get()) {
        boss->activateBossCam = true;
    }
}

void LevelClient::LoadWinSegment()
{
    LevelManager* level = RunManager();
    if (level != nullptr) {
        level->SetIsWinSegment(true);
    }
    if (Gameplay* hud = BaseScreen::Gameplay()) {
        SetActive(hud->milestoneAchieved, true);
    }
    if (_levelData->enableBossLevel) {
        if (Track* track = TrackOf(_bossLevel)) {
            track->AddWinSegment(_winSegment.get());
        }
        // Only the first completion of a release level plays its story.
        if (_levelData->unlockSequence && PlayerData::UnlockedLevel() == PlayerData::CurrentLevel()) {
            if (::StorySequence* story = BaseScreen::StorySequence()) {
                story->story = _levelData->storySequence;
                SetScreen(story);
            }
        }
    } else if (Track* track = TrackOf(_level)) {
        track->AddWinSegment(_winSegment.get());
    }
    AdvanceProgress();
}

void LevelClient::AdvanceProgress() const
{
    const LevelManager* level = RunManager();
    const int levelCount = level != nullptr ? static_cast<int>(level->levels.size()) : 0;
    // Without a level list there is no last index to clamp to, so the saved progress is left
    // alone.
    if (levelCount <= 0) {
        return;
    }
    // With 10 levels, finishing index 3 stores 3 as completed and 4 as current and unlocked.
    // Finishing index 9 stays at 9, since there is no next level.
    const int current = std::min(PlayerData::CurrentLevel(), levelCount - 1);
    PlayerData::SetCompletedLevel(std::max(PlayerData::CompletedLevel(), current));
    const int next = std::min(levelCount - 1, current + 1);
    PlayerData::SetCurrentLevel(next);
    // The maximum keeps a replay from locking levels again: finishing index 1 with 6 unlocked
    // makes 2 current and leaves 6 unlocked.
    PlayerData::SetUnlockedLevel(std::max(PlayerData::UnlockedLevel(), next));
}

void LevelClient::StopLevel()
{
    if (LevelManager* level = RunManager()) {
        // The flags fall on every call, also when the run has been paid already, so the mission
        // check and the gesture gate close each time.
        level->SetIsLevelPlaying(false);
        level->SetIsTutorialActive(false);
    }
    // Failure and completion both end here, and one run may bring more than one such event. Only
    // the first after LoadLevel pays the wallet and may show an advertisement.
    if (_runPaid) {
        return;
    }
    _runPaid = true;
    ::Inventory& wallet = PlayerData::Inventory();
    wallet.AddInventory(CurrentStats());
    wallet.Save();
    if (PlayerData::IsTutorialComplete()) {
        QVR::Core::Modules::Ads_Core::ShowInterstitial();
    }
}

void LevelClient::OnLevelComplete() { StopLevel(); }

void LevelClient::OnLevelFailed()
{
    StopLevel();
    if (IsEndless()) {
        const std::string scene = Engine::SceneManager::GetActiveScene().name();
        const int score = CurrentStats().score;
        for (const WorldRecord& world : worldRecords) {
            if (scene != world.sceneName) {
                continue;
            }
            // Only a higher score is a new record: 500 against a stored 500 leaves the loop and
            // shows the ordinary failure screen.
            if (score > world.get()) {
                SetScreen(BaseScreen::EndlessLevelOver());
                world.set(score);
                // Runs after the world's record is stored, because the overall best is recomputed
                // from the saved records.
                UpdateHighScore();
                return;
            }
            break;
        }
    }
    // A scene outside the five worlds keeps no record, but still needs a way out of the revive offer.
    SetScreen(BaseScreen::LevelFailed());
    UpdateHighScore();
}

void LevelClient::UpdateHighScore()
{
    // The overall best is the largest of the five records and at least 0: records of 120, 300, 0,
    // 80 and 0 give 300.
    int best = 0;
    for (const WorldRecord& world : worldRecords) {
        best = std::max(best, world.get());
    }
    PlayerData::SetHighScore(best);
}

void LevelClient::OnLevelContinue()
{
    PlayStopVfxEffect("SmokeTransition", SmokeSeconds);
    const LevelManager* level = RunManager();
    // During the boss phase the ordinary track is switched off, so the revive has to continue on
    // the boss track instead.
    if (level != nullptr && level->currentMode != GameMode::Endless && level->IsBossLevelPlaying()) {
        if (Track* track = TrackOf(_bossLevel)) {
            track->ContinueLevel(_saveMeSegment.get());
        }
        // The boss's enable step runs again and restarts its attack.
        if (::BossEnemy* boss = _bossEnemy.get()) {
            boss->gameObject().SetActive(false);
            boss->gameObject().SetActive(true);
        }
        return;
    }
    if (Track* track = TrackOf(_level)) {
        track->ContinueLevel(_saveMeSegment.get());
    }
}

// The order matters: the build is stopped first so that it cannot place new copies, then the
// tracks are destroyed, and only then are the assets they were made from released.
void LevelClient::UnloadLevel()
{
    if (IsBuilding()) {
        StopCoroutine(_build);
    }
    _build = {};
    if (Engine::GameObject* level = _level.get()) {
        Engine::Object::Destroy(level);
    }
    _level.Reset();
    if (Engine::GameObject* boss = _bossLevel.get()) {
        Engine::Object::Destroy(boss);
    }
    _bossLevel.Reset();
    ReleaseAssets();
}

void LevelClient::ReleaseAssets()
{
    if (::Level* level = _loadedLevel.get()) {
        Release(level->levelAsset);
        // Boss references are touched only if this build began loading them.
        if (_bossAssetsLoaded) {
            Release(level->bossLevelAsset);
            Release(level->bossPrefabAsset);
        }
    }
    // With the level forgotten and the boss flag down, a second clean-up does not go through the
    // level's references again.
    _loadedLevel.Reset();
    _bossAssetsLoaded = false;
    Release(saveMeSegmentAsset);
    Release(winSegmentAsset);
    Release(skyboxAsset);
}

void LevelClient::PlayStopVfxEffect(const std::string& key, float duration)
{
    Spawnner* pools = Spawnner::Instance();
    Engine::GameObject* vfx = pools != nullptr ? pools->GetVfxPrefab(key) : nullptr;
    // A missing pool or an unknown effect is passed over quietly; the run goes on without the
    // smoke.
    if (vfx == nullptr) {
        return;
    }
    const Player* player = Player::Instance();
    // The effect starts at the runner's depth but stays in the middle of the track, at x and y
    // zero.
    vfx->transform().SetPosition(Engine::Vector3(0.0f, 0.0f, player != nullptr ? player->Position().z : 0.0f));
    vfx->SetActive(true);
    StartCoroutine(UpdateVfxPos(Engine::Ref<Engine::GameObject>(vfx), duration));
}

Engine::Routine LevelClient::UpdateVfxPos(Engine::Ref<Engine::GameObject> vfx, float duration)
{
    float elapsed = 0.0f;
    while (true) {
        // Fetched anew at each step, because the pooled effect may be destroyed between frames.
        Engine::GameObject* effect = vfx.get();
        if (effect == nullptr) {
            co_return;
        }
        // Tested before time is added: with a duration of 1 s and frames of 0.25 s, the effect
        // moves on four steps and is switched off on the fifth.
        if (elapsed >= duration) {
            effect->SetActive(false);
            co_return;
        }
        elapsed += Engine::Time::deltaTime();
        const Player* player = Player::Instance();
        Engine::Vector3 position = effect->transform().position();
        // Only the depth follows the runner; without a player the effect stays where it is.
        position.z = player != nullptr ? player->Position().z : position.z;
        effect->transform().SetPosition(position);
        co_await Engine::NextFrame{};
    }
}
