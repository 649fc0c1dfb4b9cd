#pragma once

#include "Platform/Android/FakeJavaClass.h"
#include "Platform/Android/JavaCall.h"
#include "Platform/Android/JavaValue.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Android {

class JavaClass;
class JavaObject;
class JavaProxy;

// The Java side of the bridge, as far as this headless build has one. By default no Java class
// exists: every class handle fails with ClassNotFoundException, as on a device without the maker's
// libraries. Tests install scripted classes, read back every call that crossed, and deliver proxy
// callbacks (from any thread). Safe to use from any thread; World::Reset empties it.
class JavaRuntime {
public:
    // Installs (or replaces) the script of one class and returns it for chaining; the reference holds
    // until the class is replaced, uninstalled or the runtime reset.
    static FakeJavaClass& Install(const std::string& className);
    // The class is gone: new handles fail to load it and existing handles fail their calls.
    static void Uninstall(const std::string& className);
    static bool IsInstalled(const std::string& className);

    // A Java object as the Java side would hand one out (from a script's result); no constructor runs.
    static std::shared_ptr<JavaObject> CreateObject(const std::string& className);

    // The Java side calls `method` on a program proxy, on the current thread. Recorded as a callback;
    // whatever the proxy answers or throws comes back to the caller.
    static JavaValue Callback(const std::shared_ptr<JavaProxy>& proxy, const std::string& method, JavaArgs args = {});

    // Every call that reached an installed class, and every callback, in order.
    static std::vector<JavaCall> Calls();
    static std::vector<JavaCall> CallsTo(const std::string& target, const std::string& method);
    static int CallCount(const std::string& target, const std::string& method);
    // Attempts to obtain a class handle (found or not), and explicit handle releases.
    static int ClassLookups(const std::string& className);
    static int Releases(const std::string& className);

    // No classes, no records.
    static void Reset();

private:
    friend class JavaClass;
    friend class JavaObject;

    // Counted as a lookup; throws ClassNotFoundException when absent.
    static std::shared_ptr<FakeJavaClass> Load(const std::string& className);
    // For a handle already made; throws NoClassDefFoundError when the class was uninstalled.
    static std::shared_ptr<FakeJavaClass> Resolve(const std::string& className);
    static void Record(JavaCall::Kind kind, const std::string& target, const std::string& method, const JavaArgs& args);
    static void RecordRelease(const std::string& className);
};

} // namespace Engine::Android
