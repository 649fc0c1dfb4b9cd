#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Component.h"

// The witch's portal: it appears a fixed distance behind the runner and keeps pace with it,
// across origin resets too, until the runner dies.
class Portal : public Engine::Component {
public:
    // How far behind the runner it is placed.
    float distance = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetOrigin();
    Engine::Subscription _resetOriginSubscription;
};
