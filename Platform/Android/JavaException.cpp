/*
 * Joins the class name and message into the what() text at construction, while four small
 * factories fix the Java class name so that callers give only the message.
 */
#include "Platform/Android/JavaException.h"

#include <utility>

namespace Engine::Android {

// The base class is initialised first, so both strings are still whole when they are joined; the
// moves into the members come after.
JavaException::JavaException(std::string javaClassName, std::string message)
    : std::runtime_error(javaClassName + ": " + message), javaClassName_(std::move(javaClassName)),
      message_(std::move(message))
{}

JavaException JavaException::ClassNotFound(const std::string& className)
{
    return JavaException("java.lang.ClassNotFoundException", className);
}

JavaException JavaException::NoClassDefFound(const std::string& className)
{
    return JavaException("java.lang.NoClassDefFoundError", className);
}

JavaException JavaException::NoSuchMethod(const std::string& message)
{
    return JavaException("java.lang.NoSuchMethodError", message);
}

JavaException JavaException::IllegalState(const std::string& message)
{
    return JavaException("java.lang.IllegalStateException", message);
}

} // namespace Engine::Android
