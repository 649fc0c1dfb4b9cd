#pragma once

#include "App/AnalyticsRecorder.h"
#include "App/BossWatch.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Character;

namespace QVR::CrossPromotions {
class PromotionManager;
}

namespace App {

// The session's account: screen switches, dialogs and panels, the run's events (lane changes,
// jumps, slides, pickups, power-ups, kills, deaths, revives), results, analytics events and the
// saved progress at the end. Written as it happens, as text lines or as JSON lines.
class Account {
public:
    // A run from its scene load to its end.
    struct Run {
        std::string scene;
        bool endless = false;
        int level = 0;   // the story level index when it loaded
        std::string how; // "complete" or "failed"
    };

    struct Entry {
        double time = 0.0; // session seconds (the frame driver's real time)
        std::string kind;
        std::string text;
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    };

    Account(std::ostream* out, bool json);
    ~Account();
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    static std::string TextLine(const Entry& entry);
    static std::string JsonLine(const Entry& entry);

    void Add(const std::string& kind, const std::string& text,
             nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    // Hears every entry once it is written; the account itself keeps none of them, so it stays the
    // same size however long the session plays.
    void SetListener(std::function<void(const Entry&)> listener) { listener_ = std::move(listener); }

    // Listens to the run flow's events and the analytics hub; call before the first scene loads.
    void Attach();
    void Detach();
    // Reads what changed on the screen and in the run; call after every frame.
    void Poll();
    // The saved progress at the end; `written` says whether the last save reached the file.
    void SaveSummary(bool written);

    // The last time something a player sees changed (screens, dialogs, panels, a moving runner).
    double LastChange() const { return lastChange_; }
    int RunsEnded() const { return static_cast<int>(runs_.size()); }
    const std::vector<Run>& Runs() const { return runs_; }
    const std::string& Screen() const { return screen_; }

private:
    struct RunState {
        const Character* character = nullptr;
        int lane = 0;
        int state = 0;
        float z = 0.0f;
        std::int32_t coins = 0, gems = 0, sweetorbs = 0, enemies = 0, abilities = 0;
        std::vector<std::string> powerUps;
        int tutorialStep = -1;
    };

    void PollSplash();
    void PollScreens();
    void PollRun();
    void PollCharacter();
    void PollWallet();
    void PollPromotion();
    void RunEnded(const std::string& how);
    void Result();
    void Changed();

    std::ostream* out_;
    bool json_;
    std::function<void(const Entry&)> listener_;
    std::unique_ptr<AnalyticsRecorder> recorder_;
    BossWatch bossWatch_{*this};
    bool attached_ = false;
    std::vector<Engine::Subscription> runListeners_;

    std::string splash_;
    bool splashOver_ = false;
    std::string screen_;
    std::string dialog_;
    std::string panels_;
    bool loading_ = false;
    RunState run_;
    std::int32_t walletCoins_ = -1, walletGems_ = -1;
    std::string character_;
    int abilityLevel_ = 0;
    double lastChange_ = 0.0;
    Run currentRun_;
    bool runOver_ = false; // the current run completed or failed; its scene may still play on
    std::vector<Run> runs_;
    Engine::Ref<QVR::CrossPromotions::PromotionManager> promotion_;
    std::string promotionShown_;
};

} // namespace App
