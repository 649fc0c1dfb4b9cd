#include "Project/Scripts/Core/TweenAnimator.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

void TweenAnimator::Awake()
{
    Engine::Transform& own = transform();
    _originalPosition = own.localPosition();
    _originalRotation = own.localRotation();
    _originalScale = own.localScale();
    _tweenSequence = BuildSequence(false);
}

void TweenAnimator::OnDestroy() { _tweenSequence.Kill(); }

Engine::Tween TweenAnimator::GetTween(const TweenAnimation& step)
{
    switch (step.type) {
    case TweenType::Rotate:
        return Engine::Tweens::Rotate(transform(), step.target, step.duration, Engine::RotateMode::LocalAxisAdd);
    case TweenType::LocalMove: return Engine::Tweens::LocalMove(transform(), step.target, step.duration);
    }
    return {};
}

void TweenAnimator::Reset()
{
    Engine::Transform& own = transform();
    own.SetLocalPosition(_originalPosition);
    own.SetLocalRotation(_originalRotation);
    own.SetLocalScale(_originalScale);
}

void TweenAnimator::Play()
{
    // Two sequences on one transform would fight over it every frame.
    _tweenSequence.Kill();
    Reset();
    _tweenSequence = BuildSequence(true);
    _tweenSequence.Rewind(true);
    _tweenSequence.PlayForward();
}

// Paused and kept after completion, so a later play can replace it. The sequence made at wake
// takes the steps as they stand (no ease, one after another); a play takes them as designed.
Engine::Sequence TweenAnimator::BuildSequence(bool designed)
{
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.SetAutoKill(false);
    sequence.Pause();
    for (TweenAnimation& step : _tweens) {
        Engine::Tween tween = GetTween(step);
        if (!tween.IsActive()) {
            continue;
        }
        tween.SetEase(designed ? step.easeType : Engine::Ease::Linear);
        tween.OnComplete([&step] { step.action.Invoke(); });
        if (designed && step.shouldJoin) {
            sequence.Join(tween);
        } else {
            sequence.Append(tween);
        }
    }
    return sequence;
}
