#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class BoxCollider;
class Collider;
} // namespace Engine

// A box volume that turns the runner's entry and exit into events, which level designers bind to
// operations in scene data. Objects with any other tag pass through unnoticed.
class TriggerCollider : public Engine::Component {
public:
    // Raised when the runner enters.
    Engine::Event<> actions;
    // Raised when the runner leaves.
    Engine::Event<> onExit;

protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::BoxCollider> _collider;
};
