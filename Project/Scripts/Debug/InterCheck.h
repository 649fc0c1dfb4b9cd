#pragma once

#include "Platform/Engine/Component.h"

#include <cstdint>

// Logs the connectivity at start and at every change, until it goes.
class InterCheck : public Engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t _changed = 0;
};
