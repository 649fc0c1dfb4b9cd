/*
 * Defines the request kinds that QVWebRequest chooses between when it builds a request.
 */
#pragma once

namespace QVR::Core::Networking {

enum class Method { HEAD = 0, GET = 1, POST = 2, DELETE = 3 };

const char* ToString(Method method);

} // namespace QVR::Core::Networking
