#include "Project/Scripts/Enemy/BossEnemy/ZhurikNormal.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"

#include <cmath>

namespace {
constexpr double RunAwayDelay = 3.0;
}

void ZhurikNormal::PrepareFight()
{
    BossEnemy::PrepareFight();
    _runningAway = false;
    DeActivateBubble();
}

void ZhurikNormal::OnEnable()
{
    BossEnemy::OnEnable();
    if (Engine::SpriteRenderer* bubble = bubbleMsg.get(); bubble != nullptr && !bubbleMsgSprites.empty()) {
        const int pick = Engine::Random::Range(0, static_cast<int>(bubbleMsgSprites.size()));
        bubble->sprite = bubbleMsgSprites[static_cast<std::size_t>(pick)];
    }
    StartAttack();
    // A revive during the escape's wait stopped it: without it the boss would hold its rows and
    // ignore every hit for ever, and the level would never end.
    if (_runningAway && runAwaySpeed == 0.0f) {
        StartCoroutine(RunAway());
    }
}

void ZhurikNormal::Update() { RunForward(runAwaySpeed); }

void ZhurikNormal::LateUpdate()
{
    const Player* player = Player::Instance();
    if (player == nullptr || runAwaySpeed == 0.0f) {
        return;
    }
    if (std::abs(transform().position().z - player->Position().z) >= VanishDistance) {
        ResetEnemy();
    }
}

// A fleeing boss keeps its distance from the runner; snapping back would delay its vanish.
void ZhurikNormal::ResetOrigin()
{
    if (!_runningAway) {
        BossEnemy::ResetOrigin();
        return;
    }
    Engine::Vector3 position = transform().position();
    position.z -= Player::Instance()->Position().z;
    transform().SetPosition(position);
}

void ZhurikNormal::OnDamaged(float damage)
{
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // One escape a fight: later hits do nothing.
    if (_runningAway) {
        return;
    }
    if (!(health <= RunAwayHealth && runAway)) {
        BossEnemy::OnDamaged(damage);
        return;
    }
    _runningAway = true;
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SetBossEnemyCam(lessHeathCineCamera ? &lessHeathCineCamera->transform() : nullptr);
    }
    ActivateBubble();
    canThrow = false;
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->DeactivateBossHealthBar();
    }
    StartCoroutine(RunAway());
}

Engine::Routine ZhurikNormal::RunAway()
{
    co_await Engine::WaitForSeconds(RunAwayDelay);
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->DisableBossEnemyCam();
    }
    DeActivateBubble();
    runAwaySpeed = RunAwaySpeed;
    health = 0.0f;
}

void ZhurikNormal::ActivateBubble()
{
    if (bubbleMsg) {
        bubbleMsg->gameObject().SetActive(true);
    }
}

void ZhurikNormal::DeActivateBubble()
{
    if (bubbleMsg) {
        bubbleMsg->gameObject().SetActive(false);
    }
}

Engine::Routine ZhurikNormal::AttackRow()
{
    if (!(health > criticalHealth)) {
        co_return;
    }
    if (_runningAway) {
        // The escape holds the rows, also when a StopSpawning volume it leaves lets it throw.
        const Engine::Ref<ZhurikNormal> self(this);
        co_await Engine::WaitUntil(
            [self] { return !self || !self->_runningAway || !(self->health > self->criticalHealth); });
        co_return;
    }
    SetTrigger(Attack);
    ThrowWeapons();
    _rowThrown = true;
}
