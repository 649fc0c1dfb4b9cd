/*
 * Keeps the back-key handlers in two containers that must agree: a map that finds a handler by id
 * and a list that holds the order of calls. Push and Pop change both together, and OnBackAction
 * walks the list from its newest entry until a handler keeps the press for itself.
 */
#include "Core/Scripts/BackActionStacks.h"

#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"

#include "Platform/Engine/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace QVR {

std::map<std::string, std::shared_ptr<Handler>> BackActionStacks::handlers;
std::list<std::shared_ptr<Handler>> BackActionStacks::handlersStack;

void BackActionStacks::ResetStatics()
{
    // GetStackIds returns a copy, so Pop can shrink the list during this loop.
    for (const auto& id : GetStackIds()) {
        Pop(id);
    }
}

void BackActionStacks::Push(const std::string& id, std::function<void(Handler&)> callback)
{
    // Without this the map entry would be overwritten while the old handler stayed in the list and
    // still got presses.
    Pop(id);
    auto handler = std::make_shared<Handler>(id, std::move(callback));
    handlers[id] = handler;
    handlersStack.push_front(std::move(handler));
}

void BackActionStacks::Push(const std::string& id, std::function<void()> action)
{
    Push(id, std::function<void(Handler&)>([action = std::move(action)](Handler&) {
             if (action) {
                 action();
             }
         }));
}

void BackActionStacks::Pop(const std::string& id)
{
    const auto it = handlers.find(id);
    if (it == handlers.end()) {
        return;
    }
    // Holds the handler past the erase, which invalidates the iterator; the list then removes it
    // by pointer.
    const auto handler = it->second;
    handlers.erase(it);
    handlersStack.remove(handler);
}

std::vector<std::string> BackActionStacks::GetStackIds()
{
    std::vector<std::string> ids;
    ids.reserve(handlersStack.size());
    for (const auto& handler : handlersStack) {
        ids.push_back(handler->Id);
    }
    return ids;
}

void BackActionStacks::OnBackAction()
{
    if (Core::Modules::ProxyAnalytics_Core::IsDialogBoxShowing) {
        return;
    }
    // Callbacks may push or pop while this runs. The copy keeps the iteration valid and the
    // handlers alive; one pushed now waits for the next press.
    const std::vector<std::shared_ptr<Handler>> snapshot(handlersStack.begin(), handlersStack.end());
    for (const auto& handler : snapshot) {
        try {
            handler->Invoke();
        } catch (...) {
            // A failing handler would fail every later press too: it goes, and the frame goes on.
            Engine::Debug::LogError("BackActionStacks: the handler \"" + handler->Id +
                                    "\" failed and was removed from the stack");
            Engine::Debug::LogException(std::current_exception());
            Pop(handler->Id);
            return;
        }
        if (!handler->KeepAlive) {
            Pop(handler->Id);
        }
        // With C, B and A from newest to oldest, and PassForward set just on C, the press reaches
        // C and B but not A.
        if (!handler->PassForward) {
            return;
        }
    }
}

} // namespace QVR
