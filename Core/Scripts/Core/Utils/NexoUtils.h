#pragma once

#include "Core/Scripts/Core/Utils/PreConfigMetadata.h"

#include "Platform/Engine/HttpForm.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QVR {
class QVRManager;
}
namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Utils {

// Client of the maker's backend configuration service. At every launch it POSTs the device form to
// the pre-configuration endpoint and keeps the reply; the ads module then asks for its configuration
// at the address named in that reply. Every request is a routine on the framework host; a failed
// request, or a reply that is not JSON, reaches the caller as no document, and nothing is retried.
class NexoUtils {
public:
    // Receives the parsed reply, or nullopt when the request failed or the reply was not JSON.
    using JsonCallback = std::function<void(std::optional<Engine::Json>)>;
    // Extra form fields, sent in this order after the default ones.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The pre-configuration request has ended, with or without a reply.
    bool IsInitialized = false;

    static NexoUtils& Instance();
    // The parsed reply; none until the request has ended, then never replaced.
    const std::optional<Utils::PreConfigMetadata>& PreConfigMetadata() const { return preConfigMetadata_; }
    static Logging::QVLog& logger;

    // Called once per launch by the core configuration module.
    static void Init();
    void GetPreConfigMetadata();

    // The ads module's configuration, POSTed to the pre-configuration's "ad_config_url" once that
    // request has ended; no address known means no document, without a request.
    static void GetAdConfig(JsonCallback callback);
    // Never served: calls back with no document once the pre-configuration has ended.
    static void GetHouseAdConfig(JsonCallback callback);
    static void GetJsonResponse(std::optional<std::string> url, std::optional<Parameters> parameters,
                                JsonCallback callback);

    // The device form's default fields appended to `form` (a new one when none).
    static Engine::HttpForm getDefaultRequestParameters(std::optional<Engine::HttpForm> form);
    // The device's time-zone id from the native bridge; "" when the bridge fails.
    static std::string GetTimezone();

    // An https address, or plain http to this machine's loopback address.
    static bool IsSecureOrLoopback(const std::string& url);

    static constexpr const char* AdConfigUrlKey = "ad_config_url";
    static constexpr const char* HouseAdConfigUrlKey = "house_ad_config_url";
    static void ResetStatics();

private:
    Engine::Routine GetPreConfigMetadataAsync();
    static Engine::Routine GetJsonResponseAsync(std::optional<std::string> url, Engine::HttpForm form,
                                                JsonCallback callback);
    static Engine::Routine GetConfigAsync(std::string key, Engine::HttpForm form, JsonCallback callback);

    static QVRManager* HostFor(const JsonCallback& callback);
    static Engine::HttpForm RequestForm();
    static std::string PreConfigMetadataUrl();
    void OnPreConfigMetadata(std::optional<Engine::Json> node);

    std::optional<Utils::PreConfigMetadata> preConfigMetadata_;
};

} // namespace QVR::Core::Utils
