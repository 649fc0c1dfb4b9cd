#pragma once

#include "Platform/Engine/Component.h"

#include <cstdint>

namespace Engine {

namespace detail {

// A list of components kept by the world as objects come and go, in place of a search. The world
// tells every list of each component that enters or leaves the active hierarchy.
class ComponentList {
public:
    ComponentList();
    virtual ~ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    // The world's side: components that joined or left the active hierarchy, a reset world.
    static void Entered(Component& component);
    static void Left(Component& component);
    static void EnteredAll(GameObject& go);
    static void LeftAll(GameObject& go);
    static void ClearAll();

    virtual void Enter(Component& component) = 0;
    virtual void Leave(Component& component) = 0;
    virtual void Clear() = 0;

private:
    static void ForEachOn(GameObject& go, void (*step)(Component&));

protected:
    // Fills the list with a search, once, when it is first asked for.
    void Fill();
    // The world's numbering of components in hierarchy order, up to date.
    static void NumberComponents();
    static std::uint32_t OrderOf(const Component& component) { return component.hierarchyOrder_; }
    static std::uint64_t NumberingEpoch();
};

} // namespace detail

} // namespace Engine
