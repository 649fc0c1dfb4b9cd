#pragma once

#include "Platform/Android/JavaProxy.h"

#include <string>

namespace QVR::Core::Natives::Android {

// Handed to the Java side with the crash-fix request; Java reports back here, on any thread and at any
// later time, once its patch is in place. It only writes to the log, which takes entries from any thread.
class CrashFixProxy : public Engine::Android::JavaProxy {
public:
    static constexpr const char* JavaInterfaceName = "com.qvr.android.CrashFixProxy";
    static constexpr const char* FixedLine = "Native crash fix applied";

    CrashFixProxy();

    void FixedCrash();

    Engine::Android::JavaValue Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args) override;
};

} // namespace QVR::Core::Natives::Android
