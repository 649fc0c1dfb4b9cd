#include "Core/Scripts/Core/Networking/Method.h"

#include "Platform/Engine/TextForm.h"

namespace QVR::Core::Networking {

namespace {
constexpr auto MethodNames = Engine::NamesOf<Method>(
    {{Method::HEAD, "HEAD"}, {Method::GET, "GET"}, {Method::POST, "POST"}, {Method::DELETE, "DELETE"}});
} // namespace

const char* ToString(Method method) { return Engine::TextForm::Enum(MethodNames, method, ""); }

} // namespace QVR::Core::Networking
