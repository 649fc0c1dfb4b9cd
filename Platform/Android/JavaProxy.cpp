/*
 * Keeps the interface name and gives the default answer to a callback, an exception naming the
 * method. The "?" fills the result type, which Invoke is not told.
 */
#include "Platform/Android/JavaProxy.h"

#include "Platform/Android/JavaException.h"

#include <utility>

namespace Engine::Android {

JavaProxy::JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

JavaValue JavaProxy::Invoke(const std::string& methodName, const JavaArgs& args)
{
    throw JavaException::NoSuchMethod("no proxy method with name='" + methodName + "' signature='" +
                                      MethodSignature(args, "?") + "' in interface " + interfaceName_);
}

} // namespace Engine::Android
