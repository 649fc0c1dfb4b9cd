#include "Project/Scripts/Core/BaseScreen.h"

#include "Project/Scripts/UI/Gameplay.h"

void BaseScreen::Initialize()
{
    if (auto* gameplay = dynamic_cast<::Gameplay*>(this)) {
        _gameplay.Reset(gameplay);
    }
}

Engine::Routine BaseScreen::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    co_return;
}

Engine::Routine BaseScreen::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_return;
}
