/*
 * Plays a controller's state machine on a game object: each step moves the play time of every
 * layer's state, runs cross-fades, gathers animation events and works out root motion. The public
 * calls change little themselves: parameters are stored until a transition reads them, and Play or
 * CrossFade leave one request per layer for the next step. Within a step the layers go first, then
 * the events are delivered, then the root motion is offered to the other components. The layers
 * and playbacks point into the bound controller's data, so they may be used only while boundTo_
 * still equals the live controller. Callbacks run game code that may destroy or disable the
 * animator, hence the checks after each one.
 */
#include "Platform/Engine/Animator.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
// Slack for play times summed from float steps. It is applied to seconds in Advance and the fades,
// and to normalised time in MayFire.
constexpr double TimeTolerance = 1e-5;
}

// Steps every animator once a frame, in creation order.
class Animator::System final : public Subsystem {
public:
    static System& Instance()
    {
        static System system;
        // The comma expression makes this a one-time registration: the static initialiser runs on
        // the first call only.
        static const bool registered = (World::AddSubsystem(system), true);
        (void)registered;
        return system;
    }

    // Keeps the list sorted by instance id and ignores an animator that is already in it.
    void Register(Animator& animator)
    {
        const std::uint64_t id = animator.GetInstanceID();
        auto at = std::lower_bound(animators_.begin(), animators_.end(), id,
                                   [](const Entry& e, std::uint64_t value) { return e.id < value; });
        if (at == animators_.end() || at->id != id) {
            animators_.insert(at, Entry{Ref<Animator>(&animator), id});
        }
    }

    void FixedStep(float dt) override { StepAll(true, dt); }
    // The zero is a placeholder: StepAll reads the frame time itself when it is not the physics
    // pass.
    void AnimationStep() override { StepAll(false, 0.0f); }

    void Reset() override
    {
        animators_.clear();
        stepping_.clear();
    }

private:
    struct Entry {
        Ref<Animator> animator;
        // Kept beside the reference so that the sorted search still works over entries whose
        // animator is gone but not yet purged.
        std::uint64_t id = 0;
    };

    void StepAll(bool physics, float fixedDt)
    {
        animators_.erase(
            std::remove_if(animators_.begin(), animators_.end(), [](const Entry& e) { return !e.animator; }),
            animators_.end());
        // Callbacks may make animators; they step from the next frame on.
        stepping_.assign(animators_.begin(), animators_.end());
        // An earlier animator's callbacks may destroy or disable a later one in this same pass, so
        // each is looked at again just before its step.
        for (const Entry& e : stepping_) {
            Animator* a = e.animator.get();
            // Both passes walk the same list, and this test gives each animator to exactly one of
            // them: AnimatePhysics to the fixed step, the other modes to the frame step.
            if (a == nullptr || !a->isActiveAndEnabled() ||
                (a->updateMode_ == AnimatorUpdateMode::AnimatePhysics) != physics) {
                continue;
            }
            float frameTime = fixedDt;
            if (!physics) {
                frameTime =
                    a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
            }
            try {
                // Play time is scaled by the speed but the frame time is not. At speed 2 and a
                // 0.02 s frame the clip moves 0.04 s, and dividing that motion by 0.02 gives the
                // doubled velocity.
                a->Step(frameTime * a->speed_, frameTime);
            } catch (...) {
                // A failure in one animator is logged here so that the rest still get their step.
                Debug::LogException(std::current_exception(), a);
            }
        }
    }

    std::vector<Entry> animators_;
    std::vector<Entry> stepping_;
};

int Animator::StringToHash(const std::string& name)
{
    // CRC-32 of the name, the stable id the game compares state and parameter names by.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits of the sum.
        crc ^= static_cast<std::uint8_t>(ch);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is mixed in only when the bit shifted out was 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    // The result may be negative: "123456789" has the CRC 0xCBF43926, which as an int is
    // -873187034.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::Awake() { System::Instance().Register(*this); }

// Enabling starts over: parameters return to their defaults, layers to their default states, and
// requests or fades in progress are dropped.
void Animator::OnEnable() { Rebind(); }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller)
{
    controller_.Reset(controller);
    Rebind();
}

