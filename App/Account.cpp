/*
 * Turns what happens in the running game into a stream of entries, each written as a text or JSON
 * line and handed to an optional listener. Entries come from two sides: callbacks that Attach
 * hooks to the level events and the analytics hub, and Poll, which compares the present state with
 * what was remembered at the previous poll and reports the difference. Both sides end in Add,
 * which stamps the time and, for most kinds, notes that the game has just changed. Level events
 * also keep the current run and the list of ended runs, which the polling and SaveSummary read
 * back.
 */
#include "App/Account.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/QVRManager.h"
#include "CrossPromotions/Scripts/PromotionManager.h"
#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/TutorialSequence.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/ActiveComponents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <cstdio>
#include <cstdlib>

namespace App {

namespace {

using Json = nlohmann::ordered_json;

// The gesture each step of the first-level tutorial asks for, as its hint shows it.
constexpr const char* TutorialHints[] = {"swipe up",   "swipe down", "swipe left", "swipe right",
                                         "swipe down", "swipe left", "double tap"};

// A missing object and an object without a text component both read as an empty string, so callers
// may ask for a path that is not in the scene.
std::string Text(const std::string& path)
{
    const Engine::GameObject* go = Engine::UI::Find(path);
    const Engine::Text* text = go != nullptr ? go->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->visibleText() : "";
}

std::string SceneName() { return Engine::SceneManager::GetActiveScene().name(); }

// The run as the player knows it and as the project names it: "Lv. 2 (scene Level3)", "the
// tutorial, Lv. 0 (scene Level1)"; an endless world's scene is named after the world.
std::string RunName(const Account::Run& run)
{
    // An endless run has no level number in its name, so the level field is ignored here.
    if (run.endless) {
        return "endless " + run.scene;
    }
    return (run.level == 0 ? "the tutorial, Lv. 0" : "Lv. " + std::to_string(run.level)) + " (scene " + run.scene + ")";
}

// RunEnded, Result and SaveSummary merge these keys into the top level of their own fields with
// update(), which overwrites equal names. A new key here must therefore not be "event", "scene",
// "level" or "screen".
Json RunStats(const Inventory& run)
{
    return Json{{"score", run.score},
                {"coins", run.coins},
                {"gems", run.gems},
                {"sweetorbs", run.sweetorbs},
                {"enemiesKilled", run.enemiesKilled},
                {"abilitiesUsed", run.abiltyUsed}};
}

std::string RunStatsText(const Inventory& run)
{
    return "score " + std::to_string(run.score) + ", coins " + std::to_string(run.coins) + ", gems " +
           std::to_string(run.gems) + ", sweetorbs " + std::to_string(run.sweetorbs) + ", enemies " +
           std::to_string(run.enemiesKilled) + ", abilities " + std::to_string(run.abiltyUsed);
}

// The list holds references whose ability may be gone already. Those are skipped, so a vanished
// ability drops out of the names, and PollRun then reports it as off.
std::vector<std::string> PowerUpNames(const Player& player)
{
    std::vector<std::string> names;
    for (const Engine::Ref<Ability>& ability : player.activeAbility) {
        if (const Ability* live = ability.get()) {
            names.push_back(ToString(live->PowerUp));
        }
    }
    return names;
}

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    for (const std::string& entry : list) {
        if (entry == name) {
            return true;
        }
    }
    return false;
}

} // namespace

// The stream is borrowed and must outlive the account. Null is allowed: entries then reach only
// the listener.
Account::Account(std::ostream* out, bool json) : out_(out), json_(json) {}

// The level callbacks and the recorder's callback hold this pointer, so they have to be unhooked
// before the members go away.
Account::~Account() { Detach(); }

