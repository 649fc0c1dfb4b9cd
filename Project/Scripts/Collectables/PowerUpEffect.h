#pragma once

#include "Project/Scripts/Collectables/Collectable.h"

#include <string>

// Base of the power-up pickups: each starts one collected power-up on the runner.
class PowerUpEffect : public Collectable {
public:
    // 100 bonus points, the pooled ability `key` started on the runner, a vibration.
    void PlayPowerVfxEffect(const std::string& key);
};
