/*
 * Keeps back-action handlers in two shared containers: a map that finds a handler by id, and a
 * list that holds the calling order, newest first. Push and Pop change both together, so they must
 * stay in step. OnBackAction walks the list from the newest handler until one does not pass the
 * action on.
 */
#include "Core/Scripts/BackActionStacks.h"

#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"

#include "Platform/Engine/World.h"

#include <algorithm>
#include <utility>

namespace QVR {

std::map<std::string, std::shared_ptr<Handler>> BackActionStacks::handlers;
std::list<std::shared_ptr<Handler>> BackActionStacks::handlersStack;

namespace {

const bool resetRegistered = [] {
    Engine::World::AddResetHook([] {
        const auto ids = BackActionStacks::GetStackIds();
        for (const auto& id : ids) {
            BackActionStacks::Pop(id);
        }
    });
    return true;
}();

} // namespace

void BackActionStacks::Push(const std::string& id, std::function<void(Handler&)> callback)
{
    // Dropping the old entry keeps ids unique and moves a repeated id to the front: pushing A, B,
    // A leaves A, B.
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
    // This copy outlives the erased map entry, whose pointer the list removal still needs.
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
    // Callbacks may push or pop, so the loop runs over a copy that also keeps each handler alive.
    const std::vector<std::shared_ptr<Handler>> snapshot(handlersStack.begin(), handlersStack.end());
    for (const auto& handler : snapshot) {
        handler->Invoke();
        if (!handler->KeepAlive) {
            Pop(handler->Id);
        }
        if (!handler->PassForward) {
            return;
        }
    }
}

} // namespace QVR
