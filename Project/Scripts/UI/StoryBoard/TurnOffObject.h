#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <string>

// On a comic page, called by the page's animation: takes the transition overlay away once the page
// covers the screen.
class TurnOffObject : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> animTransition;

    void TurnOfTransition();

protected:
    bool OnAnimationEvent(const std::string& function) override;
};
