#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// What one concrete component class answers to each type a lookup asks for: the offset of that part
// within the object, or that it has none. Learned from one dynamic_cast the first time a class meets
// a type, then read from an array, so lookups by type on the hot paths walk no class tree. Every
// class gets this for free: the class is found from the object itself, the asked type from a
// template.
class ComponentType {
public:
    static constexpr std::ptrdiff_t Unknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t None = PTRDIFF_MIN + 1;

    // The record of `component`'s concrete class, one per class for the whole process.
    static const ComponentType& Of(const Component& component);

    // A dense number per asked type, handed out on first use.
    template <typename T>
    static std::size_t Slot()
    {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    std::ptrdiff_t Offset(std::size_t slot) const { return slot < offsets_.size() ? offsets_[slot] : Unknown; }
    void Learn(std::size_t slot, std::ptrdiff_t offset) const;

private:
    static std::size_t NewSlot();

    mutable std::vector<std::ptrdiff_t> offsets_;
};

// `component` as a T, or null when it is none: the same answer as a dynamic_cast. Defined with
// Component.
template <typename T>
T* ComponentCast(Component* component);

} // namespace Engine