// Rebuilds all playing state from the controller. With no controller the lists stay empty and the
// motion zero, which the other methods take as nothing to play.
void Animator::Rebind()
{
    const RuntimeAnimatorController* controller = controller_.get();
    boundTo_ = controller;
    parameters_.clear();
    layers_.clear();
    deltaPosition_ = Vector3::zero();
    velocity_ = Vector3::zero();
    if (controller == nullptr) {
        return;
    }
    for (const auto& p : controller->parameters()) {
        parameters_.push_back(Parameter{p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const auto& data : controller->layers()) {
        Layer layer;
        // A pointer into the controller, not a copy, which is why users of layers_ first compare
        // boundTo_ with the live controller.
        layer.data = &data;
        layer.current.state = data.DefaultState();
        layers_.push_back(std::move(layer));
    }
}

// The type must match as well as the name, so asking for a Bool by a Float's name warns and gives
// null. The pointer lasts only until the next Rebind.
Animator::Parameter* Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type)
{
    for (Parameter& p : parameters_) {
        if (p.type == type && p.name == name) {
            return &p;
        }
    }
    Debug::LogWarning("Parameter '" + name + "' does not exist.", this);
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type) const
{
    return const_cast<Animator*>(this)->FindParameter(name, type);
}

void Animator::SetTrigger(const std::string& name)
{
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Trigger)) {
        // Stays set until a transition that names it fires, ResetTrigger clears it or the animator
        // is rebound.
        p->boolValue = true;
    }
}

void Animator::ResetTrigger(const std::string& name)
{
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Trigger)) {
        p->boolValue = false;
    }
}

void Animator::SetBool(const std::string& name, bool value)
{
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Bool)) {
        p->boolValue = value;
    }
}

bool Animator::GetBool(const std::string& name) const
{
    const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Bool);
    return p != nullptr && p->boolValue;
}

void Animator::SetInteger(const std::string& name, int value)
{
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Int)) {
        p->intValue = value;
    }
}

int Animator::GetInteger(const std::string& name) const
{
    const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Int);
    return p != nullptr ? p->intValue : 0;
}

void Animator::SetFloat(const std::string& name, float value)
{
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Float)) {
        p->floatValue = value;
    }
}

float Animator::GetFloat(const std::string& name) const
{
    const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Float);
    return p != nullptr ? p->floatValue : 0.0f;
}

// Leaves a request for the layer's next step. A second request before that step replaces the
// first, and an unknown state or layer only logs a warning, keeping any earlier request.
void Animator::Queue(int layer, const std::string& stateName, Request kind, float time, float duration, bool fixed)
{
    // Without this the search below could read layers of a controller that was let go.
    if (boundTo_ != controller_.get()) {
        Rebind();
    }
    int index = layer;
    // A negative layer means the first layer that has a state of this name.
    if (layer < 0) {
        index = -1;
        for (std::size_t i = 0; i < layers_.size() && index < 0; ++i) {
            if (layers_[i].data->FindState(stateName) != nullptr) {
                index = static_cast<int>(i);
            }
        }
    }
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size() ||
        layers_[static_cast<std::size_t>(index)].data->FindState(stateName) == nullptr) {
        Debug::LogWarning("Animator.GotoState: State could not be found", this);
        return;
    }
    Layer& l = layers_[static_cast<std::size_t>(index)];
    l.request = kind;
    l.requestState = stateName;
    l.requestTime = time;
    l.requestDuration = duration;
    l.requestFixed = fixed;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime)
{
    // The duration is not used for Play, so zero and the fixed flag are only fillers.
    Queue(layer, stateName, Request::Play, normalizedTime, 0.0f, true);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    Queue(layer, stateName, Request::CrossFade, normalizedTimeOffset, normalizedTransitionDuration, false);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float normalizedTimeOffset)
{
    Queue(layer, stateName, Request::CrossFade, normalizedTimeOffset, fixedTransitionDuration, true);
}