// Lays an entry out in columns: time right-aligned in 8 characters, two spaces, kind padded to 9,
// one space, text. Time 43.766 with kind "run" begins as "   43.77  run       ". A longer kind is
// not cut; it just pushes the text to the right.
std::string Account::TextLine(const Entry& entry)
{
    // One entry, one line: a dialog's line breaks read as spaces.
    std::string text;
    // A blank is only remembered here and written when a visible character follows. Runs of blanks
    // so shrink to one space, and blanks at either end vanish: " a\n\n b " becomes "a b".
    bool space = false;
    for (const char c : entry.text) {
        const bool blank = c == '\n' || c == '\r' || c == ' ' || c == '\t';
        if (blank) {
            space = true;
            continue;
        }
        if (space && !text.empty()) {
            text += ' ';
        }
        space = false;
        text += c;
    }
    char time[32];
    std::snprintf(time, sizeof time, "%8.2f", entry.time);
    std::string kind = entry.kind;
    if (kind.size() < 9) {
        kind.append(9 - kind.size(), ' ');
    }
    return std::string(time) + "  " + kind + " " + text;
}

// Builds one JSON object per line, with t, kind and text first because ordered_json keeps
// insertion order. The entry's own fields follow at the same level, so a field with one of those
// three names would replace its value.
std::string Account::JsonLine(const Entry& entry)
{
    // The time as the text line shows it, not the frame sum's float noise (43.76666894927621).
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", entry.time);
    // Parsing the rounded text back keeps t a JSON number instead of a string.
    Json line{{"t", std::strtod(time, nullptr)}, {"kind", entry.kind}, {"text", entry.text}};
    for (const auto& [key, value] : entry.fields.items()) {
        line[key] = value;
    }
    // Indent -1 keeps the object on a single line. The replace handler swaps invalid UTF-8 for the
    // replacement character; the default handler would throw on such text.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The common exit for entries. The line is written and flushed before the listener runs, so a
// listener that looks at the output finds its entry there already.
void Account::Add(const std::string& kind, const std::string& text, Json fields)
{
    Entry entry{Engine::Time::unscaledTime(), kind, text, std::move(fields)};
    if (out_ != nullptr) {
        *out_ << (json_ ? JsonLine(entry) : TextLine(entry)) << '\n';
        // Flushing per entry lets a reader follow along live and keeps the last lines if the
        // process ends abruptly.
        out_->flush();
    }
    if (listener_) {
        listener_(entry);
    }
    // These kinds do not count as a change in the game, so a press that has no effect leaves the
    // time of the last change as it was.
    if (kind != "press" && kind != "gesture" && kind != "log" && kind != "error" && kind != "fallback") {
        Changed();
    }
}

// Also called by PollRun for plain movement, which counts as a change but gets no entry. Unscaled
// time keeps advancing while the game's time scale is zero.
void Account::Changed() { lastChange_ = Engine::Time::unscaledTime(); }

// Hooks the account to the level events and the analytics hub. A second call without a Detach
// between does nothing; otherwise events would be reported twice. The callbacks capture this, so
// the account must stay at its address while attached.
void Account::Attach()
{
    if (attached_) {
        return;
    }
    attached_ = true;
    runListeners_.push_back(LevelManager::OnLevelSceneLoaded.Listen([this] {
        const LevelManager* levels = LevelManager::Instance();
        const bool endless = levels != nullptr && levels->currentMode == GameMode::Endless;
        // The level is taken at load time. RunEnded and SaveSummary name the run from this copy,
        // so their lines stay right even if the saved level number has moved on by then.
        currentRun_ = Run{SceneName(), endless, PlayerData::CurrentLevel(), ""};
        // Lets PollRun report lane and state changes again after an earlier run's end.
        runOver_ = false;
        Add("run", RunName(currentRun_) + " loaded",
            {{"event", "loaded"},
             {"scene", SceneName()},
             {"mode", endless ? "Endless" : "Level"},
             {"level", PlayerData::CurrentLevel()}});
    }));
    runListeners_.push_back(LevelManager::OnLevelContinue.Listen([this] {
        Add("run", "revive", {{"event", "revive"}});
    }));
    runListeners_.push_back(LevelManager::OnLevelComplete.Listen([this] { RunEnded("complete"); }));
    runListeners_.push_back(LevelManager::OnLevelFailed.Listen([this] { RunEnded("failed"); }));
    runListeners_.push_back(LevelManager::OnLevelCleanup.Listen([this] {
        Add("run", "level cleaned up", {{"event", "cleanup"}});
    }));

    // The recorder hands over each event as a name and its parameters. The text line shows them
    // inline, as in "name {a: 1, b: 2}", while the JSON keeps them in a nested "parameters"
    // object, away from the entry's own keys.
    recorder_ = std::make_unique<AnalyticsRecorder>([this](const std::string& text,
                                                           const AnalyticsRecorder::ParameterMap& parameters) {
        Json fields = Json::object();
        std::string suffix;
        for (const auto& [key, value] : parameters) {
            fields[key] = value.ToText();
            suffix += (suffix.empty() ? " {" : ", ") + key + ": " + value.ToText();
        }
        Add("analytics", text + (suffix.empty() ? "" : suffix + "}"), Json{{"event", text}, {"parameters", fields}});
    });
    // The hub gets the recorder by reference, so the recorder has to stay alive until Detach
    // unregisters it.
    QVR::Core::Analytics::EventsMuliplexer::RegisterListener(*recorder_);
}

// Undoes Attach. The flag makes repeated calls harmless, as when the destructor runs after an
// explicit Detach. The recorder object itself stays until the next Attach replaces it, by which
// time it is unregistered.
void Account::Detach()
{
    if (!attached_) {
        return;
    }
    attached_ = false;
    runListeners_.clear();
    if (recorder_) {
        QVR::Core::Analytics::EventsMuliplexer::UnregisterListener(*recorder_);
    }
}

void Account::RunEnded(const std::string& how)
{
    // Works on a copy, so currentRun_ keeps its empty outcome and the record in runs_ carries
    // "complete" or "failed".
    Run run = currentRun_;
    run.how = how;
    runs_.push_back(run);
    // From here PollRun passes over lane and state changes, except a death.
    runOver_ = true;
    const Player* player = Player::Instance();
    // Without a player the line is still written, with the figures of a default Inventory.
    const Inventory stats = player != nullptr ? player->Inventory() : Inventory{};
    Json fields{{"event", how}, {"scene", run.scene}, {"level", run.level}};
    fields.update(RunStats(stats));
    Add("run", "level " + how + ": " + RunName(run) + ", " + RunStatsText(stats), std::move(fields));
}

// Compares the game with the last known state, one area at a time. Something that appears and
// vanishes between two calls goes unnoticed. PollCharacter must stay ahead of PollWallet, because
// it works out an upgrade's price from the coin count PollWallet is about to overwrite.
void Account::Poll()
{
    PollSplash();
    PollScreens();
    PollRun();
    PollCharacter();
    bossWatch_.Poll();
    PollWallet();
    PollPromotion();
}

// The cross-promotion overlay: which game it shows, at which scene location.
void Account::PollPromotion()
{
    if (!promotion_) {
        const auto* host = QVR::QVRManager::Instance();
        if (host == nullptr) {
            return;
        }
        // The manager is searched for on demand, inactive objects included, and the search repeats
        // at each poll until it is found.
        promotion_.Reset(host->GetComponentInChildren<QVR::CrossPromotions::PromotionManager>(true));
        if (!promotion_) {
            return;
        }
    }
    const Engine::RectTransform* video = promotion_->VideoRect();
    // Package and location together form the value that is compared. If the game or the location
    // changes while the overlay stays up, a new "shown" line follows without a "hidden" one
    // between.
    std::string shown;
    if (video != nullptr && video->gameObject().activeInHierarchy() && promotion_->currentGameData) {
        shown = promotion_->currentGameData->packageId + " at " +
                QVR::CrossPromotions::PromotionManager::CurrentSceneLocation.value_or("");
    }
    if (shown == promotionShown_) {
        return;
    }
    promotionShown_ = shown;
    // Past this check the text is not empty, which implies that currentGameData was set; the
    // fields below rely on that.
    if (shown.empty()) {
        Add("promotion", "hidden", {{"shown", false}});
        return;
    }
    Add("promotion", "shown: " + shown,
        {{"shown", true},
         {"package", promotion_->currentGameData->packageId},
         {"location", QVR::CrossPromotions::PromotionManager::CurrentSceneLocation.value_or("")}});
}

// The boot's first scene: its picture, its loading bar, a load that failed, and its end.
void Account::PollSplash()
{
    // Once the splash has been seen to end, this latch stops the lookups for the rest of the
    // session.
    if (splashOver_) {
        return;
    }
    // The order of the tests is a ranking: a visible error box wins over the loading bar, and the
    // bar over the bare picture.
    std::string splash;
    if (Engine::UI::Find("Splash") == nullptr) {
        if (splash_.empty()) {
            return; // a boot straight into the home scene
        }
        splashOver_ = true;
        splash = "over, " + Engine::SceneManager::GetActiveScene().name() + " loaded";
    } else if (const Engine::GameObject* error = Engine::UI::Find("Splash/DialogBox/PopUp");
               error != nullptr && Engine::UI::IsVisible(*error)) {
        splash = "error: " + Text("Splash/DialogBox/PopUp/Message");
    } else if (const Engine::GameObject* bar = Engine::UI::Find("Splash/LoadingBar");
               bar != nullptr && Engine::UI::IsVisible(*bar)) {
        splash = "loading bar";
    } else {
        splash = "picture";
    }
    if (splash == splash_) {
        return;
    }
    splash_ = splash;
    Add("splash", splash, {{"splash", splash}});
}

void Account::PollScreens()
{
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr) {
        return;
    }
    // No current screen is kept as an empty name and shown as "(none)".
    const BaseScreen* current = screens->CurrentScreen();
    const std::string screen = current != nullptr ? current->gameObject().name() : "";
    if (screen != screen_) {
        screen_ = screen;
        Add("screen", screen.empty() ? "(none)" : screen, {{"screen", screen}});
        // These screens show a run's outcome, so its figures follow directly after the screen
        // line. Result reads screen_, which therefore has to be assigned first.
        if (screen == "LevelComplete" || screen == "LevelFailed" || screen == "EndlessLevelOver") {
            Result();
        }
    }

    const Engine::GameObject* box = Engine::UI::Find("UI/DialogBox/PopUp");
    std::string dialog;
    if (box != nullptr && Engine::UI::IsVisible(*box)) {
        // Title and message are joined for comparison, so a change in either counts as a new
        // dialog. The separator also keeps an open box with no text ("|") distinct from a closed
        // one, which is empty.
        dialog = Text("UI/DialogBox/PopUp/Title") + "|" + Text("UI/DialogBox/PopUp/Message");
    }
    if (dialog != dialog_) {
        dialog_ = dialog;
        if (!dialog.empty()) {
            const std::string title = Text("UI/DialogBox/PopUp/Title");
            const std::string message = Text("UI/DialogBox/PopUp/Message");
            Add("dialog", "\"" + title + "\": " + message,
                {{"title", title}, {"message", message}, {"button", Text("UI/DialogBox/PopUp/Default")}});
        } else {
            Add("dialog", "closed", {{"closed", true}});
        }
    }

    // The names are joined in list order, so a reordering of the same panels also gives a line.
    std::string panels;
    for (const BasePanel* panel : screens->Panels()) {
        panels += (panels.empty() ? "" : ", ") + panel->gameObject().name();
    }
    if (panels != panels_) {
        panels_ = panels;
        Add("panels", panels.empty() ? "(none)" : panels, {{"panels", panels}});
    }

    const LoadingScreen* loadingScreen = screens->LoadingScreen();
    const bool loading = loadingScreen != nullptr && loadingScreen->gameObject().activeInHierarchy();
    if (loading != loading_) {
        loading_ = loading;
        Add("loading", loading ? "shown" : "hidden", {{"shown", loading}});
    }
}

