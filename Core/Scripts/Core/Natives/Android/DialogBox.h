#pragma once

#include <string>

namespace QVR::Core::Natives::Android {

// The native two-button dialog of the maker's UI library.
class DialogBox {
public:
    static constexpr const char* JavaClassName = "com.quorvel.qvr.androidlib.DialogBox";

    // Shows the dialog; the pressed button comes back to a new DialogBoxCallbackListener. Unlike the
    // bridge wrappers it catches nothing: a failure reaches the caller once the class handle is released.
    static void Show(const std::string& message, const std::string& yes, const std::string& no);
};

} // namespace QVR::Core::Natives::Android
