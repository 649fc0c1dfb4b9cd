/*
 * Entering and leaving each take one frame and do nothing else.
 */
#include "Project/Scripts/UI/DailyTask.h"

Engine::Routine DailyTask::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    co_await Engine::NextFrame{};
}

Engine::Routine DailyTask::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_await Engine::NextFrame{};
}
