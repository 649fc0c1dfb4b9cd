#pragma once

#include "Platform/Engine/Object.h"

#include <string>

class BossEnemy;

namespace App {

class Account;

// The boss phase as the account tells it: the boss and its bands when it appears, the intro
// camera, each band it enters, each hit with the health left, and its end (defeated, or run away),
// and the witch chase's start and end.
class BossWatch {
public:
    explicit BossWatch(Account& account) : account_(account) {}

    // Call after every frame.
    void Poll();

private:
    void Appear();
    void Follow(const BossEnemy& boss);

    Account& account_;
    bool phase_ = false;
    bool witch_ = false;
    Engine::Ref<BossEnemy> boss_;
    bool intro_ = false;
    int band_ = 0;
    float health_ = 0.0f;
    bool over_ = false;
    bool runningAway_ = false;
    bool raged_ = false;
};

} // namespace App
