#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Object.h"

namespace Engine {
class ScrollRect;
}

// The credits screen (Game group, footer only): the list starts at its top on every entry and
// scrolls down on its own to its end, where it stays.
class Credits : public BaseScreen {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // Normalized units per second of scaled time.
    float scrollSpeed = 0.15f;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

protected:
    void Update() override;
};
