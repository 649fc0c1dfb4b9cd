/*
 * Runs the life cycle enemies share: wake on a lane, record a pose, be set off, then fall or be
 * passed and return to that pose. TakeDamage ends in a timed wait through Die, while Defeat sends
 * the enemy along a captured lane curve in MoveOnKill, which then awaits Die itself. Both waits
 * run as coroutines with kept handles, so ResetEnemy can end them from outside as well as be
 * reached by them. The reset restores what Awake and Init recorded.
 */
#include "Project/Scripts/Enemy/Enemy.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/Utility.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace {
constexpr float LaneSnapBand = 0.65f;
constexpr float LaneX = 1.25f;
constexpr float DamageShake = 2.0f;
constexpr float DeathByDamageSeconds = 1.5f;
constexpr float DeathAfterFlightSeconds = 1.0f;

// SetTrigger finds a name here by its hash, so a trigger id without its name in this list plays
// nothing.
const char* const TriggerNames[] = {"idle", "run", "attack", "dead", "hit", "celebration"};
} // namespace

const int Enemy::Idle = Engine::Animator::StringToHash("idle");
const int Enemy::Run = Engine::Animator::StringToHash("run");
const int Enemy::Attack = Engine::Animator::StringToHash("attack");
const int Enemy::Dead = Engine::Animator::StringToHash("dead");
const int Enemy::Hit = Engine::Animator::StringToHash("hit");
const int Enemy::Celebration = Engine::Animator::StringToHash("celebration");

void Enemy::Awake()
{
    DynamicColliderObject::Awake();
    gameObject().SetTag("Enemy");
    if (collider) {
        collider->SetIsTrigger(true);
    }
    collisionSettings.allowedTags.push_back("Player");
    if (!animator) {
        animator.Reset(GetComponentInChildren<Engine::Animator>(true));
    }
    SetTrigger(Idle);
    // Recorded because MoveOnKill shrinks the enemy to zero; ResetEnemy needs this value to make
    // it visible again.
    CurrentScale = transform().localScale();
    Init();
}

// The snap comes before the record, so a reset returns the enemy to the lane centre and not to
// where it was first placed.
void Enemy::Init()
{
    SetPosition();
    CurrentPosition = transform().localPosition();
    CurrentRotation = transform().rotation();
}

// Snaps by strict comparison: x = 0.8 goes to 1.25, x = -0.7 to -1.25, and x = 0.65 exactly stays
// in the middle lane at 0.
void Enemy::SetPosition()
{
    Engine::Vector3 position = transform().position();
    if (position.x > LaneSnapBand) {
        position.x = LaneX;
    } else if (position.x < -LaneSnapBand) {
        position.x = -LaneX;
    } else {
        position.x = 0.0f;
    }
    transform().SetPosition(position);
}

// With resetDistance 10 and the runner at z = 100, a triggered enemy resets once its z is below
// 90. Chasers that start behind the runner override this test, as it could reset them at once.
void Enemy::LateUpdate()
{
    const Player* player = Player::Instance();
    if (IsTriggered && player != nullptr && player->HasCharacter() &&
        transform().position().z < player->Position().z - resetDistance) {
        ResetEnemy();
    }
}

void Enemy::OnAttack()
{
    PlaySfx(attackSfx);
    IsTriggered = true;
}

// Stops the coroutines before emptying _killFlight, because the flight loop dereferences it each
// time it resumes.
void Enemy::ResetEnemy()
{
    // Called from inside the flight too (through Die): marking a routine finished is safe there.
    if (_moveOnKill) {
        StopCoroutine(_moveOnKill);
        _moveOnKill = {};
    }
    if (_die) {
        StopCoroutine(_die);
        _die = {};
    }
    // A flight cut short leaves no lane curve shown.
    if (_killFlight && _killCurve) {
        _killCurve->gameObject().SetActive(false);
    }
    _killFlight.reset();
    _killCurve.Reset();
    SetTrigger(Idle);
    // The position is restored in local space, so an enemy returns to its place on its parent even
    // if that parent has moved; the rotation is restored in world space.
    transform().SetLocalPosition(CurrentPosition);
    transform().SetRotation(CurrentRotation);
    transform().SetLocalScale(CurrentScale);
    IsTriggered = false;
    if (collider) {
        collider->SetEnabled(true);
    }
}

// A hit that leaves exactly 0 health is fatal: 30 health less 30 damage goes on to the fall, while
// 30 less 20 leaves 10 and returns early.
void Enemy::TakeDamage(float damageAmount)
{
    SetTrigger(Hit);
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->ShakeCamera(false, DamageShake);
    }
    Utility::Vibrate();
    health -= damageAmount;
    if (health > 0.0f) {
        return;
    }
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->DeactivateBossHealthBar();
    }
    SetTrigger(Dead);
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SetFOVTo60();
    }
    DieOfDamage();
}

