/*
 * Holds back the throwing of a boss while it is inside the trigger volume. Entering clears
 * canThrow and records the boss in _held; leaving, or disabling the volume, sets it again.
 */
#include "Project/Scripts/Enemy/BossEnemy/StopSpawning.h"

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"

#include <vector>

namespace {
// Null for anything not tagged BossEnemy, and also when the tagged object has no such component,
// so both handlers then do nothing.
BossEnemy* BossOf(Engine::Collider& other)
{
    if (!other.CompareTag("BossEnemy")) {
        return nullptr;
    }
    return other.gameObject().GetComponent<BossEnemy>();
}
} // namespace

void StopSpawning::Awake()
{
    if (auto* box = GetComponent<Engine::BoxCollider>()) {
        box->SetIsTrigger(true);
    }
}

void StopSpawning::OnTriggerEnter(Engine::Collider& other)
{
    if (BossEnemy* boss = BossOf(other)) {
        boss->canThrow = false;
        _held.emplace_back(boss);
    }
}

void StopSpawning::OnTriggerExit(Engine::Collider& other)
{
    if (BossEnemy* boss = BossOf(other)) {
        boss->canThrow = true;
        // Entries whose boss no longer exists are dropped here too.
        std::erase_if(_held, [boss](const Engine::Ref<BossEnemy>& held) { return !held || held.get() == boss; });
    }
}

void StopSpawning::OnDisable()
{
    for (const Engine::Ref<BossEnemy>& held : _held) {
        if (BossEnemy* boss = held.get()) {
            boss->canThrow = true;
        }
    }
    _held.clear();
}
