#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <vector>

namespace Engine {
class Collider;
}
class BossEnemy;

// A volume of a boss track in which the boss throws nothing: a boss entering it stops its rows,
// leaving it resumes them.
class StopSpawning : public Engine::Component {
protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // A volume switched off with its track piece sends no exit: the bosses inside throw again.
    void OnDisable() override;

private:
    std::vector<Engine::Ref<BossEnemy>> _held;
};
