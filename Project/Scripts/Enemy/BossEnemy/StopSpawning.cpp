#include "Project/Scripts/Enemy/BossEnemy/StopSpawning.h"

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"

namespace {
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
    }
}

void StopSpawning::OnTriggerExit(Engine::Collider& other)
{
    if (BossEnemy* boss = BossOf(other)) {
        boss->canThrow = true;
    }
}
