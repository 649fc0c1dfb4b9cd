#pragma once

#include <string>

namespace App {

class LoopbackHost;

// The maker's backend as the player's loopback host answers it: the pre-configuration request gets
// the folder's "pre_config.json" with "ad_config_url" pointing back at the host, the ad-configuration
// request gets "ad_config.json".
class BackendService {
public:
    static constexpr const char* PreConfigPath = "/default/getPreConfigMetadata";
    static constexpr const char* AdConfigPath = "/ads/getAdConfig";
    static constexpr const char* PreConfigFile = "pre_config.json";
    static constexpr const char* AdConfigFile = "ad_config.json";

    // Reads both documents and adds the two routes; false, with `error`, when a document is missing
    // or is not a JSON object.
    static bool Install(LoopbackHost& host, const std::string& folder, std::string& error);
};

} // namespace App
