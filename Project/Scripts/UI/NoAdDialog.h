#pragma once

#include <string>

// What the revive and result screens tell the player when no rewarded ad is ready: " NO AD "
// while the device is online, " No Internet " while it is offline.
class NoAdDialog {
public:
    NoAdDialog() = delete;

    static constexpr const char* NoAdTitle = " NO AD ";
    static constexpr const char* NoAdMessage = "NO ADS AVAILABLE";
    static constexpr const char* NoAdButton = "CLOSE";
    static constexpr const char* NoInternetTitle = " No Internet ";
    static constexpr const char* NoInternetButton = "Ok";

    // Through the screen manager's dialog; nothing without a screen manager.
    static void Show();
    // The turn-on-the-internet message with its words highlighted in `color`, used as given.
    static std::string NoInternetMessage(const std::string& color);
};
