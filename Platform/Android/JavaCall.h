#pragma once

#include "Platform/Android/JavaValue.h"

#include <string>
#include <thread>

namespace Engine::Android {

// One call that crossed the bridge, as the stand-in recorded it.
struct JavaCall {
    enum class Kind {
        Static,    // program -> static Java method
        Construct, // program -> new Java object ("<init>")
        Instance,  // program -> method of a Java object
        Callback,  // Java side -> method of a program proxy
    };

    Kind kind = Kind::Static;
    std::string target; // the Java class, or the proxy's interface for callbacks
    std::string method;
    JavaArgs args;
    std::thread::id thread;
};

} // namespace Engine::Android
