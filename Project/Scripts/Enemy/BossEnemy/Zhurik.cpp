/*
 * Starts the attack on every enable and runs with no extra speed.
 */
#include "Project/Scripts/Enemy/BossEnemy/Zhurik.h"

void Zhurik::OnEnable()
{
    BossEnemy::OnEnable();
    StartAttack();
}

void Zhurik::Update() { RunForward(0.0f); }
