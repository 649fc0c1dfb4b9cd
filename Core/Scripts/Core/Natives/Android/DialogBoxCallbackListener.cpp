/*
 * Routes a one-argument OnButtonClicked call from Java to the logging method, and any other call
 * to the base class.
 */
#include "Core/Scripts/Core/Natives/Android/DialogBoxCallbackListener.h"

#include "Platform/Engine/Log.h"

namespace QVR::Core::Natives::Android {

DialogBoxCallbackListener::DialogBoxCallbackListener() : JavaProxy(JavaInterfaceName) {}

void DialogBoxCallbackListener::OnButtonClicked(const std::optional<std::string>& name)
{
    // A missing name logs just the prefix, while "yes" gives "Hi From Java yes".
    Engine::Debug::Log("Hi From Java " + name.value_or(""));
}

Engine::Android::JavaValue DialogBoxCallbackListener::Invoke(const std::string& methodName,
                                                             const Engine::Android::JavaArgs& args)
{
    if (methodName == "OnButtonClicked" && args.size() == 1) {
        OnButtonClicked(args[0].AsString());
        return {};
    }
    return JavaProxy::Invoke(methodName, args);
}

} // namespace QVR::Core::Natives::Android
