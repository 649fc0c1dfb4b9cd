#include "App/Session.h"

#include "App/AdsDevice.h"
#include "App/AdsWatch.h"
#include "App/AnalyticsLog.h"
#include "App/Autopilot.h"
#include "App/BackendService.h"
#include "App/CharacterPlan.h"
#include "App/ContentWatch.h"
#include "App/DataFolderLock.h"
#include "App/Finger.h"
#include "App/LogWatch.h"
#include "App/Script.h"
#include "App/ScriptPlayer.h"

#include "Content/Content.h"
#include "Core/Scripts/Core/Networking/InternetConnectivity.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"
#include "CrossPromotions/Scripts/MetadataFetchService.h"
#include "RemoteContent/Scripts/RemoteContent.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/RateUs.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/GameObject.h"

#include <httplib.h>

#include <algorithm>
#include <exception>
#include <optional>

namespace App {

namespace {

// A result or story screen after the last run: the session has seen what it came for.
bool RestingScreen(const std::string& screen)
{
    return screen == "LevelComplete" || screen == "LevelFailed" || screen == "EndlessLevelOver" ||
           screen == "StorySequence" || screen == "MainMenu" || screen == "LevelSelect";
}

constexpr double SettleSeconds = 1.0;
// The splash takes 6 s; a boot still on it after this long has failed to load the home scene.
constexpr double SplashLimitSeconds = 60.0;
// How long a frame waits for the loopback services at most; they answer in far less.
constexpr int TransferWaitMilliseconds = 10000;
// Bytes a content download moves per frame, so its progress shows over several frames.
constexpr std::int64_t ContentBytesPerFrame = 512;
// Where the loopback host serves the promotion catalogue and media.
constexpr const char* PromotionPrefix = "/promotions";

// The rate-us prompt over the level-complete screen.
bool RateUsShowing()
{
    const LevelComplete* result = BaseScreen::LevelComplete();
    const RateUs* prompt = result != nullptr ? result->rateUs.get() : nullptr;
    return prompt != nullptr && prompt->gameObject().activeInHierarchy();
}

} // namespace

Session::Session(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), account_(&out, options_.json)
{}

// The sink holds `this`, so it has to go before the session does.
Session::~Session() { Engine::Debug::SetSink(nullptr); }

int Session::Run()
{
    // A bad script is the player's mistake: say so before the game boots.
    if (options_.scriptFile) {
        Script parsed = Script::Load(*options_.scriptFile);
        if (!parsed.error.empty()) {
            err_ << "qvr_play: " << parsed.error << "\n";
            return BadInput;
        }
        script_ = std::move(parsed);
    }
    if (!options_.character.empty()) {
        if (const std::optional<std::string> unknown = CharacterPlan::Unknown(options_.character)) {
            err_ << "qvr_play: " << *unknown << "\n";
            return BadInput;
        }
    }
    bool inUse = false;
    const std::optional<DataFolderLock> lock = DataFolderLock::Take(options_.dataDir, inUse);
    if (inUse) {
        err_ << "qvr_play: the data folder " << options_.dataDir << " is in use by another session\n";
        return DataFolderInUse;
    }
    if (const int code = Prepare(); code != Planned || finished_) {
        return code;
    }
    return Play();
}

int Session::Prepare()
{
    if (freshWorld_) {
        Engine::World::Reset();
    }
    Engine::Debug::SetSink([this](const Engine::LogEntry& entry) { logWatch_.Take(entry); });
    Engine::Application::SetPersistentDataPath(options_.dataDir);
    Engine::Random::InitState(options_.seed);
    Content::RegisterAll(options_.logMask);
    if (const int code = StartServices(); code != Planned) {
        return code;
    }

    account_.Attach();
    if (const int code = BootThroughSplash(); code != Planned) {
        return code;
    }
    // The framework host comes up on its first use, as the home scene's screens would ask for it.
    QVR::QVRManager::Instance();

    if (options_.plan != Options::Plan::Level && options_.unlock) {
        PrepareSave(0);
    } else if (options_.plan == Options::Plan::Endless && !FirstRunFlowDone()) {
        // The endless worlds open only past the first-run flow, which takes the tutorial level and
        // the first story level: asking for a world is asking to skip it.
        PrepareSave(0, "for --endless");
    }
    if (options_.plan == Options::Plan::Level) {
        const LevelManager* levels = LevelManager::Instance();
        const int count = levels != nullptr ? static_cast<int>(levels->levels.size()) : 0;
        if (options_.level >= count) {
            err_ << "qvr_play: there is no level " << options_.level << " (the story has levels 0 to " << count - 1
                 << ")\n";
            return BadInput;
        }
        if (options_.level == 0 && PlayerData::IsTutorialComplete()) {
            err_ << "qvr_play: level 0 is the tutorial level, which this save has already played; the game does not "
                    "offer it again\n";
            return BadInput;
        }
        if (options_.unlock) {
            PrepareSave(options_.level);
        } else if (options_.level > PlayerData::UnlockedLevel()) {
            err_ << "qvr_play: level " << options_.level << " is not unlocked in this save (levels 0 to "
                 << PlayerData::UnlockedLevel() << " are); play on to it or pass --unlock\n";
            return BadInput;
        }
    }
    if (!options_.character.empty()) {
        if (options_.unlock) {
            account_.Add("save", CharacterPlan::Unlock(options_.character),
                         {{"prepared", true}, {"character", options_.character}});
        } else if (const std::optional<std::string> locked = CharacterPlan::Locked(options_.character)) {
            err_ << "qvr_play: " << *locked << "\n";
            return BadInput;
        }
    }
    return Planned;
}

// As a device boots: the splash scene, which loads the home scene after its picture and bar.
int Session::BootThroughSplash()
{
    Engine::World::Boot("Splash");
    const double limit = SplashLimitSeconds;
    while (Engine::SceneManager::GetActiveScene().name() != "Home") {
        const double now = Engine::Time::unscaledTime();
        if (!logWatch_.Fault().empty()) {
            failure_ = "the game failed: " + logWatch_.Fault();
            return Finish(GameFailed);
        }
        // --seconds counts from the boot: a session shorter than the splash ends on it.
        if (options_.seconds && now + 1e-9 >= *options_.seconds) {
            return Finish(Planned);
        }
        if (now > limit) {
            failure_ = "the home scene did not load within " + std::to_string(static_cast<int>(limit)) + " s";
            return Finish(GameFailed);
        }
        StepFrame();
        account_.Poll();
    }
    return Planned;
}

// One frame of the session. Every loopback reply lands in the frame after its request, however
// fast the host was, so the splash's transfers are as deterministic as the play's.
void Session::StepFrame()
{
    try {
        Engine::World::Step(options_.frameTime);
    } catch (const std::exception& e) {
        logWatch_.SetFault(e.what());
    }
    if (Engine::HttpClient::awaitedTransfers()) {
        Engine::HttpClient::AwaitTransfers(TransferWaitMilliseconds);
    }
}

// The runs the plan asked for: any story run, runs of the chosen level, runs in the chosen world.
// A story plan has nothing left to play once the last level is complete and the final comic has
// marked the story's end: its Next leads home, and the main menu's Run would replay the last level.
bool Session::StoryFinished() const
{
    const LevelManager* levels = LevelManager::Instance();
    const std::vector<Account::Run>& runs = account_.Runs();
    if (options_.plan != Options::Plan::Story || levels == nullptr || runs.empty()) {
        return false;
    }
    const Account::Run& last = runs.back();
    return !last.endless && last.how == "complete" && last.level == static_cast<int>(levels->levels.size()) - 1 &&
           PlayerData::LastLevelCompleted();
}

// The runs the plan asked for: any story run, runs of the chosen level, runs in the chosen world.
int Session::PlannedRunsEnded() const
{
    int count = 0;
    for (const Account::Run& run : account_.Runs()) {
        switch (options_.plan) {
        case Options::Plan::Story: ++count; break;
        case Options::Plan::Level: count += !run.endless && run.level == options_.level ? 1 : 0; break;
        case Options::Plan::Endless: count += run.endless && run.scene == options_.world ? 1 : 0; break;
        }
    }
    return count;
}

bool Session::PlanDone(double now) const
{
    // An ad after the last run is part of the session: it ends once the ad has closed and what the
    // screen brings back after it (its banner, a promotion) has settled too.
    return runsEndedAt_ >= 0.0 && now - runsEndedAt_ >= SettleSeconds && RestingScreen(account_.Screen()) &&
           !AdsWatch::AdShowing() && (adSeenAt_ < 0.0 || now - adSeenAt_ >= SettleSeconds) &&
           (!StoryFinished() || EndingShown());
}

// The story's last result is its ending: when the rate-us prompt is due over it, the session waits
// for the prompt to open and be answered.
bool Session::EndingShown() const
{
    const bool due = account_.Screen() == "LevelComplete" && PlayerData::RateUs() == 0 &&
                     LevelComplete::IsRateUsLevel(PlayerData::CompletedLevel());
    return !due || (rateUsSeen_ && !RateUsShowing());
}

int Session::Play()
{
    Finger finger;
    std::optional<ScriptPlayer> script;
    if (script_) {
        script.emplace(std::move(*script_), finger, account_, Engine::Time::unscaledTime());
    }
    Autopilot autopilot(finger, account_);
    ContentWatch content(account_);
    AdsWatch ads(account_);
    Autopilot::Goal goal;
    goal.level = options_.plan == Options::Plan::Level ? options_.level : -1;
    goal.world = options_.plan == Options::Plan::Endless ? options_.world : "";
    goal.character = options_.character;
    autopilot.SetGoal(goal);

    const int wanted = options_.plan == Options::Plan::Story ? options_.runs : 1;
    for (;;) {
        autopilot.SetWantsMoreRuns(PlannedRunsEnded() < wanted && !StoryFinished());
        if (script) {
            script->Tick();
        } else {
            autopilot.Tick();
        }
        finger.Feed();
        StepFrame();
        account_.Poll();
        content.Poll();
        if (frameHook_) {
            frameHook_();
        }
        const double now = Engine::Time::unscaledTime();
        if ((PlannedRunsEnded() >= wanted || StoryFinished()) && runsEndedAt_ < 0.0) {
            runsEndedAt_ = now;
        }
        if (AdsWatch::AdShowing()) {
            adSeenAt_ = now;
        }
        rateUsSeen_ = rateUsSeen_ || (runsEndedAt_ >= 0.0 && RateUsShowing());

        if (script && !script->BadStep().empty()) {
            badInput_ = script->BadStep();
            return Finish(BadInput);
        }
        if (!logWatch_.Fault().empty()) {
            failure_ = "the game failed: " + logWatch_.Fault();
            return Finish(GameFailed);
        }
        if (options_.seconds && now + 1e-9 >= *options_.seconds) {
            return Finish(Planned);
        }
        // Offline, a world that was never downloaded cannot come: the game said so and the menu is
        // back, so the plan is over without its run.
        if (!script && options_.offline && !autopilot.DownloadFailure().empty() && account_.Screen() == "MainMenu") {
            failure_ = options_.world + " was never downloaded and the device is offline: \"" +
                       autopilot.DownloadFailure() + "\"";
            return Finish(GameFailed);
        }
        if (script ? script->Ended() : PlanDone(now)) {
            return Finish(Planned);
        }
        if (now - account_.LastChange() > options_.stuckLimit) {
            const std::string screen = account_.Screen().empty() ? "(no screen yet)" : account_.Screen();
            failure_ = "stuck: nothing changed on " + screen + " for " +
                       std::to_string(static_cast<int>(options_.stuckLimit)) + " s";
            ReportPressable();
            return Finish(GameFailed);
        }
        if (!options_.seconds && now > options_.sessionLimit) {
            // An endless run the autopilot never loses has been played for as long as a session lasts.
            const LevelManager* levels = LevelManager::Instance();
            if (options_.plan == Options::Plan::Endless && levels != nullptr && levels->IsLevelPlaying() &&
                levels->currentMode == GameMode::Endless) {
                return Finish(Planned);
            }
            failure_ = "the plan was not done after " + std::to_string(static_cast<int>(options_.sessionLimit)) + " s";
            return Finish(GameFailed);
        }
    }
}

int Session::StartServices()
{
    QVR::RemoteContent::RemoteContent* content = &Content::RemoteContentModule();
    Engine::AddressableAssets::AssetCatalog::SetDownloadSpeed(ContentBytesPerFrame);
    // Test ads come with a debug build, whose test network is always ready and so serves every ad.
    Engine::Application::SetIsDebugBuild(options_.testAds);
    AdsDevice::Script(!options_.noFill);
    if (options_.offline) {
        Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
        if (content != nullptr) {
            content->loadPath = std::string(LogWatch::OfflineHost) + "/content";
        }
        QVR::CrossPromotions::MetadataFetchService::defaultHost = std::string(LogWatch::OfflineHost) + PromotionPrefix;
        account_.Add("session", "offline: no network, no loopback services", {{"offline", true}});
        return Planned;
    }
    if (!host_.ServeContent(options_.contentDir)) {
        err_ << "qvr_play: " << host_.Error() << " (--content-dir)\n";
        return BadInput;
    }
    if (std::string error; !BackendService::Install(host_, DefaultBackendDir(), error)) {
        failure_ = "the loopback backend could not start: " + error;
        err_ << "qvr_play: " << failure_ << "\n";
        return GameFailed;
    }
    ServePromotions();
    if (!host_.Start()) {
        failure_ = "the loopback services could not start: " + host_.Error();
        err_ << "qvr_play: " << failure_ << "\n";
        return GameFailed;
    }
    Engine::HttpClient::SetAwaitedTransfers(true);
    QVR::Core::Utils::InternetConnectivity::SetProbeAddress(host_.BaseUrl() + "/");
    Content::CoreConfigModule().PreConfigMetadataUrl = host_.BaseUrl() + BackendService::PreConfigPath;
    QVR::CrossPromotions::MetadataFetchService::defaultHost = host_.BaseUrl() + PromotionPrefix;
    if (content != nullptr) {
        content->loadPath = host_.ContentUrl();
    }
    account_.Add("session", "online: loopback services at " + host_.BaseUrl() + ", content from " + options_.contentDir,
                 {{"offline", false}, {"host", host_.BaseUrl()}, {"content", options_.contentDir}});
    return Planned;
}

// The promotion file host: the content's catalogue and media, with addresses on this host.
void Session::ServePromotions()
{
    for (const Content::PromotionFile& file : Content::PromotionHostFiles("")) {
        const std::string path = file.path;
        host_.AddGet(PromotionPrefix + path, [this, path](const httplib::Request&, httplib::Response& response) {
            for (const Content::PromotionFile& served :
                 Content::PromotionHostFiles(host_.BaseUrl() + PromotionPrefix)) {
                if (served.path == path) {
                    response.set_content(served.body, "application/octet-stream");
                    return;
                }
            }
        });
    }
}

// A developer's shortcut: the save as it would stand after the first-run flow and the story up to
// `level`.
bool Session::FirstRunFlowDone()
{
    return PlayerData::PrivacyPoilcy() == 1 && PlayerData::IsUiTutorialComplete();
}

void Session::PrepareSave(int level, const std::string& why)
{
    const std::string prepared = why.empty() ? "prepared: " : "prepared " + why + ": ";
    PlayerData::SetPrivacyPoilcy(1);
    if (options_.plan == Options::Plan::Level && level == 0) {
        account_.Add("save", prepared + "consent given", {{"prepared", true}});
        return; // the tutorial level is the first-run flow itself
    }
    PlayerData::SetIsTutorialComplete(true);
    PlayerData::SetIsUiTutorialComplete(true);
    PlayerData::SetUiTotorialState(5);
    PlayerData::SetUnlockedLevel(std::max({PlayerData::UnlockedLevel(), level, 1}));
    PlayerData::SetCompletedLevel(std::max(PlayerData::CompletedLevel(), level - 1));
    account_.Add("save",
                 prepared + "first-run flow done, levels up to " + std::to_string(PlayerData::UnlockedLevel()) +
                     " unlocked",
                 {{"prepared", true}, {"unlockedLevel", PlayerData::UnlockedLevel()}});
}

// What a player could press when the session gave up: the first clue to a stuck screen.
void Session::ReportPressable()
{
    const Engine::GameObject* ui = Engine::UI::Find("UI");
    // Without a UI root no entry is written at all, while a UI with no visible button to press is
    // reported as "nothing".
    if (ui == nullptr) {
        return;
    }
    nlohmann::ordered_json paths = nlohmann::ordered_json::array();
    std::string text;
    for (Engine::Button* button : Engine::UI::PressableButtons(*ui)) {
        if (Engine::UI::IsVisible(button->gameObject())) {
            const std::string path = Engine::UI::PathOf(button->gameObject());
            paths.push_back(path);
            text += (text.empty() ? "" : ", ") + path;
        }
    }
    account_.Add("stuck", "pressable: " + (text.empty() ? std::string("nothing") : text), {{"pressable", paths}});
}

int Session::Finish(int code)
{
    finished_ = true;
    frames_ = Engine::Time::frameCount();
    gameSeconds_ = Engine::Time::unscaledTime();
    const std::string scene = Engine::SceneManager::GetActiveScene().name();
    account_.Detach();
    Engine::World::Quit();
    // The progress is on disk only when this last save lands; a session that lost it did not end
    // as planned.
    const bool saved = Engine::PlayerPrefs::Save();
    if (!saved) {
        const std::string lost = "the save could not be written to " + Engine::PlayerPrefs::FilePath() +
                                 ", so this session's progress is lost";
        if (code == BadInput) {
            badInput_ += "; " + lost;
        } else {
            failure_ = code == Planned ? lost : failure_ + "; " + lost;
            code = GameFailed;
        }
    }
    std::string logError;
    if (options_.analyticsLog && !WriteAnalyticsLog(*options_.analyticsLog, logError)) {
        // The path was the user's: a bad argument, told as one, and never an ending as planned.
        if (code == Planned) {
            code = BadInput;
            badInput_ = logError;
        } else {
            err_ << "qvr_play: " << logError << "\n";
        }
    }
    const std::string how = code == Planned ? "ended as planned" : code == BadInput ? badInput_ : failure_;
    account_.Add("session",
                 std::to_string(frames_) + " frames, " + Engine::TextForm::Float(static_cast<float>(gameSeconds_)) +
                     " s of game time, scene \"" + scene + "\", data in " + options_.dataDir + ": " + how,
                 {{"frames", frames_}, {"seconds", gameSeconds_}, {"scene", scene}, {"exit", code}, {"how", how}});
    account_.SaveSummary(saved);
    host_.Stop();
    if (code == GameFailed) {
        err_ << "qvr_play: " << failure_ << "\n";
    } else if (code == BadInput) {
        err_ << "qvr_play: " << badInput_ << "\n";
    }
    return code;
}

} // namespace App