void Account::PollRun()
{
    Player* player = Player::Instance();
    const Character* character = player != nullptr ? player->GetCharacter() : nullptr;
    // A different character means a fresh run, so the remembered counters start over. Position and
    // state are seeded from the new character, which keeps its starting values from being reported
    // as changes.
    if (character != run_.character) {
        run_ = RunState{};
        run_.character = character;
        if (character != nullptr) {
            run_.z = character->transform().position().z;
            run_.state = static_cast<int>(character->CurrentStateValue());
        }
    }
    if (character == nullptr) {
        return;
    }

    const float z = character->transform().position().z;
    // Forward movement is no entry, or it would flood the log, but it does mark the game as still
    // changing.
    if (z != run_.z) {
        run_.z = z;
        Changed();
    }
    // After the level's end the finish cinematic moves the runner on; that is no longer the run.
    if (character->CurrentLane() != run_.lane && !runOver_) {
        Add("run", "lane " + std::to_string(run_.lane) + " -> " + std::to_string(character->CurrentLane()),
            {{"event", "lane"}, {"from", run_.lane}, {"to", character->CurrentLane()}});
    }
    // Remembered even when the run is over and nothing was reported, so an old lane change does
    // not surface later.
    run_.lane = character->CurrentLane();
    const int state = static_cast<int>(character->CurrentStateValue());
    using State = Character::State;
    const auto now = static_cast<State>(state);
    // A death is let through after the run's end because the level-failed event can arrive before
    // this poll sees the Dead state.
    if (state != run_.state && (!runOver_ || now == State::Dead)) {
        if (now == State::Jumping) {
            Add("run", "jump", {{"event", "jump"}, {"z", z}});
        } else if (now == State::Sliding) {
            Add("run", "slide", {{"event", "slide"}, {"z", z}});
        } else if (now == State::Dead) {
            Add("run",
                "death at z " + Engine::TextForm::Float(z) + " (lane " + std::to_string(character->CurrentLane()) + ")",
                {{"event", "death"}, {"z", z}, {"lane", character->CurrentLane()}});
        } else if (now == State::Running && run_.state == static_cast<int>(State::Idle)) {
            Add("run", "running", {{"event", "running"}});
        }
    }
    run_.state = state;

    const Inventory& inv = player->Inventory();
    // Reports a rise since the last poll and takes a fall over silently as the new base. Coins
    // going from 12 to 15 give "pickup coins +3 (coins 15)". Several pickups between two polls
    // merge into one line. The total argument serves both as a word in the text and as the JSON
    // key.
    auto delta = [this](const char* what, std::int32_t now, std::int32_t& last, const char* total) {
        if (now == last) {
            return;
        }
        if (now > last) {
            Add("run",
                std::string("pickup ") + what + " +" + std::to_string(now - last) + " (" + total + " " +
                    std::to_string(now) + ")",
                {{"event", "pickup"}, {"item", what}, {"amount", now - last}, {total, now}});
        }
        last = now;
    };
    delta("coins", inv.coins, run_.coins, "coins");
    delta("gems", inv.gems, run_.gems, "gems");
    delta("sweetorb", inv.sweetorbs, run_.sweetorbs, "sweetorbs");
    // As with pickups, a fall just resets the base. The line gives the running total, so two kills
    // between polls make one line whose number has grown by two.
    if (inv.enemiesKilled != run_.enemies) {
        if (inv.enemiesKilled > run_.enemies) {
            Add("run", "enemy defeated (" + std::to_string(inv.enemiesKilled) + ")",
                {{"event", "enemy"}, {"enemiesKilled", inv.enemiesKilled}});
        }
        run_.enemies = inv.enemiesKilled;
    }
    if (inv.abiltyUsed != run_.abilities) {
        if (inv.abiltyUsed > run_.abilities) {
            Add("run", "special ability used (" + std::to_string(inv.abiltyUsed) + ")",
                {{"event", "ability"}, {"abilitiesUsed", inv.abiltyUsed}});
        }
        run_.abilities = inv.abiltyUsed;
    }

    // The old and new name lists are compared both ways: names only in the new list went on, names
    // only in the old one went off. A second power-up of a name that was already on adds no line,
    // and "off" waits until no ability of that name is left.
    const std::vector<std::string> powerUps = PowerUpNames(*player);
    for (const std::string& name : powerUps) {
        if (!Contains(run_.powerUps, name)) {
            Add("run", "power-up " + name + " on", {{"event", "power-up"}, {"name", name}, {"on", true}});
        }
    }
    for (const std::string& name : run_.powerUps) {
        if (!Contains(powerUps, name)) {
            Add("run", "power-up " + name + " off", {{"event", "power-up"}, {"name", name}, {"on", false}});
        }
    }
    run_.powerUps = powerUps;

    const TutorialSequence* tutorial = Engine::ActiveComponents<TutorialSequence>::First();
    // -1 stands for no tutorial playing. Falling back to it is remembered but not reported, so a
    // later replay of the same step gives a line again.
    const int step = tutorial != nullptr && tutorial->IsPlaying() ? tutorial->CurrentTutorial() : -1;
    if (step != run_.tutorialStep) {
        run_.tutorialStep = step;
        if (step >= 0 && step < TutorialSequence::StepCount) {
            // The text counts steps from one and the field from zero: step 0 reads "step 1: swipe
            // up".
            Add("tutorial", "step " + std::to_string(step + 1) + ": " + TutorialHints[step],
                {{"step", step}, {"hint", TutorialHints[step]}});
        }
    }
}

