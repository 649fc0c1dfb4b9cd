#include "Project/Scripts/Obstacles/Kickable.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void Kickable::OnEnable()
{
    ThrowableObstacles::OnEnable();
    if (spear) {
        spear->SetActive(true);
    }
}

void Kickable::onCollisionStart(Engine::Collider& other)
{
    if (!other.CompareTag("Player") || IsCollided) {
        return;
    }
    IsCollided = true;
    // A kick takes the object out of its throw, if it was still in the air.
    StopThrow();
    if (spear) {
        spear->SetActive(false);
    }
    if (Player* player = Player::Instance(); player != nullptr && player->GetCharacter() != nullptr) {
        player->GetCharacter()->Throw();
    }
    StartCoroutine(Kick());
}

Engine::Routine Kickable::Kick()
{
    co_await Engine::WaitForSeconds(KickDelay);
    if (spear) {
        spear->SetActive(true);
    }
    if (trailVfx) {
        trailVfx->SetActive(true);
    }
    float t = 0.0f;
    // The boss's curve is read every frame: it runs ahead with the boss, and a flight ends at t = 1
    // at the latest, however fast the boss moves.
    while (t < 1.0f) {
        const ::BossEnemy* boss = BossEnemy();
        const QuadraticCurve* curve = boss != nullptr ? boss->GetCurve(CurveOnLane()) : nullptr;
        if (curve == nullptr || transform().position().z >= curve->Capture().end.z - KickArrival) {
            break;
        }
        t += curveSpeed * Engine::Time::deltaTime();
        StepTo(curve->evaluate(t));
        co_await Engine::NextFrame{};
    }
    if (trailVfx) {
        trailVfx->SetActive(false);
    }
    IsCollided = false;
    if (const std::function<void(float)>& onDamage = OnDamage()) {
        onDamage(damage);
    }
    gameObject().SetActive(false);
}
