#include "Project/Scripts/Enemy/BossEnemy/ZhurikWeak.h"

void ZhurikWeak::OnEnable()
{
    BossEnemy::OnEnable();
    StartAttack();
}

void ZhurikWeak::Update() { RunForward(0.0f); }

// No attack animation, and the low band throws as the weak band does.
Engine::Routine ZhurikWeak::AttackRow()
{
    if (UpperBandOrEnd()) {
        co_return;
    }
    ThrowWeaponsAndSpawnEnemies();
    _rowThrown = true;
}
