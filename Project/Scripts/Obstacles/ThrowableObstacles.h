#pragma once

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Core/DynamicColliderObject.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <functional>
#include <optional>
#include <utility>

class BossEnemy;

// An object a boss throws down a lane. It flies from the boss along the lane's curve, lands and lies
// on the lane until the runner has left it resetDistance behind (or died), then hides itself and
// goes back to its pool. Dodgeable ones must be avoided; kickable ones are kicked back at the boss.
class ThrowableObstacles : public DynamicColliderObject {
public:
    // The object is hidden once this far behind the runner.
    float resetDistance = 0.0f;
    // Damage dealt to the boss by a kicked object.
    float damage = 5.0f;
    // Curve parameter per second.
    float curveSpeed = 0.0f;
    // Played when thrown.
    Engine::Ref<Engine::AudioClip> crackSfx;
    // The trail while flying; the crack shown on landing.
    Engine::Ref<Engine::GameObject> trailVfx;
    Engine::Ref<Engine::GameObject> crackVfx;
    // A kick is under way.
    bool IsCollided = false;

    // The boss's damage operation, set by the boss before each throw. A pooled object is thrown
    // again and again: setting replaces the last binding, so a kick hurts its boss once.
    const std::function<void(float)>& OnDamage() const { return _onDamage; }
    void OnDamage(std::function<void(float)> onDamage) { _onDamage = std::move(onDamage); }

    // The thrower, and the lane curve of the throw.
    ::BossEnemy* BossEnemy() const;
    ::CurveOnLane CurveOnLane() const { return _curveOnLane; }
    // The throw is in the air.
    bool IsFlying() const;

    // Called by the boss on a pooled object after it has bound OnDamage: the object appears at the
    // boss and flies along the lane curve `curveOnLane`.
    void Init(::CurveOnLane curveOnLane, ::BossEnemy* bossEnemy);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Faces from `next` back to the current position, then moves there.
    void StepTo(Engine::Vector3 next);
    void StopThrow();
    // A throw that ends early (kicked, or its object hidden) hides its lane curve as a landing does.
    void EndFlight();

private:
    Engine::Routine Throw();
    void OnResetOrigin();

    std::function<void(float)> _onDamage;
    Engine::Ref<::BossEnemy> _bossEnemy;
    ::CurveOnLane _curveOnLane = ::CurveOnLane::SameLaneObstacle;
    Engine::RoutineHandle _throw;
    // The curve of the throw as it stood when thrown; re-based with the object.
    std::optional<QuadraticCurve::Points> _flight;
    // The shared lane curve shown for the throw.
    Engine::Ref<QuadraticCurve> _flightCurve;
    Engine::Subscription _resetOriginSubscription;
};
