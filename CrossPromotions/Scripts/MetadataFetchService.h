#pragma once

#include "CrossPromotions/Scripts/MetaData.h"

#include "Platform/Engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QVR::CrossPromotions {

// Fetches the promotion catalogue from the file host and keeps the last one in the preferences
// store ("metadata", with its version text in "metadata_version").
class MetadataFetchService {
public:
    using Callback = std::function<void(std::shared_ptr<MetaData>)>;

    // The catalogue host when remote configuration names none (a setting).
    static inline std::string defaultHost = "https://promotions.quorvel.example";

    // Starts the update on the host, then hands over the stored catalogue when there is one.
    static void SetMetadata(Callback callback);
    static Engine::Routine UpdateMetadata(Callback callback);
    static void FlushCache();

    // The catalogue host: remote "crosspromo_host" when it is https (plain http only on this machine's
    // loopback), else the setting; none when neither is.
    static std::optional<std::string> Host();
    // "<host>/<store>/<app id>/version.txt" and ".../metadata.json".
    static std::optional<std::string> VersionUrl();
    static std::optional<std::string> MetadataUrl();

    static void Reset();

private:
    static std::optional<std::string> Address(const std::string& file);
    // The version text whose catalogue was rejected in this process: it is not downloaded again.
    static inline std::optional<std::string> rejectedVersion_;
};

} // namespace QVR::CrossPromotions