// Play time in lengths of the state, not wrapped: 5 s into a 2 s state gives 2.5, so the whole
// part counts finished passes. A state without length reads 0.
double Animator::Normalized(const Playback& p)
{
    if (p.state == nullptr) {
        return 0.0;
    }
    return p.state->length > 0.0f ? p.time / p.state->length : 0.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    // A const method cannot rebind, so after a change of controller it returns an empty info
    // rather than follow old layer pointers.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size() || boundTo_ != controller_.get()) {
        return {};
    }
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return AnimatorStateInfo(l.current.state, &l.data->name, static_cast<float>(Normalized(l.current)));
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (!IsInTransition(layer)) {
        return {};
    }
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return AnimatorStateInfo(l.next.state, &l.data->name, static_cast<float>(Normalized(l.next)));
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() && boundTo_ == controller_.get() &&
           layers_[static_cast<std::size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, const std::string& stateName) const
{
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() && boundTo_ == controller_.get() &&
           layers_[static_cast<std::size_t>(layer)].data->FindState(stateName) != nullptr;
}

void Animator::Update(float deltaTime) { Step(deltaTime * speed_, deltaTime); }

void Animator::Step(float deltaTime, float frameTime)
{
    // A controller asset that was let go leaves the animator without states.
    if (boundTo_ != controller_.get()) {
        Rebind();
    }
    if (boundTo_ == nullptr) {
        return;
    }
    fired_.clear();
    Vector3 rootMotion = Vector3::zero();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // A negative step, as from a negative speed, is held at zero, so the layers stand still
        // instead of playing backwards.
        StepLayer(layers_[i], i == 0, std::max(0.0, static_cast<double>(deltaTime)), rootMotion);
    }
    // Root motion is in the object's own axes and is turned into world space here. Both values are
    // set before any callback runs, so receivers can read this step's motion.
    deltaPosition_ = transform().rotation() * rootMotion;
    velocity_ = frameTime > 0.0f ? deltaPosition_ / frameTime : Vector3::zero();
    // On false the animator may already be destroyed, so no member may be touched after it.
    if (!DeliverEvents()) {
        return;
    }
    RunAnimatorMove();
}

namespace {
// Clip seconds of root motion covered between two play times: a clip that does not loop stops at its end.
double Covered(const AnimatorState& s, double from, double to)
{
    if (s.loop) {
        return to - from;
    }
    const double end = s.length;
    // For a 2 s clip, a step from 1.9 to 2.3 covers 0.1 s, and the following steps cover nothing
    // although the play time keeps growing.
    return std::clamp(to, 0.0, end) - std::clamp(from, 0.0, end);
}
} // namespace

