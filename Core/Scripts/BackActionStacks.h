#pragma once

#include "Core/Scripts/Handler.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QVR {

// The back-key handlers by id, newest first. The host forwards every press of the device back key
// here. Main thread only.
class BackActionStacks {
public:
    // Replaces a handler with the same id; the new one becomes the newest.
    static void Push(const std::string& id, std::function<void(Handler&)> callback);
    static void Push(const std::string& id, std::function<void()> action);
    static void Pop(const std::string& id);
    static std::vector<std::string> GetStackIds();

    // Offers the press to the handlers, newest first, over a snapshot of the stack.
    static void OnBackAction();
    static void ResetStatics();

private:
    static std::map<std::string, std::shared_ptr<Handler>> handlers;
    static std::list<std::shared_ptr<Handler>> handlersStack;
};

} // namespace QVR
