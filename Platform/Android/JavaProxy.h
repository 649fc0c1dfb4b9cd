#pragma once

#include "Platform/Android/JavaValue.h"

#include <string>

namespace Engine::Android {

// A program object standing in for a Java interface (named by its fully qualified name). The Java
// side calls Invoke with the method name and boxed arguments, possibly from one of its own threads,
// so implementations must be safe to call from any thread.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName);
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }

    // Dispatches one Java call; a method the proxy does not implement throws NoSuchMethodError.
    virtual JavaValue Invoke(const std::string& methodName, const JavaArgs& args);

private:
    const std::string interfaceName_;
};

} // namespace Engine::Android
