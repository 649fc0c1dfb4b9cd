/*
 * Makes the object's box collider a trigger at wake, then turns entries and exits of objects
 * tagged "Player" into the two events that other components subscribe to.
 */
#include "Project/Scripts/Core/TriggerCollider.h"

#include "Platform/Engine/BoxCollider.h"

void TriggerCollider::Awake()
{
    _collider.Reset(GetComponent<Engine::BoxCollider>());
    if (_collider) {
        _collider->SetIsTrigger(true);
    }
}

void TriggerCollider::OnTriggerEnter(Engine::Collider& other)
{
    if (other.CompareTag("Player")) {
        actions.Invoke();
    }
}

void TriggerCollider::OnTriggerExit(Engine::Collider& other)
{
    if (other.CompareTag("Player")) {
        onExit.Invoke();
    }
}
