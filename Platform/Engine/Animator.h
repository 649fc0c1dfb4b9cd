#pragma once

#include "Platform/Engine/AnimatorControllerParameter.h"
#include "Platform/Engine/AnimatorStateInfo.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

namespace Engine {

class RuntimeAnimatorController;
struct AnimatorControllerLayer;
struct AnimatorStateTransition;

// Normal: scaled frame time in the animation slot; UnscaledTime: real frame time there (runs at time
// scale 0); AnimatePhysics: the fixed step's time, in the physics step.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

// Plays a controller's state machines. Each step, per layer: a pending Play or CrossFade takes over;
// the current state (and the one faded to) advances by the frame time x `speed` x the state's speed;
// the transition in progress ends when its time is up; then the transitions from any state and, when
// no cross-fade runs, those of the current state are checked and the first that may fire does (one a
// step); triggers in its conditions are used up. Then OnAnimatorMove runs on the components of the
// object that take it; when none does and `applyRootMotion` is set, the base layer's root motion
// moves the transform. Enabling the animator (again) restarts the default states with the
// controller's default parameter values.
//
// Animation events (RuntimeAnimatorController::AddEvent): in each step a state's event fires when the
// state's playback reaches its time: once per pass, again in every loop of a looping state, and
// also at the very time a state is entered (its start, or the offset a Play or a transition names).
// Playback moves as state time does (frame time x `speed` x the state's speed), so nothing fires
// while it stands still (time scale 0 in the Normal mode). Events of a state cut off before their
// time never fire; a state fading out in a cross-fade still plays, and fires, until the fade ends.
// After all layers have stepped, the step's events go out in order (by layer, then time) to the
// active and enabled components of the animator's object through Component::OnAnimationEvent,
// before OnAnimatorMove; one that no component takes warns
// "AnimationEvent '<function>' on state '<state>' has no receiver." The rest of a step's events are
// dropped once a receiver disables or destroys the animator or its object.
class Animator : public Component {
public:
    static int StringToHash(const std::string& name);

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Unknown names warn "Parameter '<name>' does not exist." and change nothing (getters answer 0).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Take effect in the next animation step. A layer of -1 is the first layer that has the state.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = 0,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = 0,
                              float normalizedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded to; empty when no transition runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(int layer, const std::string& stateName) const;

    // Root motion of the last step, in world space, and over the frame time.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return Quaternion::identity(); }
    Vector3 velocity() const { return velocity_; }

    // Back to the default states and parameter values.
    void Rebind();
    // Steps the animator by `deltaTime` seconds now, root-motion callback included.
    void Update(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    bool TakesFrameSteps() const override { return false; }

private:
    class System;

    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct Playback {
        const AnimatorState* state = nullptr;
        double time = 0.0; // clip seconds
        // Events at `time` itself are still due: the playback has just begun and not yet moved.
        bool entered = true;
    };
    struct FiredEvent {
        std::string function;
        std::string state;
    };
    enum class Request { None, Play, CrossFade };
    struct Layer {
        const AnimatorControllerLayer* data = nullptr;
        Playback current;
        Playback next;
        bool inTransition = false;
        double transitionElapsed = 0.0;
        double transitionDuration = 0.0;
        Request request = Request::None;
        std::string requestState;
        float requestTime = 0.0f;
        float requestDuration = 0.0f;
        bool requestFixed = false;
    };

    void Step(float deltaTime, float frameTime);
    void StepLayer(Layer& layer, bool baseLayer, double dt, Vector3& rootMotion);
    // Moves a playback on by `dt` clip seconds, collecting the events it passes.
    void Advance(Playback& playback, double dt);
    // False once the events stopped because the animator or its object went away.
    bool DeliverEvents();
    void ApplyRequest(Layer& layer);
    bool TryTransitions(Layer& layer, double previousNormalized);
    bool MayFire(const Layer& layer, const AnimatorStateTransition& t, double previous, double now) const;
    void Fire(Layer& layer, const AnimatorStateTransition& t);
    void StartTransition(Layer& layer, const AnimatorState* destination, double duration, double offsetNormalized);
    void RunAnimatorMove();
    void Queue(int layer, const std::string& stateName, Request kind, float time, float duration, bool fixed);

    Parameter* FindParameter(const std::string& name, AnimatorControllerParameterType type);
    const Parameter* FindParameter(const std::string& name, AnimatorControllerParameterType type) const;
    static double Normalized(const Playback& p);

    Ref<RuntimeAnimatorController> controller_;
    const RuntimeAnimatorController* boundTo_ = nullptr;
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    Vector3 deltaPosition_ = Vector3::zero();
    Vector3 velocity_ = Vector3::zero();
    std::vector<FiredEvent> fired_;
};

} // namespace Engine
