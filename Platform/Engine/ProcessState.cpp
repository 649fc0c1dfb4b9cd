/*
 * Turns a graph of layers into one flat reset order and walks it on demand. Use collects the
 * layers reachable from the top, then repeatedly takes out one that no remaining layer sits on.
 * The result replaces the list behind ResetOrder, which Reset and Order both read, so the names
 * reported match the order run. The list stores plain pointers, so a layer must outlive every
 * later call to either.
 */
#include "Platform/Engine/ProcessState.h"

#include "Platform/Engine/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

using Layer = ProcessState::Layer;

std::vector<const Layer*>& ResetOrder()
{
    // Starts with the platform layer alone, so Reset has work to do even before Use is called.
    static std::vector<const Layer*> order{&PlatformState()};
    return order;
}

bool Contains(const std::vector<const Layer*>& layers, const Layer* layer)
{
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// Every layer reachable from the top, in the order they are first named.
std::vector<const Layer*> Reachable(const Layer& top)
{
    std::vector<const Layer*> found{&top};
    // Indexing stays valid while push_back grows the vector; iterators would not. The Contains
    // check also ends the walk when layers form a ring.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const Layer* below : found[i]->sitsOn) {
            if (!Contains(found, below)) {
                found.push_back(below);
            }
        }
    }
    return found;
}

bool SatOnByAnyOf(const Layer* layer, const std::vector<const Layer*>& layers)
{
    return std::any_of(layers.begin(), layers.end(),
                       [layer](const Layer* above) { return Contains(above->sitsOn, layer); });
}

} // namespace

void ProcessState::Use(const Layer& top)
{
    std::vector<const Layer*> waiting = Reachable(top);
    std::vector<const Layer*> order;
    while (!waiting.empty()) {
        // If A sits on B and C, and C sits on B, waiting starts as A, B, C. A goes first, B is
        // still held by C, so C goes next and B last.
        const auto free = std::find_if(waiting.begin(), waiting.end(),
                                       [&waiting](const Layer* layer) { return !SatOnByAnyOf(layer, waiting); });
        // Returning here leaves the previous order in force, since the new one is stored only once
        // complete.
        if (free == waiting.end()) {
            Debug::LogError(std::string("ProcessState: the layers under ") + top.name + " sit on each other in a ring");
            return;
        }
        order.push_back(*free);
        waiting.erase(free);
    }
    ResetOrder() = std::move(order);
}

void ProcessState::Reset()
{
    for (const Layer* layer : ResetOrder()) {
        for (const Entry& entry : layer->entries) {
            try {
                entry.reset();
            } catch (...) {
                Debug::unityLogger().LogException(ExceptionText(std::current_exception()) + " (in reset of " +
                                                  layer->name + ": " + entry.name + ")");
            }
        }
    }
}

std::vector<std::string> ProcessState::Order()
{
    std::vector<std::string> names;
    for (const Layer* layer : ResetOrder()) {
        for (const Entry& entry : layer->entries) {
            names.push_back(std::string(layer->name) + ": " + entry.name);
        }
    }
    return names;
}

} // namespace Engine
