#pragma once

#include "Platform/Android/JavaType.h"
#include "Platform/Android/JavaValue.h"

#include <atomic>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Android {

// Handle of a Java class, for static calls by method name with boxed arguments and a declared result
// type. Making the handle loads the class and throws JavaException (ClassNotFoundException) when it
// does not exist. Copies share one handle; Dispose releases it for all of them.
class JavaClass {
public:
    explicit JavaClass(std::string className);

    const std::string& ClassName() const { return state_->className; }

    // Calls the static `method`; R is void, bool, std::int32_t, std::int64_t, float, double,
    // std::optional<std::string>, std::optional<std::vector<std::string>> or std::shared_ptr<JavaObject>.
    // Any failure on the Java side, a missing method or another result type throws JavaException.
    template <typename R = void, typename... Args>
    R CallStatic(const std::string& method, Args&&... args) const
    {
        const JavaValue result = InvokeStatic(method, JavaArgs{JavaValue(std::forward<Args>(args))...},
                                              JavaType<R>::Signature(), &JavaType<R>::Accepts);
        if constexpr (!std::is_void_v<R>) {
            return JavaType<R>::From(result);
        }
    }

    // Releases the Java reference; calls made afterwards throw.
    void Dispose();
    bool IsDisposed() const { return state_->disposed; }

private:
    struct State {
        std::string className;
        std::atomic<bool> disposed{false};
    };

    JavaValue InvokeStatic(const std::string& method, const JavaArgs& args, const std::string& resultSignature,
                           bool (*accepts)(const JavaValue&)) const;

    std::shared_ptr<State> state_;
};

} // namespace Engine::Android
