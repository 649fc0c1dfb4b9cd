/*
 * A single linear tween from 0 to 1 drives a fading sine wave that is added to the starting scale.
 */
#include "Project/Scripts/UI/PunchScale.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

#include <cmath>
#include <numbers>

Engine::Tween PunchScale::Play(Engine::Transform& target, Engine::Vector3 punch, float duration, int vibrato,
                               float elasticity)
{
    // This is the scale the object returns to, so call it while the object is at rest, not in the
    // middle of another punch.
    const Engine::Vector3 start = target.localScale();
    const Engine::Ref<Engine::Transform> ref(&target);
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    Engine::Tween tween = Engine::Tweens::Float(0.0f, 1.0f, duration, [ref, start, punch, swings, elasticity](float t) {
        Engine::Transform* transform = ref.get();
        if (transform == nullptr) {
            return;
        }
        const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
        // With vibrato 2 and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75 of the punch outwards,
        // and t = 0.75 gives -0.5 * 0.25 = -0.125 inwards.
        const float amount = (wave >= 0.0f ? wave : wave * elasticity) * (1.0f - t);
        transform->SetLocalScale(start + punch * amount);
    });
    tween.SetEase(Engine::Ease::Linear).SetTarget(target).OnComplete([ref, start] {
        if (Engine::Transform* transform = ref.get()) {
            transform->SetLocalScale(start);
        }
    });
    return tween;
}
