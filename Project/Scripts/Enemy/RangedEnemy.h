#pragma once

#include "Project/Scripts/Enemy/PlayerTriggerModes.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Transform.h"

// A fighter that throws a weapon down its lane when its volume is entered. Met by the runner it acts
// as a melee enemy, except that after killing the runner it resets itself.
class RangedEnemy : public PlayerTriggerModes {
public:
    // Where the weapon appears.
    Engine::Ref<Engine::Transform> spawnPoint;
    // The weapon's template; its copies are pooled under the template's name.
    Engine::Prefab weaponPrefab;

    // Seconds from the attack to the weapon's release.
    static constexpr float ThrowDelay = 0.2f;

    void OnAttack() override;

protected:
    void onCollisionStart(Engine::Collider& other) override;

private:
    Engine::Routine ThrowWeapon();
};
