#pragma once

#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Sequence.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/World.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;
class Transform;

namespace detail {
class TweenCore;
}

// The tween runner, stepped in the frame's tween slot, and the tweens it makes. Transform tweens
// have the transform as their target. Tweens step in creation order.
class Tweens final : public Subsystem {
public:
    static inline Ease defaultEaseType = Ease::OutQuad;
    static inline bool defaultAutoKill = true;

    static Tween Move(Transform& target, Vector3 endValue, float duration);
    static Tween MoveX(Transform& target, float endValue, float duration);
    static Tween MoveY(Transform& target, float endValue, float duration);
    static Tween MoveZ(Transform& target, float endValue, float duration);
    static Tween LocalMove(Transform& target, Vector3 endValue, float duration);
    static Tween LocalMoveX(Transform& target, float endValue, float duration);
    static Tween LocalMoveY(Transform& target, float endValue, float duration);
    static Tween LocalMoveZ(Transform& target, float endValue, float duration);
    static Tween Rotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform& target, Vector3 endValue, float duration);
    static Tween Scale(Transform& target, float endValue, float duration);
    // Arcs to `endValue` in `numJumps` hops, each rising `jumpPower` above the straight path.
    static Tween Jump(Transform& target, Vector3 endValue, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& target, Vector3 endValue, float jumpPower, int numJumps, float duration);

    // Any value through a getter and a setter; the start is read when the tween starts. With a
    // target, the tween stops when the target is destroyed (a UI image's fill:
    // To(image, [&]{ return image.fillAmount(); }, [&](float v){ image.SetFillAmount(v); }, 1, 0.3f)).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(Object& target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    // From `from` to `to`, handing each value to `onValue`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `callback` once `delay` seconds have passed (real time unless told otherwise).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    static Engine::Sequence Sequence();

    // Top-level tweens of a target or id (tweens inside sequences are not touched); a scene object
    // also stands for its components, so its transform's tweens count. Each answers how many.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object& target);
    static bool IsTweening(const Object& target);
    static int TotalPlayingTweens();

    static Tweens& Instance();

    void TweenStep() override;
    void Reset() override;

private:
    friend class Tween;
    friend class Engine::Sequence;

    Tweens() = default;
    static Tween Add(std::shared_ptr<detail::TweenCore> core);
    static void KillCore(detail::TweenCore& core, bool complete);
    static void CompleteCore(detail::TweenCore& core);
    template <typename Match>
    static int KillWhere(Match match, bool complete);

    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    std::vector<std::shared_ptr<detail::TweenCore>> stepping_;
};

} // namespace Engine
