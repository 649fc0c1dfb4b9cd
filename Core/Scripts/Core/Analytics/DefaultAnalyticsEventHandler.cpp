/*
 * Supplies empty bodies for the complete listener contract, plus one shared instance. Each method
 * returns at once without reading its arguments, so a registered instance changes nothing for the
 * sender or for other listeners. The calls may come in any order.
 */
#include "Core/Scripts/Core/Analytics/DefaultAnalyticsEventHandler.h"

namespace QVR::Core::Analytics {

// Static storage keeps this object alive until the program exits, so a pointer to it held by the
// hub stays valid across world resets.
DefaultAnalyticsEventHandler DefaultAnalyticsEventHandler::Instance;

// Parameters are left unnamed because nothing reads them, which also avoids unused-parameter
// warnings.
void DefaultAnalyticsEventHandler::Log(const std::string&) {}

void DefaultAnalyticsEventHandler::Log(const std::string&, const ParameterMap&) {}

void DefaultAnalyticsEventHandler::Requested(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::Loaded(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::Shown(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::Clicked(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::RewardGranted(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::LoadFailed(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::ShowFailed(const AdBidDetails&) {}
void DefaultAnalyticsEventHandler::RecordImpression(const ParameterMap&) {}
void DefaultAnalyticsEventHandler::Started(const std::string&, int) {}
void DefaultAnalyticsEventHandler::Started(const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::Completed(const std::string&, int) {}
void DefaultAnalyticsEventHandler::Completed(const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::Failed(const std::string&, int) {}
void DefaultAnalyticsEventHandler::Failed(const std::string&, const ParameterMap&) {}
// The amount is ignored as well, so zero or negative values need no check here.
void DefaultAnalyticsEventHandler::Sink(int, const std::string&, const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::Source(int, const std::string&, const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::LogCritical(const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::LogDebug(const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::LogError(const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::LogWarning(const std::string&, const ParameterMap&) {}
void DefaultAnalyticsEventHandler::LogInfo(const std::string&, const ParameterMap&) {}

} // namespace QVR::Core::Analytics
