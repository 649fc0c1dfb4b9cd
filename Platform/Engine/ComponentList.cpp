/*
 * Keeps the registered component lists in step with the active hierarchy and numbers components in
 * visiting order. A list registers itself on construction, and joins and departures are then
 * passed to every registered list. Numbering is shared by all lists and is redone when the
 * hierarchy epoch has moved on.
 */
#include "Platform/Engine/ComponentList.h"

#include "Platform/Engine/World.h"

namespace Engine::detail {

namespace {

// Never destroyed, like the lists themselves.
std::vector<ComponentList*>& Lists()
{
    static auto* lists = new std::vector<ComponentList*>();
    return *lists;
}

std::uint64_t numberedEpoch = 0; // the hierarchy epoch of the last numbering

} // namespace

ComponentList::ComponentList() { Lists().push_back(this); }

void ComponentList::Fill()
{
    // The visitor is a plain function that captures nothing, so the list travels through the void
    // pointer.
    World::VisitComponents(
        false,
        [](Component& c, void* list) {
            static_cast<ComponentList*>(list)->Enter(c);
            return false;
        },
        this);
}

void ComponentList::Entered(Component& component)
{
    for (ComponentList* list : Lists()) {
        list->Enter(component);
    }
}

void ComponentList::Left(Component& component)
{
    for (ComponentList* list : Lists()) {
        list->Leave(component);
    }
}

void ComponentList::EnteredAll(GameObject& go) { ForEachOn(go, &Entered); }

void ComponentList::LeftAll(GameObject& go) { ForEachOn(go, &Left); }

void ComponentList::ForEachOn(GameObject& go, void (*step)(Component&))
{
    // With no lists registered, the walk over the object's components is skipped.
    if (Lists().empty()) {
        return;
    }
    for (const auto& c : go.components()) {
        // Empty slots and components with no object are passed over.
        if (c != nullptr && c->gameObject_ != nullptr) {
            step(*c);
        }
    }
}

void ComponentList::ClearAll()
{
    for (ComponentList* list : Lists()) {
        list->Clear();
    }
}

std::uint64_t ComponentList::NumberingEpoch() { return World::HierarchyEpoch(); }

void ComponentList::NumberComponents()
{
    // An unchanged epoch means the stored order still holds, so repeated calls cost one
    // comparison.
    if (numberedEpoch == World::HierarchyEpoch()) {
        return;
    }
    std::uint32_t next = 0;
    World::VisitComponents(
        true,
        [](Component& c, void* counter) {
            c.hierarchyOrder_ = (*static_cast<std::uint32_t*>(counter))++;
            return false;
        },
        &next);
    numberedEpoch = World::HierarchyEpoch();
}

} // namespace Engine::detail
