#pragma once

#include "Project/Scripts/Enemy/Enemy.h"

// An enemy that arms the runner's dash and punch attacks from trigger volumes in the level data;
// each arming happens once until the enemy is reset.
class PlayerTriggerModes : public Enemy {
public:
    // The runner's next switch into this enemy's lane starts the dash attack.
    void EnableDashMode();
    void EnablePunchMode();
    void DisableDashPunchMode();

    void ResetEnemy() override;

protected:
    bool _isDashModeTriggered = false;
    bool _isPunchModeTriggered = false;
};
