#include "Project/Scripts/Enemy/BossEnemy/ZhurikWeak.h"

void ZhurikWeak::OnEnable()
{
    BossEnemy::OnEnable();
    StartAttack();
}

void ZhurikWeak::Update() { RunForward(0.0f); }

// No attack animation, and the low band is the weak band's: its effect too, when a hit skipped it.
Engine::Routine ZhurikWeak::AttackRow()
{
    if (UpperBandOrEnd()) {
        co_return;
    }
    EnterWeakStage();
    ThrowWeaponsAndSpawnEnemies();
    _rowThrown = true;
}