// The character the next run loads and its ability level; an upgrade says what it cost (before
// the wallet line of the same frame takes the new coins).
void Account::PollCharacter()
{
    if (ScreenManager::Instance() == nullptr) {
        return; // the save is read once the home scene is up
    }
    const std::string name = PlayerData::CurrentCharacter();
    const int level = PlayerData::CharacterData().GetData(name).abilityLevel;
    // An empty remembered name marks the first reading, which sets the base and adds no entry.
    const bool first = character_.empty();
    if (name == character_ && level == abilityLevel_) {
        return;
    }
    const std::string previous = character_;
    const int previousLevel = abilityLevel_;
    character_ = name;
    abilityLevel_ = level;
    if (first) {
        return;
    }
    // A switch is handled before the level comparison, since the two levels then belong to
    // different characters and their difference is no upgrade.
    if (name != previous) {
        Add("character", "chosen: " + name + ", ability level " + std::to_string(level),
            {{"character", name}, {"abilityLevel", level}});
        return;
    }
    // walletCoins_ still holds the count from the previous PollWallet, while the inventory already
    // has the new one: 500 remembered and 300 now give 200 paid.
    const int paid = walletCoins_ - PlayerData::Inventory().coins;
    Add("character",
        name + " ability level " + std::to_string(previousLevel) + " -> " + std::to_string(level) + " for " +
            std::to_string(paid) + " coins",
        {{"character", name}, {"abilityLevel", level}, {"coinsPaid", paid}});
}

