#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"

class Player;

// Keeps its object at its distance behind the runner across origin resets while the object is
// shown; at the first reset that finds it hidden it lets go.
class OriginFollower : public Engine::Component {
public:
    // Listens to `player` from now on, in place of any runner followed before.
    void Follow(Player& player);

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    void OnResetOrigin();

    Engine::Subscription _resetOriginSubscription;
};
