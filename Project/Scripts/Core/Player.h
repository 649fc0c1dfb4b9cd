#pragma once

#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

class Character;

// The persistent run manager: loads the chosen character for each run, owns the run's statistics
// and decides every contact of the runner.
class Player : public Manager<Player> {
public:
    // The current run's statistics.
    ::Inventory& Inventory() { return _inventory; }
    void SetInventory(const ::Inventory& inventory) { _inventory = inventory; }
    // The runner's forward speed; 0 while no runner is loaded or it stands still.
    float Speed() const;

    // Stepped by the level load: a new run inventory and the current character loaded.
    Engine::Routine Initialize();
    void LoadCharacter();
    void UnloadCharacter();

private:
    ::Inventory _inventory;
    Engine::Ref<Character> _character;
};
