/*
 * Places a boss ahead of the runner, takes its hits and keeps its pose when the origin resets.
 * Enemy::Awake ends by calling the virtual Init, which here replaces the lane snap and records the
 * full health that PrepareFight later restores. OnDamaged updates the HUD bar, passes the damage
 * to the base class and flashes the hit effect.
 */
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

void BossEnemy::Init()
{
    if (::Gameplay* hud = BaseScreen::Gameplay(); hud != nullptr && health > 0.0f) {
        hud->OnBossHealthDecrease(1.0f);
    }
    _obstacleIndex = 0;
    _maxHealth = health;
    activateBossCam = true;
    // Replaces the "Enemy" tag that Enemy::Awake set just before calling Init.
    gameObject().SetTag("BossEnemy");
    const Player* player = Player::Instance();
    const float runnerZ = player != nullptr ? player->Position().z : 0.0f;
    transform().SetPosition(Engine::Vector3(0.0f, 0.0f, runnerZ + Distance));
    transform().SetRotation(_rotation);
    // The remembered pose is measured from the origin, not from the runner. With the runner at z
    // 40 the boss starts at 55, but ResetOrigin puts it at 15.
    CurrentPosition = _position;
    CurrentRotation = _rotation;
}

void BossEnemy::ResetEnemy()
{
    Enemy::ResetEnemy();
    gameObject().SetActive(false);
}

void BossEnemy::PrepareFight()
{
    health = _maxHealth;
    CurrentHealthState = HealthState::Normal;
    _obstacleIndex = 0;
    activateBossCam = true;
    IsTriggered = false;
}

void BossEnemy::OnEnable()
{
    if (Player* player = Player::Instance()) {
        player->OnResetOrigin.Subscribe([this] { ResetOrigin(); }, this);
    }
}

void BossEnemy::OnDisable()
{
    if (Player* player = Player::Instance()) {
        player->OnResetOrigin.UnsubscribeOwner(this);
    }
}

void BossEnemy::ResetOrigin() { transform().SetPosition(CurrentPosition); }

void BossEnemy::OnDamaged(float damage)
{
    // A boss already hidden by ResetEnemy takes no more damage and starts no routine.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // The bar trails one hit behind: the first hit leaves it full.
    if (::Gameplay* hud = BaseScreen::Gameplay(); hud != nullptr && _maxHealth > 0.0f) {
        // With 3 health and hits of 1, the bar is sent 1, then 0.67, then 0.33.
        hud->OnBossHealthDecrease(health / _maxHealth);
    }
    TakeDamage(damage);
    StartCoroutine(PlayStopVfxEffect(hitVfx, 0.5f));
}

const QuadraticCurve* BossEnemy::GetCurve(::CurveOnLane curveOnLane) const
{
    switch (curveOnLane) {
    case ::CurveOnLane::RightLaneObstacle: return curveOnRightLane.get();
    case ::CurveOnLane::LeftLaneObstacle: return curveOnLeftLane.get();
    default: return curveOnSameLane.get();
    }
}

Engine::Routine BossEnemy::PlayStopVfxEffect(Engine::Ref<Engine::GameObject> vfx, float duration)
{
    if (!vfx) {
        co_return;
    }
    vfx->SetActive(true);
    co_await Engine::WaitForSeconds(duration);
    // Fetched again because the effect may have been destroyed during the wait.
    if (Engine::GameObject* effect = vfx.get()) {
        effect->SetActive(false);
    }
}

// Touching the boss does nothing to it; only kicked objects hurt it.
void BossEnemy::onCollisionStart(Engine::Collider& collision) { (void)collision; }

std::string ToString(BossEnemy::HealthState state)
{
    switch (state) {
    case BossEnemy::HealthState::Normal: return "Normal";
    case BossEnemy::HealthState::Weak: return "Weak";
    case BossEnemy::HealthState::Critical: return "Critical";
    }
    // A value outside the enum comes back as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(state));
}
