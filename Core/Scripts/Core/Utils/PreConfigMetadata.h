#pragma once

#include <optional>
#include <string>

namespace QVR::Core::Utils {

// The backend's pre-configuration reply; every field keeps its default when the reply lacks it or
// no reply came.
class PreConfigMetadata {
public:
    bool enableVfr = false;
    bool disableBrightData = false;
    bool disablePromo = false;
    std::string country = "UNKNOWN";
    std::optional<std::string> adConfigUrl;
    std::optional<std::string> qvAdConfigUrl;
};

} // namespace QVR::Core::Utils
