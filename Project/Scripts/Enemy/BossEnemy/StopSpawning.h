#pragma once

#include "Platform/Engine/Component.h"

namespace Engine {
class Collider;
}

// A volume of a boss track in which the boss throws nothing: a boss entering it stops its rows,
// leaving it resumes them.
class StopSpawning : public Engine::Component {
protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};