// Follows the saved wallet in PlayerData, which is separate from the player's own Inventory that
// PollRun reads for the run's pickups.
void Account::PollWallet()
{
    const Inventory& wallet = PlayerData::Inventory();
    if (wallet.coins == walletCoins_ && wallet.gems == walletGems_) {
        return;
    }
    // A negative remembered count means no reading has been taken yet, so this line is marked as
    // the starting balance.
    const bool first = walletCoins_ < 0;
    walletCoins_ = wallet.coins;
    walletGems_ = wallet.gems;
    Add("wallet",
        (first ? "at start: coins " : "coins ") + std::to_string(wallet.coins) + ", gems " +
            std::to_string(wallet.gems),
        {{"coins", wallet.coins}, {"gems", wallet.gems}});
}

// Called by PollScreens when a result screen appears, which may be later than the level event
// behind RunEnded. The figures are read afresh and can differ from that earlier line.
void Account::Result()
{
    const Player* player = Player::Instance();
    const Inventory run = player != nullptr ? player->Inventory() : Inventory{};
    Json fields{{"screen", screen_}, {"scene", SceneName()}};
    fields.update(RunStats(run));
    Add("result", screen_ + ": " + RunStatsText(run), std::move(fields));
}

// Closes the account with the state of the save. The caller passes whether the last save reached
// the file; if not, both lines start with "not written: " and their fields say so too.
void Account::SaveSummary(bool written)
{
    const LevelManager* levels = LevelManager::Instance();
    const Player* player = Player::Instance();
    // A run cut off in the middle gets its own line here, but no record in runs_, which holds just
    // the runs that ended.
    if (levels != nullptr && levels->IsLevelPlaying() && player != nullptr) {
        const Inventory& stats = player->Inventory();
        Json fields{{"event", "in progress"}, {"scene", currentRun_.scene}, {"level", currentRun_.level}};
        fields.update(RunStats(stats));
        Add("run", "still playing: " + RunName(currentRun_) + ", " + RunStatsText(stats), std::move(fields));
    }
    const Inventory& wallet = PlayerData::Inventory();
    // What the file holds now; or, when the last save failed, what this session could not keep.
    const std::string lost = written ? "" : "not written: ";
    // The final comic's mark that the story has ended, shown once it is saved.
    const bool storyEnded = PlayerData::LastLevelCompleted();
    // A braced list of pairs that each start with a string becomes a JSON object, so "worlds" is a
    // nested object keyed by world name.
    Json fields{{"written", written},
                {"currentLevel", PlayerData::CurrentLevel()},
                {"unlockedLevel", PlayerData::UnlockedLevel()},
                {"completedLevel", PlayerData::CompletedLevel()},
                {"tutorialComplete", PlayerData::IsTutorialComplete()},
                {"uiTutorialState", PlayerData::UiTotorialState()},
                {"privacyPolicy", PlayerData::PrivacyPoilcy()},
                {"character", PlayerData::CurrentCharacter()},
                {"highScore", PlayerData::HighScore()},
                {"worlds",
                 {{"Village", PlayerData::VillageHighScore()},
                  {"Forest", PlayerData::ForestHighScore()},
                  {"Mountain", PlayerData::MountainHighScore()},
                  {"Underground", PlayerData::UndergroundHighScore()},
                  {"Palace", PlayerData::PalaceHighScore()}}}};
    // The key appears only when the story has ended; readers should take its absence as false.
    if (storyEnded) {
        fields["lastLevelCompleted"] = true;
    }
    Add("save",
        lost + "level " + std::to_string(PlayerData::CurrentLevel()) + " next, unlocked " +
            std::to_string(PlayerData::UnlockedLevel()) + ", completed " +
            std::to_string(PlayerData::CompletedLevel()) + ", tutorial " +
            (PlayerData::IsTutorialComplete() ? "done" : "not done") + ", menu tutorial step " +
            std::to_string(PlayerData::UiTotorialState()) + ", consent " + std::to_string(PlayerData::PrivacyPoilcy()) +
            ", character " + PlayerData::CurrentCharacter() + ", high score " +
            std::to_string(PlayerData::HighScore()) + (storyEnded ? ", LastLevelCompleted" : ""),
        std::move(fields));
    // The "final" field sets this line apart from those of PollWallet, which share the kind but
    // carry only coins and gems.
    Add("wallet",
        lost + "coins " + std::to_string(wallet.coins) + ", gems " + std::to_string(wallet.gems) + ", sweetorbs " +
            std::to_string(wallet.sweetorbs) + ", score " + std::to_string(wallet.score),
        {{"coins", wallet.coins},
         {"gems", wallet.gems},
         {"sweetorbs", wallet.sweetorbs},
         {"score", wallet.score},
         {"final", true},
         {"written", written}});
}

} // namespace App
