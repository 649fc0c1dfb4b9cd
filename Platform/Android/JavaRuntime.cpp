/*
 * Keeps the scripted Java side in one process-wide state: class scripts, the call log and counters
 * per class. A caller fetches a script with Load or Resolve, logs the call with Record, and runs
 * the handler after the lock is released. Readers copy their answers out under the same lock. The
 * mutex is not recursive, so a method must not call another locking one while it holds it.
 */
#include "Platform/Android/JavaRuntime.h"

#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaObject.h"
#include "Platform/Android/JavaProxy.h"

#include <map>
#include <mutex>

namespace Engine::Android {

namespace {

// The counters are kept apart from the scripts, so they outlast Uninstall and also cover names
// that were never installed.
struct RuntimeState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<FakeJavaClass>> classes;
    std::vector<JavaCall> calls;
    std::map<std::string, int> lookups;
    std::map<std::string, int> releases;
};

// Built on first use, so it is ready even for calls made during static initialisation; the
// language makes that first construction thread-safe.
RuntimeState& Java()
{
    static RuntimeState state;
    return state;
}

} // namespace

FakeJavaClass& JavaRuntime::Install(const std::string& className)
{
    auto script = std::make_shared<FakeJavaClass>(className);
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    // Replacing drops only the map's reference; a call already running keeps the old script
    // through its own shared pointer.
    state.classes[className] = script;
    return *script;
}

void JavaRuntime::Uninstall(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    state.classes.erase(className);
}

bool JavaRuntime::IsInstalled(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    return state.classes.count(className) != 0;
}

std::shared_ptr<JavaObject> JavaRuntime::CreateObject(const std::string& className)
{
    // The constructor is private and open to this friend class, which std::make_shared is not.
    return std::shared_ptr<JavaObject>(new JavaObject(className));
}

JavaValue JavaRuntime::Callback(const std::shared_ptr<JavaProxy>& proxy, const std::string& method, JavaArgs args)
{
    if (!proxy) {
        throw JavaException("java.lang.NullPointerException", "callback '" + method + "' on a null proxy");
    }
    // Logged before Invoke, so a proxy that throws still leaves a record; no lock is held while it
    // runs.
    Record(JavaCall::Kind::Callback, proxy->InterfaceName(), method, args);
    return proxy->Invoke(method, args);
}

std::vector<JavaCall> JavaRuntime::Calls()
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    return state.calls;
}

std::vector<JavaCall> JavaRuntime::CallsTo(const std::string& target, const std::string& method)
{
    std::vector<JavaCall> out;
    // Calls() returns a copy, so moving entries out of it leaves the log whole.
    for (auto& call : Calls()) {
        if (call.target == target && call.method == method) {
            out.push_back(std::move(call));
        }
    }
    return out;
}

int JavaRuntime::CallCount(const std::string& target, const std::string& method)
{
    return static_cast<int>(CallsTo(target, method).size());
}

int JavaRuntime::ClassLookups(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    const auto it = state.lookups.find(className);
    return it == state.lookups.end() ? 0 : it->second;
}

int JavaRuntime::Releases(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    const auto it = state.releases.find(className);
    return it == state.releases.end() ? 0 : it->second;
}

void JavaRuntime::Reset()
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    state.classes.clear();
    state.calls.clear();
    state.lookups.clear();
    state.releases.clear();
}

std::shared_ptr<FakeJavaClass> JavaRuntime::Load(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    // Counted before the search, so two failed loads of a class give a count of 2.
    state.lookups[className] += 1;
    const auto it = state.classes.find(className);
    if (it == state.classes.end()) {
        throw JavaException::ClassNotFound(className);
    }
    return it->second;
}

std::shared_ptr<FakeJavaClass> JavaRuntime::Resolve(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    const auto it = state.classes.find(className);
    if (it == state.classes.end()) {
        throw JavaException::NoClassDefFound(className);
    }
    return it->second;
}

void JavaRuntime::Record(JavaCall::Kind kind, const std::string& target, const std::string& method,
                         const JavaArgs& args)
{
    // Built before locking, so copying the arguments does not lengthen the time the lock is held.
    JavaCall call{kind, target, method, args, std::this_thread::get_id()};
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    state.calls.push_back(std::move(call));
}

void JavaRuntime::RecordRelease(const std::string& className)
{
    auto& state = Java();
    std::lock_guard lock(state.mutex);
    state.releases[className] += 1;
}

} // namespace Engine::Android
