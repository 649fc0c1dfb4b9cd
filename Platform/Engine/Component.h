#pragma once

#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

namespace detail {
class ComponentList;
}

class GameObject;
class Transform;
class Collider;
class ControllerColliderHit;

// A behaviour attached to a scene object. The frame driver calls the virtual steps below; the
// life cycle is spelled out once, in World.h.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const
    {
        return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy() && !IsPendingDestroy();
    }
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // The record of this component's concrete class, for lookups by type.
    const ComponentType& Type() const
    {
        if (type_ == nullptr) {
            type_ = &ComponentType::Of(*this);
        }
        return *type_;
    }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The routine's first segment runs inside this call. A routine lives as long as its object stays
    // active and alive (disabling the component alone does not stop it).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

protected:
    friend class World;
    friend class GameObject;
    friend class detail::ComponentList;
    friend class Physics;
    friend class CharacterController;
    friend class Animator;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Answer true when this component takes the root motion; when none does, the animator applies
    // it itself.
    virtual bool OnAnimatorMove() { return false; }
    // An animation event of the animator on this object (RuntimeAnimatorController::AddEvent), by its
    // function name. Answer true when this component takes `function` (it has that method); every
    // active and enabled component on the object is asked, and the animator warns about an event
    // none takes.
    virtual bool OnAnimationEvent(const std::string& function)
    {
        (void)function;
        return false;
    }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnControllerColliderHit(ControllerColliderHit& hit) { (void)hit; }

    // Components that only hold data (Transform, colliders) take no part in the frame steps.
    virtual bool TakesFrameSteps() const { return true; }

private:
    GameObject* gameObject_ = nullptr;
    mutable const ComponentType* type_ = nullptr;
    std::uint32_t hierarchyOrder_ = 0; // place in hierarchy order at the last numbering
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
};

template <typename T>
T* ComponentCast(Component* component)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (component == nullptr) {
            return nullptr;
        }
        const ComponentType& type = component->Type();
        const std::size_t slot = ComponentType::Slot<std::remove_cv_t<T>>();
        std::ptrdiff_t offset = type.Offset(slot);
        if (offset == ComponentType::Unknown) {
            T* typed = dynamic_cast<T*>(component);
            offset = typed == nullptr ? ComponentType::None
                                      : reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(component);
            type.Learn(slot, offset);
        }
        if (offset == ComponentType::None) {
            return nullptr;
        }
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <typename T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const
{
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine
