#pragma once

#include "Platform/Android/JavaValue.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Engine::Android {

class JavaObject;

// The script of one Java class that a test installs in the JavaRuntime: a handler per static method,
// per instance method and for the constructor. A method without a handler does not exist (a call
// throws NoSuchMethodError); a handler fails a call by throwing a JavaException. Handlers run on the
// calling thread, outside the runtime's lock, so they may call back into the bridge.
class FakeJavaClass {
public:
    using StaticHandler = std::function<JavaValue(const JavaArgs& args)>;
    using InstanceHandler = std::function<JavaValue(JavaObject& self, const JavaArgs& args)>;

    explicit FakeJavaClass(std::string className);

    const std::string& ClassName() const { return className_; }

    FakeJavaClass& OnStatic(const std::string& method, StaticHandler handler);
    // A static method that answers `result` to every call.
    FakeJavaClass& Returns(const std::string& method, JavaValue result);
    // A static method that throws the Java exception `javaClassName`: `message` at every call.
    FakeJavaClass& Throws(const std::string& method, const std::string& javaClassName, const std::string& message);
    // Without a constructor handler only the no-argument constructor exists.
    FakeJavaClass& OnConstruct(StaticHandler handler);
    FakeJavaClass& OnCall(const std::string& method, InstanceHandler handler);

    // Empty when the class has no such member.
    StaticHandler FindStatic(const std::string& method) const;
    StaticHandler FindConstructor() const;
    InstanceHandler FindInstance(const std::string& method) const;

private:
    const std::string className_;
    mutable std::mutex mutex_;
    std::map<std::string, StaticHandler> statics_;
    std::map<std::string, InstanceHandler> instances_;
    StaticHandler constructor_;
};

} // namespace Engine::Android
