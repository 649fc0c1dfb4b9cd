#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

// The daily-task screen (Game group, both bars), opened from the footer's task tab. It has no
// behaviour of its own: its content is scene data.
class DailyTask : public BaseScreen {
public:
    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
};
