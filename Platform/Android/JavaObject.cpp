/*
 * Runs constructor and instance calls against the class scripts held by JavaRuntime, logging each
 * call before its handler is looked up.
 */
#include "Platform/Android/JavaObject.h"

#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaRuntime.h"

namespace Engine::Android {

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {}

std::shared_ptr<JavaObject> JavaObject::Construct(const std::string& className, const JavaArgs& args)
{
    const auto script = JavaRuntime::Load(className);
    // Recorded ahead of the constructor, so a construction that throws still shows in the call
    // log.
    JavaRuntime::Record(JavaCall::Kind::Construct, className, "<init>", args);
    const auto constructor = script->FindConstructor();
    if (constructor) {
        constructor(args);
    } else if (!args.empty()) {
        throw JavaException::NoSuchMethod("no constructor with signature='" + MethodSignature(args, "V") +
                                          "' in class " + ClassSignature(className));
    }
    // The handler's return value is ignored, and a handler that throws leaves no object behind.
    return JavaRuntime::CreateObject(className);
}

void JavaObject::Dispose()
{
    // The exchange lets only the first Dispose count a release, even when two threads race.
    if (!disposed_.exchange(true)) {
        JavaRuntime::RecordRelease(className_);
    }
}

JavaValue JavaObject::InvokeMethod(const std::string& method, const JavaArgs& args, const std::string& resultSignature,
                                   bool (*accepts)(const JavaValue&))
{
    if (disposed_) {
        throw JavaException::IllegalState("call '" + method + "' on a released object of " + className_);
    }
    // Holding the shared pointer keeps the script alive if the class is uninstalled while the
    // handler runs.
    const auto script = JavaRuntime::Resolve(className_);
    JavaRuntime::Record(JavaCall::Kind::Instance, className_, method, args);
    const auto handler = script->FindInstance(method);
    const auto noSuchMethod = [&] {
        return JavaException::NoSuchMethod("no method with name='" + method + "' signature='" +
                                           MethodSignature(args, resultSignature) + "' in class " +
                                           ClassSignature(className_));
    };
    if (!handler) {
        throw noSuchMethod();
    }
    JavaValue result = handler(*this, args);
    // A result of the wrong type reads as a missing method, because a JNI signature includes the
    // result type; the handler's side effects have already happened.
    if (!accepts(result)) {
        throw noSuchMethod();
    }
    return result;
}

} // namespace Engine::Android
