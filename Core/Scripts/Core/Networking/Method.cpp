#include "Core/Scripts/Core/Networking/Method.h"

namespace QVR::Core::Networking {

const char* ToString(Method method)
{
    switch (method) {
    case Method::HEAD: return "HEAD";
    case Method::GET: return "GET";
    case Method::POST: return "POST";
    case Method::DELETE: return "DELETE";
    }
    return "";
}

} // namespace QVR::Core::Networking
