#pragma once

#include "Platform/Android/JavaProxy.h"

#include <optional>
#include <string>

namespace QVR::Core::Natives::Android {

// Receives the pressed button of the native dialog, on the Java thread that reports it; only logs.
class DialogBoxCallbackListener : public Engine::Android::JavaProxy {
public:
    static constexpr const char* JavaInterfaceName = "com.quorvel.qvr.androidlib.DialogBoxCallbackListener";

    DialogBoxCallbackListener();

    void OnButtonClicked(const std::optional<std::string>& name);

    Engine::Android::JavaValue Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args) override;
};

} // namespace QVR::Core::Natives::Android
