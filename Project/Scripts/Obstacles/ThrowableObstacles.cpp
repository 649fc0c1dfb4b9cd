#include "Project/Scripts/Obstacles/ThrowableObstacles.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}
} // namespace

::BossEnemy* ThrowableObstacles::BossEnemy() const { return _bossEnemy.get(); }

// The handle stays set after a landing, so it must also be asked whether its routine still runs.
bool ThrowableObstacles::IsFlying() const { return _throw && IsRoutineRunning(_throw); }

void ThrowableObstacles::Init(::CurveOnLane curveOnLane, ::BossEnemy* bossEnemy)
{
    // A kick from the previous use would otherwise still exempt the object from the passed test in
    // LateUpdate.
    IsCollided = false;
    if (bossEnemy != nullptr) {
        transform().SetPosition(bossEnemy->transform().position());
        transform().SetRotation(bossEnemy->transform().rotation());
    }
    gameObject().SetActive(true);
    Show(trailVfx, true);
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && crackSfx) {
        audio->PlaySound(crackSfx.get());
    }
    Show(crackVfx, false);
    if (collider) {
        collider->SetIsTrigger(true);
    }
    // The object is reused for every throw: the runner is listed once.
    std::vector<std::string>& allowed = collisionSettings.allowedTags;
    if (std::find(allowed.begin(), allowed.end(), "Player") == allowed.end()) {
        allowed.push_back("Player");
    }
    _bossEnemy.Reset(bossEnemy);
    _curveOnLane = curveOnLane;
    // The old flight ends before the new one starts, so two routines never move the object at
    // once. Throw reads the pose, boss and lane, which is why they are set above.
    StopThrow();
    _throw = StartCoroutine(Throw());
}

Engine::Routine ThrowableObstacles::Throw()
{
    Spawnner* pools = Spawnner::Instance();
    QuadraticCurve* curve = pools != nullptr ? pools->GetCurvePrefab(ToString(_curveOnLane)) : nullptr;
    if (curve != nullptr) {
        curve->transform().SetPosition(transform().position());
        if (const ::BossEnemy* boss = _bossEnemy.get()) {
            curve->transform().SetRotation(boss->transform().rotation());
        }
        curve->gameObject().SetActive(true);
        _flight = curve->Capture();
        _flightCurve.Reset(curve);
        float t = 0.0f;
        // A flight ends at t = 1 at the latest, where the point is exactly the end point. It runs
        // down the track from a boss ahead of the runner, up the track from one behind it.
        const bool down = _flight->end.z <= _flight->start.z;
        const auto short_of_end = [this, down] {
            const float z = transform().position().z;
            return down ? z > _flight->end.z : z < _flight->end.z;
        };
        while (short_of_end() && t < 1.0f) {
            t += curveSpeed * Engine::Time::deltaTime();
            StepTo(_flight->evaluate(t));
            co_await Engine::NextFrame{};
        }
        EndFlight();
    }
    Show(trailVfx, false);
    Show(crackVfx, true);
}

void ThrowableObstacles::StepTo(Engine::Vector3 next)
{
    const Engine::Vector3 current = transform().position();
    const Engine::Vector3 away =
        (current - next).magnitude() < 1e-5f ? Engine::Vector3::zero() : (current - next).normalized();
    transform().SetRotation(Engine::Quaternion::LookRotation(away));
    transform().SetPosition(next);
}

void ThrowableObstacles::StopThrow()
{
    if (_throw) {
        StopCoroutine(_throw);
    }
    _throw = {};
    EndFlight();
}

void ThrowableObstacles::EndFlight()
{
    if (_flight && _flightCurve) {
        _flightCurve->gameObject().SetActive(false);
    }
    _flight.reset();
    _flightCurve.Reset();
}

void ThrowableObstacles::OnEnable()
{
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
    }
}

void ThrowableObstacles::OnDisable()
{
    _resetOriginSubscription.Reset();
    EndFlight();
}

void ThrowableObstacles::LateUpdate()
{
    const LevelManager* level = LevelManager::Instance();
    const Player* player = Player::Instance();
    if (level == nullptr || !level->IsLevelPlaying() || player == nullptr || !player->HasCharacter()) {
        return;
    }
    // A kicked object is on its way to the boss, however far the runner has run during the kick; one
    // still in its throw may come from behind the runner (a boss in a witch segment) to catch it up.
    const bool passed = !IsCollided && !IsFlying() && transform().position().z < player->Position().z - resetDistance;
    if (player->IsDead() || passed) {
        gameObject().SetActive(false);
    }
}

void ThrowableObstacles::OnResetOrigin()
{
    // The runner's z is taken as the amount of the shift, so it must still be the value from
    // before the runner itself moves back.
    const float runnerZ = Player::Instance()->Position().z;
    Engine::Vector3 position = transform().position();
    position.z -= runnerZ;
    transform().SetPosition(position);
    // With the runner at z 100, an object at 130 goes to 30 and the flight's points move by -100
    // too. Otherwise the next step would throw it back to the old coordinates.
    if (_flight) {
        _flight->ShiftZ(-runnerZ);
    }
}
