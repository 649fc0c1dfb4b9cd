/*
 * Passes each analytics call on to a list of registered listeners. The event methods only wrap
 * their arguments in a lambda for FanOut, which runs it on one listener after another before
 * returning, so the arguments are borrowed for the length of the call. The list is static and
 * holds plain pointers that own nothing; whoever registers a listener answers for its lifetime.
 */
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Core/Scripts/Core/Logging/QVLog.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace QVR::Core::Analytics {

EventsMuliplexer EventsMuliplexer::Instance;
std::vector<IAnalyticsEvents*> EventsMuliplexer::eventsListeners;

Logging::QVLog& EventsMuliplexer::logger = Logging::QVLog::Analytics;

namespace {

// The listener's namespace-qualified class name.
std::string TypeName(const IAnalyticsEvents& listener)
{
    // On a reference to a polymorphic class, typeid gives the runtime class and not
    // IAnalyticsEvents.
    const char* mangled = typeid(listener).name();
    int status = 0;
    // Given a null buffer, __cxa_demangle allocates the result with malloc, hence std::free as the
    // deleter. On failure the mangled name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace

// Listeners die with the world, so a reset must not leave the hub pointing at them.
void EventsMuliplexer::ResetStatics() { eventsListeners.clear(); }

void EventsMuliplexer::RegisterListener(IAnalyticsEvents& listener)
{
    eventsListeners.push_back(&listener);
    logger.Log("Registered listener: " + TypeName(listener));
}

void EventsMuliplexer::UnregisterListener(IAnalyticsEvents& listener)
{
    // Only one entry goes: with A, B, A registered, unregistering A leaves B, A, so A still gets
    // each event, but now after B.
    const auto it = std::find(eventsListeners.begin(), eventsListeners.end(), &listener);
    if (it != eventsListeners.end()) {
        eventsListeners.erase(it);
    }
    logger.Log("Unregistered listener: " + TypeName(listener));
}

// Counts registrations, so a listener registered twice adds 2.
std::size_t EventsMuliplexer::ListenerCount() { return eventsListeners.size(); }

template <typename Call>
void EventsMuliplexer::FanOut(const Call& call)
{
    // A listener that registers or unregisters during the walk changes the next event, not this one.
    const std::vector<IAnalyticsEvents*> snapshot = eventsListeners;
    // An event that a listener sends from inside its call makes a complete walk of its own first,
    // so listeners later in the order get that nested event before the outer one.
    for (IAnalyticsEvents* listener : snapshot) {
        try {
            call(*listener);
        } catch (...) {
            // A failing listener loses this event; the sender and the other listeners never notice.
        }
    }
}

// The two Log forms stay separate: this one reaches the listeners' plain form, not the map form
// with an empty map.
void EventsMuliplexer::Log(const std::string& name)
{
    FanOut([&](IAnalyticsEvents& l) { l.Log(name); });
}

void EventsMuliplexer::Log(const std::string& name, const ParameterMap& parameters)
{
    FanOut([&](IAnalyticsEvents& l) { l.Log(name, parameters); });
}

// The listeners all get the same AdBidDetails object by reference; one that needs it after the
// call must take a copy.
void EventsMuliplexer::Requested(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.Requested(bidDetails); });
}

void EventsMuliplexer::Loaded(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.Loaded(bidDetails); });
}

void EventsMuliplexer::Shown(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.Shown(bidDetails); });
}

void EventsMuliplexer::Clicked(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.Clicked(bidDetails); });
}

void EventsMuliplexer::RewardGranted(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.RewardGranted(bidDetails); });
}

void EventsMuliplexer::LoadFailed(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.LoadFailed(bidDetails); });
}

void EventsMuliplexer::ShowFailed(const AdBidDetails& bidDetails)
{
    FanOut([&](IAnalyticsEvents& l) { l.ShowFailed(bidDetails); });
}

// Takes a finished map where the other ad events take AdBidDetails; no keys are added or checked
// on the way.
void EventsMuliplexer::RecordImpression(const ParameterMap& parameters)
{
    FanOut([&](IAnalyticsEvents& l) { l.RecordImpression(parameters); });
}

// Level events come with either a score or a map. The sender's choice decides which overload the
// listeners see, so a listener has to handle both.
void EventsMuliplexer::Started(const std::string& levelName, int score)
{
    FanOut([&](IAnalyticsEvents& l) { l.Started(levelName, score); });
}

void EventsMuliplexer::Started(const std::string& levelName, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.Started(levelName, customParams); });
}

void EventsMuliplexer::Completed(const std::string& levelName, int score)
{
    FanOut([&](IAnalyticsEvents& l) { l.Completed(levelName, score); });
}

void EventsMuliplexer::Completed(const std::string& levelName, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.Completed(levelName, customParams); });
}

void EventsMuliplexer::Failed(const std::string& levelName, int score)
{
    FanOut([&](IAnalyticsEvents& l) { l.Failed(levelName, score); });
}

void EventsMuliplexer::Failed(const std::string& levelName, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.Failed(levelName, customParams); });
}

// The amount is passed on with the sign the sender gave it: Sink with 5 arrives as 5, not -5, and
// only the method called tells it from Source.
void EventsMuliplexer::Sink(int amount, const std::string& item, const std::string& itemType,
                            const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.Sink(amount, item, itemType, customParams); });
}

void EventsMuliplexer::Source(int amount, const std::string& item, const std::string& itemType,
                              const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.Source(amount, item, itemType, customParams); });
}

// The five message methods go to the listeners and not to `logger`, and no severity is filtered
// out here.
void EventsMuliplexer::LogCritical(const std::string& message, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.LogCritical(message, customParams); });
}

void EventsMuliplexer::LogDebug(const std::string& message, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.LogDebug(message, customParams); });
}

void EventsMuliplexer::LogError(const std::string& message, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.LogError(message, customParams); });
}

void EventsMuliplexer::LogWarning(const std::string& message, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.LogWarning(message, customParams); });
}

void EventsMuliplexer::LogInfo(const std::string& message, const ParameterMap& customParams)
{
    FanOut([&](IAnalyticsEvents& l) { l.LogInfo(message, customParams); });
}

} // namespace QVR::Core::Analytics
