/*
 * Makes static calls on a scripted Java class. The constructor proves that the class exists, and
 * InvokeStatic then looks the script up by name at each call, so a handle follows a class that is
 * replaced or uninstalled later.
 */
#include "Platform/Android/JavaClass.h"

#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaRuntime.h"

namespace Engine::Android {

JavaClass::JavaClass(std::string className) : state_(std::make_shared<State>())
{
    // Load runs before the move because it still needs the name; if it throws, no handle comes
    // into being.
    JavaRuntime::Load(className);
    state_->className = std::move(className);
}

void JavaClass::Dispose()
{
    // The exchange lets just one caller see false, so repeated or concurrent disposal through
    // copies counts one release.
    if (!state_->disposed.exchange(true)) {
        JavaRuntime::RecordRelease(state_->className);
    }
}

JavaValue JavaClass::InvokeStatic(const std::string& method, const JavaArgs& args, const std::string& resultSignature,
                                  bool (*accepts)(const JavaValue&)) const
{
    const std::string& className = state_->className;
    if (state_->disposed) {
        throw JavaException::IllegalState("static call '" + method + "' on a released handle of " + className);
    }
    const auto script = JavaRuntime::Resolve(className);
    // Recorded after Resolve and before the handler search: a call to an uninstalled class leaves
    // no record, a call to an unknown method does.
    JavaRuntime::Record(JavaCall::Kind::Static, className, method, args);
    const auto handler = script->FindStatic(method);
    const auto noSuchMethod = [&] {
        return JavaException::NoSuchMethod("no static method with name='" + method + "' signature='" +
                                           MethodSignature(args, resultSignature) + "' in class " +
                                           ClassSignature(className));
    };
    if (!handler) {
        throw noSuchMethod();
    }
    JavaValue result = handler(args);
    // A JNI signature includes the result type, so a handler that answers a string to a call
    // declared as int fails like a missing method, though it has already run.
    if (!accepts(result)) {
        throw noSuchMethod();
    }
    return result;
}

} // namespace Engine::Android
