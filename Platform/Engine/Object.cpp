#include "Platform/Engine/Object.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/WorldState.h"

#include <vector>

namespace Engine {

// Slots are never given back to the system, only reused with a new generation, so a stale handle can
// always be told apart. Slot 0 stays empty: a default handle refers to nothing.
// Both tables outlive every object: objects still held at process exit go in the static
// destruction after them, so the tables are never destroyed.
std::vector<Object::Slot>& Object::Slots()
{
    static auto* slots = [] {
        auto* table = new std::vector<Slot>(1);
        slotTable_ = table->data();
        slotCount_ = table->size();
        return table;
    }();
    return *slots;
}

namespace {

std::vector<std::uint32_t>& FreeSlots()
{
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}

} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name))
{
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.push_back(Slot{});
        slotTable_ = slots.data();
        slotCount_ = slots.size();
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
    instanceId_ = detail::Contents().nextInstanceId++;
}

Object::~Object()
{
    auto& slot = Slots()[slot_];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(slot_);
}

void Object::Destroy(Object* object)
{
    if (object == nullptr || object->pendingDestroy_) {
        return;
    }
    object->pendingDestroy_ = true;
    detail::Contents().pendingDestroy.emplace_back(object);
}

void Object::DestroyImmediate(Object* object)
{
    if (object == nullptr) {
        return;
    }
    World::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object)
{
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            go = &component->gameObject();
        }
    }
    if (go == nullptr) {
        return;
    }
    if (go->transform().parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    World::RemoveRoot(*go);
    World::AddRoot(*go, Scene::KeptHandle);
}

} // namespace Engine