// Steps one layer: the request first, so a newly played state already moves in this step, then the
// playbacks, then the transitions, which see the new times.
void Animator::StepLayer(Layer& layer, bool baseLayer, double dt, Vector3& rootMotion)
{
    ApplyRequest(layer);
    if (layer.current.state == nullptr) {
        return;
    }
    // Refers to the state in the controller, not to the layer's playback, so it stays right when
    // layer.current is replaced below.
    const AnimatorState& current = *layer.current.state;
    const double before = layer.current.time;
    Advance(layer.current, dt);
    const double previousNormalized = current.length > 0.0f ? before / current.length : 0.0;
    Vector3 motion = current.rootMotionVelocity * static_cast<float>(Covered(current, before, layer.current.time));

    double previousForChecks = previousNormalized;
    if (layer.inTransition && layer.next.state != nullptr) {
        const AnimatorState& next = *layer.next.state;
        const double nextBefore = layer.next.time;
        // Both states advance during a fade, so both can fire events.
        Advance(layer.next, dt);
        layer.transitionElapsed += dt;
        // The weight is taken at the end of the step: 0.2 s into a 0.5 s fade gives 0.4, so
        // motions of 1 and 2 blend to 1.4.
        const double weight =
            layer.transitionDuration > 0.0 ? std::min(1.0, layer.transitionElapsed / layer.transitionDuration) : 1.0;
        const Vector3 nextMotion =
            next.rootMotionVelocity * static_cast<float>(Covered(next, nextBefore, layer.next.time));
        motion = Vector3::LerpUnclamped(motion, nextMotion, static_cast<float>(weight));
        // The tolerance lets a fade end on the expected step when the summed steps fall a hair
        // short of the duration.
        if (layer.transitionElapsed >= layer.transitionDuration - TimeTolerance) {
            // The target state carries on with its own play time and does not start again.
            layer.current = layer.next;
            layer.next = Playback{};
            layer.inTransition = false;
            // The checks below now measure the new current state, so their earlier time must come
            // from that state too.
            previousForChecks = next.length > 0.0f ? nextBefore / next.length : 0.0;
        }
    }
    // Only the first layer moves the object; motion of the others is dropped.
    if (baseLayer) {
        rootMotion = motion;
    }
    TryTransitions(layer, previousForChecks);
}

// Moves one playback and queues the events it passed. They are only recorded here, because
// delivering them in the middle of a layer's step would let game code change the layers under it.
void Animator::Advance(Playback& playback, double dt)
{
    const AnimatorState& state = *playback.state;
    const double from = playback.time;
    playback.time += dt * state.speed;
    const double to = playback.time;
    // Returning before the entered flag is cleared keeps an event at the very start pending
    // through steps of zero length.
    if (to <= from) {
        return;
    }
    // The first moving step includes its start point and later ones exclude it, so an event at 0
    // fires on entry and no event on a step boundary fires twice.
    const bool fromIncluded = playback.entered;
    playback.entered = false;
    const std::vector<AnimationEvent>& events = boundTo_->Events(state);
    if (events.empty()) {
        return;
    }
    // Each time point counts in exactly one step: the one whose end first reaches it.
    const auto due = [&](double at) {
        return (fromIncluded ? at >= from - TimeTolerance : at > from + TimeTolerance) && at <= to + TimeTolerance;
    };
    const auto fire = [&](const AnimationEvent& e) { fired_.push_back(FiredEvent{e.functionName, state.name}); };
    // Time keeps growing past the end of a state that does not loop, so each event is passed once
    // and not again.
    if (!state.loop || state.length <= 0.0f) {
        for (const AnimationEvent& e : events) {
            if (due(e.time)) {
                fire(e);
            }
        }
        return;
    }
    const double length = state.length;
    // Visits each pass the step touches. With a length of 2 and a step from 1.9 to 4.1, passes 0,
    // 1 and 2 put an event of 0.5 at 0.5, 2.5 and 4.5, and only 2.5 is due. Taking the tolerance
    // off the start includes the pass that ends right there, for events at the clip's end.
    for (double pass = std::max(0.0, std::floor((from - TimeTolerance) / length)); pass * length <= to + TimeTolerance;
         pass += 1.0) {
        for (const AnimationEvent& e : events) {
            if (due(pass * length + e.time)) {
                fire(e);
            }
        }
    }
}

// Offers each event to every other active component on the object. False means that a receiver
// destroyed or disabled the animator, and the remaining events are then dropped.
bool Animator::DeliverEvents()
{
    if (fired_.empty()) {
        return true;
    }
    std::vector<FiredEvent> events;
    // Taken out first because a receiver may call Update, which clears and refills fired_ during
    // this loop.
    events.swap(fired_);
    const Ref<Animator> self(this);
    for (const FiredEvent& e : events) {
        GameObject& go = gameObject();
        bool taken = false;
        // Indexed, with the size read anew each time, because a receiver may add or remove
        // components.
        for (std::size_t i = 0; i < go.components().size(); ++i) {
            Component* c = go.components()[i].get();
            if (c == nullptr || c == this || !c->isActiveAndEnabled()) {
                continue;
            }
            try {
                // The call stands left of the || so that components after the first taker still
                // get the event.
                taken = c->OnAnimationEvent(e.function) || taken;
            } catch (...) {
                // It has the method; what went wrong inside is its own fault.
                taken = true;
                Debug::LogException(std::current_exception(), c);
            }
            if (!self || !isActiveAndEnabled()) {
                return false;
            }
        }
        if (!taken) {
            Debug::LogWarning("AnimationEvent '" + e.function + "' on state '" + e.state + "' has no receiver.", this);
        }
    }
    return true;
}

