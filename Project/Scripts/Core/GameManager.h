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
    void OnDestroy() override;
    bool TakesFrameSteps() const override { return false; }

private:
    std::uint64_t _lowMemory = 0;
    std::uint64_t _memoryUsageChanged = 0;
};
