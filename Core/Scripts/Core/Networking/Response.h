#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace QVR::Core::Networking {

// What a sent QVWebRequest leaves behind.
struct Response {
    // Exactly a status of 200; the other 2xx codes are not success here.
    bool IsSuccess = false;
    std::string Text;
    // The client's error text: a failed transfer or a status of 400 or more.
    std::optional<std::string> Error;
    // 0 when no response arrived.
    std::int64_t StatusCode = 0;
    std::map<std::string, std::string> Headers;
};

} // namespace QVR::Core::Networking
