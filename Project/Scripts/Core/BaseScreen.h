#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

class Gameplay;

// Base of the full screens. Every screen class has one static property here, named after the
// class, holding its one instance once Initialize has run on it. So far the registry knows the
// screens that exist: the in-run HUD.
class BaseScreen : public Engine::Component {
public:
    static ::Gameplay* Gameplay() { return _gameplay.get(); }

    // Stores this screen in its class's property; an object of any other class is ignored.
    void Initialize();

    // Run to their end by the screen switch when the screen becomes current or stops being it;
    // `previous` and `next` may be null.
    virtual Engine::Routine EnterAsync(BaseScreen* previous);
    virtual Engine::Routine ExitAsync(BaseScreen* next);
    // The back key while the screen is current.
    virtual void OnBack() {}

private:
    static inline Engine::Ref<::Gameplay> _gameplay;
};
