#pragma once

#include "Platform/Android/JavaType.h"
#include "Platform/Android/JavaValue.h"

#include <atomic>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Android {

// Handle of one Java object: made with New (the class's constructor) or handed out by a Java call,
// for instance calls by method name like JavaClass's static ones.
class JavaObject {
public:
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    // new className(args...); throws JavaException when the class or the constructor does not exist
    // or the constructor throws.
    template <typename... Args>
    static std::shared_ptr<JavaObject> New(const std::string& className, Args&&... args)
    {
        return Construct(className, JavaArgs{JavaValue(std::forward<Args>(args))...});
    }

    const std::string& ClassName() const { return className_; }

    // The result types are those of JavaClass::CallStatic.
    template <typename R = void, typename... Args>
    R Call(const std::string& method, Args&&... args)
    {
        const JavaValue result = InvokeMethod(method, JavaArgs{JavaValue(std::forward<Args>(args))...},
                                              JavaType<R>::Signature(), &JavaType<R>::Accepts);
        if constexpr (!std::is_void_v<R>) {
            return JavaType<R>::From(result);
        }
    }

    // Releases the Java reference; calls made afterwards throw.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class JavaRuntime;

    explicit JavaObject(std::string className);

    static std::shared_ptr<JavaObject> Construct(const std::string& className, const JavaArgs& args);
    JavaValue InvokeMethod(const std::string& method, const JavaArgs& args, const std::string& resultSignature,
                           bool (*accepts)(const JavaValue&));

    const std::string className_;
    std::atomic<bool> disposed_{false};
};

} // namespace Engine::Android
