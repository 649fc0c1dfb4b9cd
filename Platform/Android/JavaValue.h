#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Android {

class JavaObject;
class JavaProxy;

// One boxed value crossing the Java bridge: an argument, a result or a callback parameter.
// Kinds: null, boolean, int, long, float, double, String, String[], a Java object, a proxy.
class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                 std::vector<std::string>, std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(std::nullopt_t) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(std::int32_t value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(const char* value);
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(std::optional<std::string> value);
    JavaValue(std::vector<std::string> value) : value_(std::move(value)) {}
    JavaValue(std::shared_ptr<JavaObject> object);
    template <typename P>
    requires std::derived_from<P, JavaProxy> JavaValue(std::shared_ptr<P> proxy)
    {
        if (proxy) {
            value_ = std::shared_ptr<JavaProxy>(std::move(proxy));
        }
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    template <typename T>
    bool Is() const
    {
        return std::holds_alternative<T>(value_);
    }
    // The held value; a JavaException (ClassCastException) when the kind differs.
    template <typename T>
    const T& Get() const
    {
        if (const T* held = std::get_if<T>(&value_)) {
            return *held;
        }
        ThrowCast(TypeNameOf(Storage(T{}).index()));
    }

    // Convenience reads for scripts and proxies; null reads as nullopt / nullptr.
    std::optional<std::string> AsString() const;
    std::shared_ptr<JavaObject> AsObject() const;
    std::shared_ptr<JavaProxy> AsProxy() const;

    // The Java type in JNI signature form: "Z", "I", "Ljava/lang/String;", "[Ljava/lang/String;", ...
    std::string Signature() const;
    // Readable form for test output: null, true, 5, 5L, "text", ["a", "b"], object/proxy with its class.
    std::string ToString() const;

    const Storage& storage() const { return value_; }
    bool operator==(const JavaValue& other) const { return value_ == other.value_; }

private:
    [[noreturn]] void ThrowCast(const char* wanted) const;
    static const char* TypeNameOf(std::size_t index);

    Storage value_;
};

using JavaArgs = std::vector<JavaValue>;

// The JNI form of a class name: "Lcom/qvr/android/QVR_AndroidBridge;".
std::string ClassSignature(const std::string& className);

// The JNI signature of an argument list and result, "(Ljava/lang/String;Z)V".
std::string MethodSignature(const JavaArgs& args, const std::string& resultSignature);

void PrintTo(const JavaValue& value, std::ostream* os);

} // namespace Engine::Android
