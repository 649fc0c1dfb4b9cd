#pragma once

#include "Platform/Android/JavaClass.h"
#include "Platform/Android/JavaProxy.h"

#include <memory>
#include <optional>

namespace QVR::Core::Natives::Android {

// A base for the Android activity's life-cycle and key events, registered with the maker's library
// while it lives (from Register to Dispose). The events arrive on a Java thread; derived listeners
// that reach the game go through QVRManager::RunOnMainThread.
class ActivityCallbackListener : public Engine::Android::JavaProxy,
                                 public std::enable_shared_from_this<ActivityCallbackListener> {
public:
    static constexpr const char* JavaInterfaceName = "com.quorvel.qvr.androidlib.ActivityCallbackListener";
    static constexpr const char* MainClassName = "com.quorvel.qvr.androidlib.Main";

    ActivityCallbackListener() : JavaProxy(JavaInterfaceName) {}

    // The library's main class, loaded on first use; none when the library is absent.
    static Engine::Android::JavaClass* MainClass();

    // Registers the listener with the library (call once it is shared).
    void Register();
    virtual void Dispose();
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onDestroy() {}
    virtual void onBackPressed() {}
    // Not consumed unless a derived listener says so.
    virtual bool onKeyUp(int keyCode);
    virtual bool onKeyDown(int keyCode);

    Engine::Android::JavaValue Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args) override;
    static void ResetStatics();

private:
    static std::optional<Engine::Android::JavaClass>& mainClass();
};

} // namespace QVR::Core::Natives::Android
