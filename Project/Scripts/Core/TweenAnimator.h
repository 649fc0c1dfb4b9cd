#pragma once

#include "Project/Scripts/Core/TweenAnimation.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Sequence.h"
#include "Platform/Engine/Tween.h"

#include <deque>

// Plays a designed list of move and rotate steps on its own object as one tween sequence, always
// from the local transform the object had when it woke (collapsing obstacles and the like).
class TweenAnimator : public Engine::Component {
public:
    using TweenType = TweenAnimation::TweenType;

    // The steps (design data). A deque, so the steps' events never move once bound.
    std::deque<TweenAnimation> _tweens;

    // Back to the captured transform, then every step in order; a play still running stops first.
    void Play();
    // Restores the local position, rotation and scale captured at wake.
    void Reset();
    // The step's tween on this object; an inactive tween for a type it does not know.
    Engine::Tween GetTween(const TweenAnimation& step);

    // The sequence of the last play (or the one made at wake).
    const Engine::Sequence& CurrentSequence() const { return _tweenSequence; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Sequence BuildSequence(bool designed);

    Engine::Sequence _tweenSequence;
    Engine::Vector3 _originalPosition;
    Engine::Quaternion _originalRotation;
    Engine::Vector3 _originalScale = Engine::Vector3::one();
};
