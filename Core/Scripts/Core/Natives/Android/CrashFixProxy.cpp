#include "Core/Scripts/Core/Natives/Android/CrashFixProxy.h"

#include "Platform/Engine/Log.h"

namespace QVR::Core::Natives::Android {

CrashFixProxy::CrashFixProxy() : JavaProxy(JavaInterfaceName) {}

void CrashFixProxy::FixedCrash() { Engine::Debug::Log(FixedLine); }

Engine::Android::JavaValue CrashFixProxy::Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args)
{
    // FixedCrash with even one argument does not match and goes to JavaProxy::Invoke.
    if (methodName == "FixedCrash" && args.empty()) {
        FixedCrash();
        return {};
    }
    return JavaProxy::Invoke(methodName, args);
}

} // namespace QVR::Core::Natives::Android
