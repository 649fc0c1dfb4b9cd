/*
 * Holds the handlers a test scripts for one Java class and hands them out by method name. The
 * setters store a handler under the lock and return the object for chaining; Returns and Throws
 * wrap their fixed outcome in a handler and go through OnStatic. The finders return copies, so the
 * caller runs a handler after the lock is released and that handler may itself change the script.
 */
#include "Platform/Android/FakeJavaClass.h"

#include "Platform/Android/JavaException.h"

#include <utility>

namespace Engine::Android {

FakeJavaClass::FakeJavaClass(std::string className) : className_(std::move(className)) {}

FakeJavaClass& FakeJavaClass::OnStatic(const std::string& method, StaticHandler handler)
{
    std::lock_guard lock(mutex_);
    // Scripting the same name again replaces the earlier handler; arguments play no part in the
    // key, so overloads share one handler.
    statics_[method] = std::move(handler);
    return *this;
}

FakeJavaClass& FakeJavaClass::Returns(const std::string& method, JavaValue result)
{
    return OnStatic(method, [result = std::move(result)](const JavaArgs&) { return result; });
}

FakeJavaClass& FakeJavaClass::Throws(const std::string& method, const std::string& javaClassName,
                                     const std::string& message)
{
    // The return type must be spelled out: a body that only throws would be deduced as void, which
    // does not fit StaticHandler.
    return OnStatic(method, [javaClassName, message](const JavaArgs&) -> JavaValue {
        throw JavaException(javaClassName, message);
    });
}

FakeJavaClass& FakeJavaClass::OnConstruct(StaticHandler handler)
{
    std::lock_guard lock(mutex_);
    constructor_ = std::move(handler);
    return *this;
}

FakeJavaClass& FakeJavaClass::OnCall(const std::string& method, InstanceHandler handler)
{
    std::lock_guard lock(mutex_);
    instances_[method] = std::move(handler);
    return *this;
}

FakeJavaClass::StaticHandler FakeJavaClass::FindStatic(const std::string& method) const
{
    std::lock_guard lock(mutex_);
    const auto it = statics_.find(method);
    // An unknown name gives an empty function, which callers test before calling.
    return it == statics_.end() ? StaticHandler{} : it->second;
}

FakeJavaClass::StaticHandler FakeJavaClass::FindConstructor() const
{
    std::lock_guard lock(mutex_);
    return constructor_;
}

FakeJavaClass::InstanceHandler FakeJavaClass::FindInstance(const std::string& method) const
{
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(method);
    return it == instances_.end() ? InstanceHandler{} : it->second;
}

} // namespace Engine::Android
