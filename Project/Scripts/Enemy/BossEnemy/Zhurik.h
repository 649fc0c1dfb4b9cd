#pragma once

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

// The standard boss: it runs at the runner's speed and plays the standard attack routine.
class Zhurik : public BossEnemy {
protected:
    void OnEnable() override;
    void Update() override;
};
