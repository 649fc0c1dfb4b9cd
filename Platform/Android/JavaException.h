#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Android {

// A Java throwable crossing the bridge: its Java class name and message. what() reads
// "<java class>: <message>", the way the device log prints it.
class JavaException : public std::runtime_error {
public:
    JavaException(std::string javaClassName, std::string message);

    const std::string& JavaClassName() const { return javaClassName_; }
    const std::string& Message() const { return message_; }

    static JavaException ClassNotFound(const std::string& className);
    static JavaException NoClassDefFound(const std::string& className);
    static JavaException NoSuchMethod(const std::string& message);
    static JavaException IllegalState(const std::string& message);

private:
    std::string javaClassName_;
    std::string message_;
};

} // namespace Engine::Android
