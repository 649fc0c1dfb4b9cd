#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Event.h"

#include <cstdint>

// The first object of the home scene: the persistent root of the game's debug and check objects
// (its children, switched on when it wakes). It fixes the frame rate and logs the device's memory
// warnings. A copy brought by a later load of the home scene removes itself with its children.
class GameManager : public Manager<GameManager> {
public:
    // Ends the application (bound to a UI control).
    void Quit();

protected:
    void Awake() override;
    bool TakesFrameSteps() const override { return false; }

private:
    Engine::Subscription _lowMemory;
    Engine::Subscription _memoryUsageChanged;
};
