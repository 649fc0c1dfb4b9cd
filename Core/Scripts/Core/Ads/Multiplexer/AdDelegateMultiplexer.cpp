/*
 * Presents several ad units as one, keeps one loaded in the background and shows the first that is
 * ready. LoadAd starts a coroutine on the host that waits while a unit is busy or ready and
 * otherwise tries the units in order until one loads. StopLoading clears the shared isCaching
 * flag, which the coroutine sees at its next loop test. Each unit's cacheCount is a budget of
 * attempts, which lets later units have their turn.
 */
#include "Core/Scripts/Core/Ads/Multiplexer/AdDelegateMultiplexer.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

#include <algorithm>

namespace QVR::Ads {

using Core::Ads::AdDelegate;
using Core::Ads::AdDelegateState;

namespace {

constexpr double BusyWaitSeconds = 5.0;
constexpr double ReadyWaitSeconds = 30.0;
constexpr double RecacheWaitSeconds = 10.0;

std::string Describe(const AdDelegate& unit) { return unit.network + " for placement " + unit.placement; }

} // namespace

AdDelegateMultiplexer::AdDelegateMultiplexer(AdManager::Type type, std::vector<std::shared_ptr<AdDelegate>> units)
    : _type(type)
{
    adType = type == AdManager::Type::Rewarded ? AdType::rewarded : AdType::interstitial;
    for (auto& unit : units) {
        // With nulls gone, the walks below dereference the units without a test.
        if (unit) {
            adDelegates.push_back(std::move(unit));
        }
    }
}

bool AdDelegateMultiplexer::IsReady()
{
    return std::any_of(adDelegates.begin(), adDelegates.end(), [](const auto& unit) { return unit->IsReady(); });
}

bool AdDelegateMultiplexer::IsLoading() const
{
    return std::any_of(adDelegates.begin(), adDelegates.end(),
                       [](const auto& unit) { return unit->State() == AdDelegateState::Loading; });
}

bool AdDelegateMultiplexer::IsShowing() const
{
    return std::any_of(adDelegates.begin(), adDelegates.end(),
                       [](const auto& unit) { return unit->State() == AdDelegateState::Showing; });
}

// Showing outranks Loading, and Loading outranks Loaded: with one unit ready and another loading,
// the result is Loading.
AdDelegateState AdDelegateMultiplexer::State() const
{
    if (IsShowing()) {
        return AdDelegateState::Showing;
    }
    if (IsLoading()) {
        return AdDelegateState::Loading;
    }
    // IsReady() is not const, so this const method cannot call it and repeats its test.
    const bool ready =
        std::any_of(adDelegates.begin(), adDelegates.end(), [](const auto& unit) { return unit->IsReady(); });
    return ready ? AdDelegateState::Loaded : AdDelegateState::Free;
}

bool AdDelegateMultiplexer::Holds(const AdDelegate& unit) const
{
    return &unit == this || std::any_of(adDelegates.begin(), adDelegates.end(),
                                        [&unit](const auto& held) { return held.get() == &unit; });
}

void AdDelegateMultiplexer::LoadAd()
{
    if (adDelegates.empty()) {
        logger->Log(_type == AdManager::Type::Rewarded
                        ? "AdManager >> No Waterfall for Rewarded Ads terminating download"
                        : "AdManager >> No Waterfall for Interstitial Ads terminating download");
        return;
    }
    // Set before the running test: a loop that was just stopped may still be asleep in one of its
    // waits, and raising the flag before it wakes lets it carry on.
    loop_->isCaching = true;
    // One loop per waterfall: a further call only keeps the running one going.
    if (loop_->running) {
        return;
    }
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        logger->LogError("AdManager >> No framework host to run the waterfall on");
        return;
    }
    host->StartCoroutine(LoadAsync(adDelegates, loop_));
}

// Static, with the units and flags taken by value: the coroutine frame owns what it uses and does
// not need the multiplexer to stay alive.
Engine::Routine AdDelegateMultiplexer::LoadAsync(std::vector<std::shared_ptr<AdDelegate>> units,
                                                 std::shared_ptr<Loop> loop)
{
    // Clears the flag on every way out of the coroutine, exceptions and frame destruction
    // included, so that a later LoadAd can start a new loop.
    struct Running {
        Loop& loop;
        explicit Running(Loop& l) : loop(l) { loop.running = true; }
        ~Running() { loop.running = false; }
    } running(*loop);
    Core::Logging::QVLog& log = Core::Logging::QVLog::Ads;
    const auto anyReady = [&units] {
        return std::any_of(units.begin(), units.end(), [](const auto& unit) { return unit->IsReady(); });
    };
    bool newCycle = true;
    while (loop->isCaching) {
        co_await Engine::NextFrame{};
        const bool busy = std::any_of(units.begin(), units.end(), [](const auto& unit) {
            return unit->State() == AdDelegateState::Loading || unit->State() == AdDelegateState::Showing;
        });
        if (busy) {
            co_await Engine::WaitForSecondsRealtime(BusyWaitSeconds);
            continue;
        }
        if (anyReady()) {
            co_await Engine::WaitForSecondsRealtime(ReadyWaitSeconds);
            continue;
        }
        // Budgets are refilled only once all are spent. With limits 2 and 1 and loads that
        // succeed, the first unit serves two passes and the second unit one; the fourth pass
        // refills and starts with the first unit again.
        if (std::none_of(units.begin(), units.end(), [](const auto& unit) { return unit->cacheCount > 0; })) {
            for (const auto& unit : units) {
                unit->cacheCount = unit->cacheLimit;
            }
        }
        for (const auto& unit : units) {
            // After a pass that left nothing ready, newCycle is false: spent units are tried as
            // well and no attempt is charged, so an exhausted budget cannot block the retry.
            if (newCycle && unit->cacheCount <= 0) {
                continue;
            }
            log.Log("AdManager >> Loading ad : " + Describe(*unit));
            unit->LoadAd();
            // A unit that finishes within LoadAd is not seen as Loading here and goes straight to
            // the readiness test.
            while (unit->State() == AdDelegateState::Loading) {
                co_await Engine::NextFrame{};
            }
            if (newCycle) {
                --unit->cacheCount;
            }
            if (unit->IsReady()) {
                log.Log("AdManager >> Ad Loaded : " + Describe(*unit));
                break;
            }
            log.Log("AdManager >> Ad Loading failed : " + Describe(*unit));
        }
        log.Log("AdManager >> One cycle complete");
        newCycle = anyReady();
        if (!newCycle) {
            log.Log("AdManager >> Recache in the same cycle");
            co_await Engine::WaitForSecondsRealtime(RecacheWaitSeconds);
        }
    }
}

Engine::Routine AdDelegateMultiplexer::ShowAd()
{
    for (const auto& unit : adDelegates) {
        if (unit->IsReady()) {
            // This share keeps the unit alive while the show is suspended, even if adDelegates
            // changes meanwhile. If no unit is ready, the routine ends without showing anything.
            const std::shared_ptr<AdDelegate> shown = unit;
            co_await shown->ShowAd();
            co_return;
        }
    }
}

void AdDelegateMultiplexer::StopLoading()
{
    for (const auto& unit : adDelegates) {
        unit->StopLoading();
    }
    loop_->isCaching = false;
}

} // namespace QVR::Ads
