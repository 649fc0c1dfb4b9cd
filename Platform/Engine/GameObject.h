#pragma once

#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/Object.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class Transform;
class Scene;

// A scene object: a name, a tag, its own active flag and the active flag it has in the hierarchy,
// a transform and an ordered list of components. The world owns it; destroy it through Object::Destroy.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Made in the active scene (or under `parent`), active. During a scene or template build the
    // wake of its components waits until the build ends.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    void SetName(std::string name) override;

    Transform& transform() const { return *transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene the object's root belongs to; objects kept across loads belong to the kept scene.
    Scene scene() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (IsDetached(c.get())) {
                continue;
            }
            if (T* typed = ComponentCast<T>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (IsDetached(c.get())) {
                continue;
            }
            if (T* typed = ComponentCast<T>(c.get())) {
                out.push_back(typed);
            }
        }
        return out;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active objects only, like a device would see them.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;
    static bool IsDetached(const Component* component);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool woken_ = false; // wake ran for the object (it was active in the hierarchy once)
    int sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace Engine

namespace Engine {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (int i = 0; i < ChildCount(); ++i) {
        if (T* found = ChildAt(i)->template GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    for (T* own : GetComponents<T>()) {
        out.push_back(own);
    }
    for (int i = 0; i < ChildCount(); ++i) {
        for (T* found : ChildAt(i)->template GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const
{
    for (const GameObject* go = this; go != nullptr; go = go->ParentObject()) {
        if (T* found = go->template GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine
