/*
 * Converts boxed values to C++ reads, JNI signatures and readable text. A null is held as the
 * variant's monostate, and the pointer constructors keep to that, so the visitors can dereference
 * a held object or proxy without a check. A read of the wrong kind ends in ThrowCast, which uses
 * ToString for its message.
 */
#include "Platform/Android/JavaValue.h"

#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaObject.h"
#include "Platform/Android/JavaProxy.h"

#include <ostream>

namespace Engine::Android {

JavaValue::JavaValue(const char* value)
{
    // Building a std::string from a null pointer is undefined, so null leaves the value in its
    // default null state.
    if (value != nullptr) {
        value_ = std::string(value);
    }
}

JavaValue::JavaValue(std::optional<std::string> value)
{
    if (value) {
        value_ = std::move(*value);
    }
}

JavaValue::JavaValue(std::shared_ptr<JavaObject> object)
{
    // An empty pointer is stored as null, not as an object; otherwise IsNull would be false and
    // Signature would dereference nothing.
    if (object) {
        value_ = std::move(object);
    }
}

std::optional<std::string> JavaValue::AsString() const
{
    // Null is tested first because Get would throw a ClassCastException for it.
    if (IsNull()) {
        return std::nullopt;
    }
    return Get<std::string>();
}

std::shared_ptr<JavaObject> JavaValue::AsObject() const
{
    if (IsNull()) {
        return nullptr;
    }
    return Get<std::shared_ptr<JavaObject>>();
}

std::shared_ptr<JavaProxy> JavaValue::AsProxy() const
{
    if (IsNull()) {
        return nullptr;
    }
    return Get<std::shared_ptr<JavaProxy>>();
}

std::string JavaValue::Signature() const
{
    struct Visitor {
        // A null carries no type of its own, so a signature built from arguments shows it as a
        // plain Object.
        std::string operator()(std::monostate) const { return "Ljava/lang/Object;"; }
        std::string operator()(bool) const { return "Z"; }
        std::string operator()(std::int32_t) const { return "I"; }
        std::string operator()(std::int64_t) const { return "J"; }
        std::string operator()(float) const { return "F"; }
        std::string operator()(double) const { return "D"; }
        std::string operator()(const std::string&) const { return "Ljava/lang/String;"; }
        std::string operator()(const std::vector<std::string>&) const { return "[Ljava/lang/String;"; }
        // The signature names the object's own class, not a base class or interface that a method
        // might declare.
        std::string operator()(const std::shared_ptr<JavaObject>& o) const { return ClassSignature(o->ClassName()); }
        std::string operator()(const std::shared_ptr<JavaProxy>& p) const { return ClassSignature(p->InterfaceName()); }
    };
    return std::visit(Visitor{}, value_);
}

std::string JavaValue::ToString() const
{
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        // The suffix tells a long from an int in test output: 5 prints as 5, a 64-bit 5 as 5L.
        std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
        // std::to_string writes six decimals, so 0.5f prints as 0.500000f.
        std::string operator()(float f) const { return std::to_string(f) + "f"; }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::string>& items) const
        {
            std::string out = "[";
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Only items after the first get a leading comma, so an empty list prints as [].
                out += (i == 0 ? "\"" : ", \"") + items[i] + "\"";
            }
            return out + "]";
        }
        std::string operator()(const std::shared_ptr<JavaObject>& o) const { return "object " + o->ClassName(); }
        std::string operator()(const std::shared_ptr<JavaProxy>& p) const { return "proxy " + p->InterfaceName(); }
    };
    return std::visit(Visitor{}, value_);
}

void JavaValue::ThrowCast(const char* wanted) const
{
    // For an int 5 read as a string the message is "5 cannot be cast to java.lang.String".
    throw JavaException("java.lang.ClassCastException", ToString() + " cannot be cast to " + wanted);
}

const char* JavaValue::TypeNameOf(std::size_t index)
{
    // Indexed by the variant's alternative number, so the order must match Storage in the header;
    // adding a kind there needs a name at the same place here.
    static const char* const names[] = {"null",
                                        "boolean",
                                        "int",
                                        "long",
                                        "float",
                                        "double",
                                        "java.lang.String",
                                        "java.lang.String[]",
                                        "java.lang.Object",
                                        "java.lang.reflect.Proxy"};
    return index < std::size(names) ? names[index] : "java.lang.Object";
}

// Dots become slashes between "L" and ";": "java.lang.String" gives "Ljava/lang/String;".
std::string ClassSignature(const std::string& className)
{
    std::string out = "L";
    for (char c : className) {
        out += c == '.' ? '/' : c;
    }
    return out + ";";
}

// Argument signatures follow each other with no separator: an int and a boolean with result "V"
// give "(IZ)V".
std::string MethodSignature(const JavaArgs& args, const std::string& resultSignature)
{
    std::string out = "(";
    for (const auto& arg : args) {
        out += arg.Signature();
    }
    return out + ")" + resultSignature;
}

void PrintTo(const JavaValue& value, std::ostream* os) { *os << value.ToString(); }

} // namespace Engine::Android
