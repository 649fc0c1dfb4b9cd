/*
 * Creates game objects, attaches components and looks objects up by name or tag. The shared world
 * contents own the objects, and each object owns its components, starting with its Transform.
 * Create and Attach both check buildDepth: during a build, new objects are recorded in buildRoots
 * and attached components are not woken here.
 */
#include "Platform/Engine/GameObject.h"

#include "Platform/Engine/ComponentList.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/WorldState.h"

namespace Engine {

using namespace detail;

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    auto& state = Contents();
    // Taken before the push, so size() is the slot the object is about to get: with three objects
    // present, it is 3.
    state.objectIndex[&go] = state.objects.size();
    state.objects.push_back(std::move(owned));

    auto transform = std::make_unique<Transform>();
    // ChildCount, ParentObject and scene use transform_ without a null check, so it must be set
    // before the object is handed out.
    go.transform_ = transform.get();
    transform->gameObject_ = &go;
    transform->awoken_ = true;
    go.components_.push_back(std::move(transform));

    World::AddRoot(go, state.activeScene);
    go.activeInHierarchy_ = true;
    ComponentList::EnteredAll(go);
    if (state.buildDepth > 0) {
        state.buildRoots.emplace_back(&go);
    }
    // Every object starts as a root of the active scene and moves under its parent only here,
    // after it has been registered.
    if (parent != nullptr) {
        go.transform_->SetParent(parent, false);
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    // The owner is set and the component stored before it is announced or woken, so it can already
    // reach its object. Moving the pointer leaves the component in place, so `c` stays valid.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    World::HierarchyChanged();
    if (activeInHierarchy_) {
        ComponentList::Entered(c);
    }
    if (c.TakesFrameSteps()) {
        Contents().frameComponents.push_back(&c);
    }
    if (Contents().buildDepth == 0 && activeInHierarchy_) {
        World::WakeComponent(c);
    }
}

bool GameObject::IsDetached(const Component* component)
{
    return component == nullptr || component->gameObject_ == nullptr;
}

void GameObject::SetName(std::string name)
{
    Object::SetName(std::move(name));
    World::HierarchyChanged();
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildAt(int index) const { return &transform_->GetChild(index).gameObject(); }

GameObject* GameObject::ParentObject() const
{
    Transform* parent = transform_->parent();
    return parent != nullptr ? &parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool active)
{
    // Compares the object's own flag, not activeInHierarchy_, so a change under an inactive parent
    // is still stored.
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    World::RecomputeActive(*this);
}

Scene GameObject::scene() const
{
    // The root's handle decides, so a child's own sceneHandle_ is never consulted.
    const GameObject* root = &transform_->root().gameObject();
    return Scene(root->sceneHandle_);
}

GameObject* GameObject::Find(const std::string& name)
{
    // Returns the first exact match in the order the world lists objects, or null if there is
    // none.
    for (GameObject* go : World::AllGameObjects(false)) {
        if (go->name() == name) {
            return go;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    for (GameObject* go : World::AllGameObjects(false)) {
        if (go->tag_ == tag) {
            return go;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> out;
    for (GameObject* go : World::AllGameObjects(false)) {
        if (go->tag_ == tag) {
            out.push_back(go);
        }
    }
    return out;
}

} // namespace Engine
