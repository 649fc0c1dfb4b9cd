#include "Core/Scripts/Core/Natives/Android/ActivityCallbackListener.h"

#include "Platform/Engine/Log.h"

#include <exception>

namespace QVR::Core::Natives::Android {

std::optional<Engine::Android::JavaClass>& ActivityCallbackListener::mainClass()
{
    static std::optional<Engine::Android::JavaClass> handle;
    return handle;
}

void ActivityCallbackListener::ResetStatics() { mainClass().reset(); }

Engine::Android::JavaClass* ActivityCallbackListener::MainClass()
{
    auto& handle = mainClass();
    if (!handle) {
        try {
            handle.emplace(MainClassName);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
            return nullptr;
        }
    }
    return &*handle;
}

void ActivityCallbackListener::Register()
{
    if (Engine::Android::JavaClass* main = MainClass()) {
        try {
            main->CallStatic<void>("registerActivityCallbackListener", shared_from_this());
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

void ActivityCallbackListener::Dispose()
{
    if (Engine::Android::JavaClass* main = MainClass()) {
        try {
            main->CallStatic<void>("unregisterActivityCallbackListener", shared_from_this());
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

bool ActivityCallbackListener::onKeyUp(int keyCode)
{
    (void)keyCode;
    return false;
}

bool ActivityCallbackListener::onKeyDown(int keyCode)
{
    (void)keyCode;
    return false;
}

Engine::Android::JavaValue ActivityCallbackListener::Invoke(const std::string& methodName,
                                                            const Engine::Android::JavaArgs& args)
{
    if (methodName == "onPause") {
        onPause();
    } else if (methodName == "onResume") {
        onResume();
    } else if (methodName == "onDestroy") {
        onDestroy();
    } else if (methodName == "onBackPressed") {
        onBackPressed();
    } else if ((methodName == "onKeyUp" || methodName == "onKeyDown") && args.size() == 1 &&
               args[0].Is<std::int32_t>()) {
        const int key = args[0].Get<std::int32_t>();
        return Engine::Android::JavaValue(methodName == "onKeyUp" ? onKeyUp(key) : onKeyDown(key));
    } else {
        return JavaProxy::Invoke(methodName, args);
    }
    return {};
}

} // namespace QVR::Core::Natives::Android