void Animator::ApplyRequest(Layer& layer)
{
    if (layer.request == Request::None) {
        return;
    }
    const Request kind = layer.request;
    // Cleared before the lookup, so a request is tried once even when it cannot be met.
    layer.request = Request::None;
    const AnimatorState* target = layer.data->FindState(layer.requestState);
    if (target == nullptr) {
        return;
    }
    if (kind == Request::Play) {
        // The request's time is normalised: 0.5 on a 2 s state starts at 1 s.
        layer.current = Playback{target, static_cast<double>(layer.requestTime) * target->length};
        layer.next = Playback{};
        layer.inTransition = false;
        return;
    }
    const float sourceLength = layer.current.state != nullptr ? layer.current.state->length : 0.0f;
    // A relative duration is a share of the current state's length: 0.25 of a 2 s state fades for
    // 0.5 s. With no current state it comes to 0, which is a straight cut.
    const double duration = layer.requestFixed ? layer.requestDuration : layer.requestDuration * sourceLength;
    StartTransition(layer, target, duration, layer.requestTime);
}

// Decides whether a transition may start now: its exit time, if it has one, must be reached and
// all its conditions must hold. One with neither never fires.
bool Animator::MayFire(const Layer& layer, const AnimatorStateTransition& t, double previous, double now) const
{
    if (!t.hasExitTime && t.conditions.empty()) {
        return false;
    }
    if (t.hasExitTime) {
        const double exit = t.exitTime;
        bool reached = false;
        const AnimatorState* source = layer.inTransition ? layer.next.state : layer.current.state;
        // Here the exit time is compared with the whole play time, so an exit of 2.5 waits for two
        // and a half passes.
        if (exit >= 1.0 || source == nullptr || !source->loop) {
            reached = now >= exit - TimeTolerance;
        } else {
            const double intoLoop = now - std::floor(now);
            // Catches an exit point passed within the step even when the loop has wrapped. For an
            // exit of 0.75 and a step from 0.7 to 1.1, the floors are 0 and -1, so it counts
            // although the clip is only 0.1 into its new pass.
            const bool crossed = std::floor(now - exit + TimeTolerance) > std::floor(previous - exit + TimeTolerance);
            // From the exit point to the end of the pass the transition stays open, so a condition
            // that becomes true late can still start it.
            reached = crossed || intoLoop >= exit - TimeTolerance;
        }
        if (!reached) {
            return false;
        }
    }
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = nullptr;
        for (const Parameter& candidate : parameters_) {
            if (candidate.name == c.parameter) {
                p = &candidate;
                break;
            }
        }
        // A condition on a parameter the controller does not have blocks the transition.
        if (p == nullptr) {
            return false;
        }
        const float value = p->type == AnimatorControllerParameterType::Float ? p->floatValue
                            : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->intValue)
                                                                              : (p->boolValue ? 1.0f : 0.0f);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = p->boolValue; break;
        case AnimatorConditionMode::IfNot: holds = !p->boolValue; break;
        case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
        case AnimatorConditionMode::Less: holds = value < c.threshold; break;
        case AnimatorConditionMode::Equals: holds = value == c.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Starts at most one transition, the first in list order that may fire, with the any-state ones