// The handle is kept so that an earlier reset can cancel the wait; otherwise it would reset the
// enemy a second time later on.
void Enemy::DieOfDamage() { _die = StartCoroutine(Die(DeathByDamageSeconds)); }

Engine::Routine Enemy::Die(float duration)
{
    co_await Engine::WaitForSeconds(duration);
    ResetEnemy();
}

// A flight already running is stopped first, so two routines never move the enemy at once.
void Enemy::StartMoveOnKill(::CurveOnLane curveOnLane)
{
    if (_moveOnKill) {
        StopCoroutine(_moveOnKill);
    }
    _moveOnKill = StartCoroutine(MoveOnKill(curveOnLane));
}

// Without a pool or a matching curve the flight is skipped, but the score, the shrinking and the
// delayed reset still happen.
Engine::Routine Enemy::MoveOnKill(::CurveOnLane curveOnLane)
{
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->OnHitUpdateScore(hitPoints);
    }
    PlaySfx(defeatSfx);
    Spawnner* pools = Spawnner::Instance();
    QuadraticCurve* curve = pools != nullptr ? pools->GetCurvePrefab(ToString(curveOnLane)) : nullptr;
    if (curve != nullptr) {
        curve->transform().SetPosition(transform().position());
        curve->gameObject().SetActive(true);
        // The flight follows this copy of the points, so it keeps its path when the shared curve
        // is moved for another enemy, and ShiftZ can move it with the origin.
        _killFlight = curve->Capture();
        _killCurve.Reset(curve);
        float t = 0.0f;
        // A flight ends at t = 1 at the latest, where the point is exactly the end point.
        while (transform().position().z < _killFlight->end.z && t < 1.0f) {
            // With onKillSpeed 2 and frames of 0.02 s, t grows by 0.04 a frame, so the flight
            // lasts 25 frames at most.
            t += onKillSpeed * Engine::Time::deltaTime();
            transform().SetPosition(_killFlight->evaluate(t));
            co_await Engine::NextFrame{};
        }
        _killFlight.reset();
        _killCurve.Reset();
        curve->gameObject().SetActive(false);
    }
    transform().SetLocalScale(Engine::Vector3::zero());
    // Awaited as part of this routine, so stopping _moveOnKill covers this wait as well; _die is
    // not used here.
    co_await Die(DeathAfterFlightSeconds);
}

// The reset is virtual: a spawned chaser also deactivates itself here. When OnEnemyTriggered
// returns false, the chaser simply runs on.
void Enemy::ChaserContact(Engine::Collider& other)
{
    Player* player = Player::Instance();
    if (!other.CompareTag("Player") || player == nullptr || !collider) {
        return;
    }
    if (player->OnEnemyTriggered(*collider, true)) {
        Taunt();
        ResetEnemy();
    }
}

void Enemy::Taunt()
{
    PlaySfx(tauntSfx);
    Engine::Debug::Log("Kill Player");
    Engine::Debug::Log("Play Animation Enemy Celebration");
}

void Enemy::Celebrate()
{
    Taunt();
    SetTrigger(Celebration);
}

// The collider goes off first so the flying enemy cannot touch the runner again; ResetEnemy turns
// it back on. With no player the same-lane curve is used.
void Enemy::Defeat()
{
    if (collider) {
        collider->SetEnabled(false);
    }
    Engine::Debug::Log("Kill Enemy");
    Engine::Debug::Log("Play Animation Enemy Thrown Back");
    SetTrigger(Dead);
    const Player* player = Player::Instance();
    StartMoveOnKill(player != nullptr ? player->CurveOnLane() : ::CurveOnLane::SameLaneEnemy);
    UpdatePoints();
}

void Enemy::UpdatePoints() { Engine::Debug::Log("Update Points"); }

// The flight must shift with the enemy, or its next step would put the enemy back at the old
// coordinates.
void Enemy::ShiftZ(float dz)
{
    Engine::Vector3 position = transform().position();
    position.z += dz;
    transform().SetPosition(position);
    if (_killFlight) {
        _killFlight->ShiftZ(dz);
    }
}

void Enemy::SetTrigger(int triggerId) const
{
    Engine::Animator* machine = animator.get();
    if (machine == nullptr) {
        return;
    }
    for (const char* name : TriggerNames) {
        if (Engine::Animator::StringToHash(name) == triggerId) {
            machine->SetTrigger(name);
            return;
        }
    }
}

void Enemy::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) const
{
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && clip) {
        audio->PlaySound(clip.get());
    }
}
