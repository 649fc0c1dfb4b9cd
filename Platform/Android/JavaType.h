/*
 * Maps each C++ result type of a bridge call to a JNI signature, a test and a conversion. A call
 * passes Signature and Accepts down to the invoking code, which refuses a result that fails the
 * test, and applies From only to one that passed. The primary template has no definition, so a
 * call declared with another result type does not compile.
 */
#pragma once

#include "Platform/Android/JavaValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Android {

// The result types a bridge call may declare, with the JNI signature each stands for. Java's
// nullable results (String, String[], objects) come back as optional or shared pointer.
template <typename R>
struct JavaType;

// A void call must answer null; a handler that returns a value fails it. There is no From, which
// is why callers skip the conversion for void.
template <>
struct JavaType<void> {
    static std::string Signature() { return "V"; }
    static bool Accepts(const JavaValue& v) { return v.IsNull(); }
};

// Shared by the primitives. Accepts asks for the same T that From reads, and nothing here widens
// an int to a long or turns null into zero.
template <typename T, const char* Sig>
struct JavaPrimitiveType {
    static std::string Signature() { return Sig; }
    static bool Accepts(const JavaValue& v) { return v.Is<T>(); }
    static T From(const JavaValue& v) { return v.Get<T>(); }
};

// Named arrays are needed because a string literal cannot be a template argument.
inline constexpr char kBooleanSig[] = "Z";
inline constexpr char kIntSig[] = "I";
inline constexpr char kLongSig[] = "J";
inline constexpr char kFloatSig[] = "F";
inline constexpr char kDoubleSig[] = "D";

template <>
struct JavaType<bool> : JavaPrimitiveType<bool, kBooleanSig> {};
template <>
struct JavaType<std::int32_t> : JavaPrimitiveType<std::int32_t, kIntSig> {};
template <>
struct JavaType<std::int64_t> : JavaPrimitiveType<std::int64_t, kLongSig> {};
template <>
struct JavaType<float> : JavaPrimitiveType<float, kFloatSig> {};
template <>
struct JavaType<double> : JavaPrimitiveType<double, kDoubleSig> {};

// Null is accepted here, unlike for the primitives, so a missing string is an answer and not an
// error.
template <>
struct JavaType<std::optional<std::string>> {
    static std::string Signature() { return "Ljava/lang/String;"; }
    static bool Accepts(const JavaValue& v) { return v.IsNull() || v.Is<std::string>(); }
    static std::optional<std::string> From(const JavaValue& v) { return v.AsString(); }
};

template <>
struct JavaType<std::optional<std::vector<std::string>>> {
    static std::string Signature() { return "[Ljava/lang/String;"; }
    static bool Accepts(const JavaValue& v) { return v.IsNull() || v.Is<std::vector<std::string>>(); }
    static std::optional<std::vector<std::string>> From(const JavaValue& v)
    {
        // Null passes Accepts but holds no vector, so it must be handled before Get. An empty
        // array is different: it comes back as an engaged optional with no elements.
        if (v.IsNull()) {
            return std::nullopt;
        }
        return v.Get<std::vector<std::string>>();
    }
};

// The signature names java.lang.Object whatever the object's real class, so the class is not
// checked here.
template <>
struct JavaType<std::shared_ptr<JavaObject>> {
    static std::string Signature() { return "Ljava/lang/Object;"; }
    static bool Accepts(const JavaValue& v) { return v.IsNull() || v.Is<std::shared_ptr<JavaObject>>(); }
    static std::shared_ptr<JavaObject> From(const JavaValue& v) { return v.AsObject(); }
};

} // namespace Engine::Android
