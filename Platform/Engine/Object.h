#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// Base of everything the engine owns and may destroy: scene objects, components, data assets.
// Each object holds a slot in one table; the slot's generation moves on when the object dies, which
// is what lets a Ref tell a live object from a destroyed one.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t GetInstanceID() const { return instanceId_; }

    // True between Destroy and the end of the frame, when the object really goes.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    // Deferred to the end of the current frame; the object reads live until then.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Keeps a scene object (or a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* object);

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // Whether the object behind (slot, generation) still exists. Inline: every handle asks it.
    static bool IsLive(std::uint32_t slot, std::uint32_t generation)
    {
        return slot != 0 && slot < slotCount_ && slotTable_[slot].generation == generation &&
               slotTable_[slot].object != nullptr;
    }

private:
    friend class World;

    struct Slot {
        const Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    // Where the slot table's entries are now, for IsLive; set again whenever the table grows.
    static inline const Slot* slotTable_ = nullptr;
    static inline std::size_t slotCount_ = 0;

    std::string name_;
    std::uint64_t instanceId_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool pendingDestroy_ = false;
};

// A live-checked handle: reads empty once its object is destroyed. Main thread only.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
    {
        Reset(other.get());
    }

    void Reset(T* object = nullptr)
    {
        ptr_ = object;
        if (object != nullptr) {
            const Object* base = object;
            slot_ = base->slot();
            generation_ = base->generation();
        } else {
            slot_ = 0;
            generation_ = 0;
        }
    }

    T* get() const { return (ptr_ != nullptr && Object::IsLive(slot_, generation_)) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <typename T>
bool IsAlive(const Ref<T>& ref)
{
    return static_cast<bool>(ref);
}

} // namespace Engine
