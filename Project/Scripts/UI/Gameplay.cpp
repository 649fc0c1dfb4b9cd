#include "Project/Scripts/UI/Gameplay.h"

Engine::Routine Gameplay::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    _canvasAlpha = 1.0f;
    co_return;
}