// ahead of the state's own.
bool Animator::TryTransitions(Layer& layer, double previousNormalized)
{
    const double now = Normalized(layer.current);
    for (const AnimatorStateTransition& t : layer.data->anyStateTransitions) {
        const AnimatorState* destination = layer.data->FindState(t.destinationState);
        // During a fade the layer counts as being in the state it is fading to.
        const AnimatorState* occupied = layer.inTransition ? layer.next.state : layer.current.state;
        // Without the self test, a condition that stays true would restart its own destination on
        // every step.
        if (destination == nullptr || (!t.canTransitionToSelf && destination == occupied)) {
            continue;
        }
        if (MayFire(layer, t, previousNormalized, now)) {
            Fire(layer, t);
            return true;
        }
    }
    // A cross-fade in progress is not interrupted by the states' own transitions.
    if (layer.inTransition || layer.current.state == nullptr) {
        return false;
    }
    for (const AnimatorStateTransition& t : layer.current.state->transitions) {
        // The destination is checked first because Fire and StartTransition use it without a null
        // test.
        if (layer.data->FindState(t.destinationState) != nullptr && MayFire(layer, t, previousNormalized, now)) {
            Fire(layer, t);
            return true;
        }
    }
    return false;
}

void Animator::Fire(Layer& layer, const AnimatorStateTransition& t)
{
    // Uses up the triggers this transition names. The parameters are shared by all layers and
    // these step in order, so a later layer no longer sees such a trigger in the same step.
    for (const AnimatorCondition& c : t.conditions) {
        for (Parameter& p : parameters_) {
            if (p.type == AnimatorControllerParameterType::Trigger && p.name == c.parameter) {
                p.boolValue = false;
            }
        }
    }
    const AnimatorState* destination = layer.data->FindState(t.destinationState);
    const AnimatorState* source = layer.inTransition ? layer.next.state : layer.current.state;
    const float sourceLength = source != nullptr ? source->length : 0.0f;
    // A duration that is not fixed is a share of the length of the state being left, which during
    // a fade is the fade's target.
    StartTransition(layer, destination, t.hasFixedDuration ? t.duration : t.duration * sourceLength, t.offset);
}

// Begins a fade, or cuts at once when the duration is practically zero or nothing is playing. The
// destination must not be null.
void Animator::StartTransition(Layer& layer, const AnimatorState* destination, double duration, double offsetNormalized)
{
    // Cutting into a cross-fade continues from the state it was fading to.
    if (layer.inTransition && layer.next.state != nullptr) {
        // Fading from A to B and then called to C, the layer now fades from B at its present time,
        // and A is dropped.
        layer.current = layer.next;
    }
    // An offset of 0.25 into a 2 s state starts it at 0.5 s.
    Playback next{destination, offsetNormalized * destination->length};
    if (duration <= TimeTolerance || layer.current.state == nullptr) {
        layer.current = next;
        layer.next = Playback{};
        layer.inTransition = false;
        return;
    }
    layer.next = next;
    layer.inTransition = true;
    layer.transitionElapsed = 0.0;
    layer.transitionDuration = duration;
}

// Lets the other active components take over the root motion; only when none does, and
// applyRootMotion_ is set, is it added to the position here.
void Animator::RunAnimatorMove()
{
    GameObject& go = gameObject();
    Ref<Animator> self(this);
    bool handled = false;
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c == nullptr || c == this || !c->isActiveAndEnabled()) {
            continue;
        }
        try {
            if (c->OnAnimatorMove()) {
                handled = true;
            }
        } catch (...) {
            // A taker that threw half-way has still taken the move.
            handled = true;
            Debug::LogException(std::current_exception(), c);
        }
        // Tested before anything else, because the component just called may have destroyed the
        // animator and the loop uses its object.
        if (!self) {
            return;
        }
    }
    // The last component called may have switched the animator off, in which case the object stays
    // where it is.
    if (!handled && applyRootMotion_ && isActiveAndEnabled()) {
        transform().SetPosition(transform().position() + deltaPosition_);
    }
}

} // namespace Engine
