#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"

// Logs the connectivity at start and at every change, until it goes.
class InterCheck : public Engine::Component {
protected:
    void Start() override;

private:
    // The connectivity event outlives this object: a listener left on it would log for a gone object.
    Engine::Subscription _changed;
};
