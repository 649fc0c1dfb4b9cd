#pragma once

#include "App/Account.h"
#include "App/LogWatch.h"
#include "App/LoopbackHost.h"
#include "App/Options.h"
#include "App/Script.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace App {

// One headless session: boots the game as a device would, plays the plan with the autopilot or a
// script, watches for a stuck screen, and answers the exit code.
class Session {
public:
    enum Exit { Planned = 0, GameFailed = 1, BadInput = 2, DataFolderInUse = 4 };

    Session(Options options, std::ostream& out, std::ostream& err);
    ~Session();

    // Starts from a fresh engine first (tests and benchmarks run several sessions in one process).
    void SetFreshWorld(bool fresh) { freshWorld_ = fresh; }
    // The loopback host of the stand-in services; other services add routes before Run.
    LoopbackHost& Host() { return host_; }
    // Runs after every frame; tests use it to change the world under the player.
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    // Hears every account entry as it is written.
    void SetEntryHook(std::function<void(const Account::Entry&)> hook) { account_.SetListener(std::move(hook)); }

    int Run();

    const Account& GetAccount() const { return account_; }
    const std::string& Failure() const { return failure_; }
    std::int64_t Frames() const { return frames_; }
    double GameSeconds() const { return gameSeconds_; }

private:
    int Prepare();
    int BootThroughSplash();
    void StepFrame();
    int Play();
    int PlannedRunsEnded() const;
    bool StoryFinished() const;
    bool PlanDone(double now) const;
    bool EndingShown() const;
    // Consent given and the menu tutorial over: the footer's tabs lead on.
    static bool FirstRunFlowDone();
    // `why`, when given, names what asked for it in the account's line.
    void PrepareSave(int level, const std::string& why = "");
    void ReportPressable();
    int Finish(int code);
    // The loopback services and the network the session's device has.
    int StartServices();
    void ServePromotions();

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    Account account_;
    LoopbackHost host_;
    std::optional<Script> script_;
    bool freshWorld_ = false;
    std::function<void()> frameHook_;
    LogWatch logWatch_{account_, options_.log};
    std::string failure_;
    bool finished_ = false; // Finish has run: the session is over, whichever step ended it
    std::string badInput_;  // what was wrong with the script, found while it played
    std::int64_t frames_ = 0;
    double gameSeconds_ = 0.0;
    double runsEndedAt_ = -1.0;
    double adSeenAt_ = -1.0;  // when a full-screen ad was last up
    bool rateUsSeen_ = false; // the rate-us prompt opened over the last run's result
};

} // namespace App
