/*
 * Builds up a controller's layers and parameters and keeps a time-sorted event list for each
 * state. Events are keyed by the state's address, so AddEvent first confirms that the state lives
 * in one of this controller's own layers. Layers and parameters sit in deques, so references
 * returned by the add methods survive later additions.
 */
#include "Platform/Engine/RuntimeAnimatorController.h"

#include "Platform/Engine/Log.h"

#include <algorithm>

namespace Engine {

AnimatorControllerLayer& RuntimeAnimatorController::AddLayer(std::string layerName)
{
    layers_.emplace_back();
    layers_.back().name = std::move(layerName);
    return layers_.back();
}

AnimatorControllerParameter& RuntimeAnimatorController::AddParameter(std::string parameterName,
                                                                     AnimatorControllerParameterType type)
{
    // Adding an existing name changes only its type and returns the same parameter, so names stay
    // unique.
    for (auto& p : parameters_) {
        if (p.name == parameterName) {
            p.type = type;
            return p;
        }
    }
    parameters_.push_back(AnimatorControllerParameter{std::move(parameterName), type});
    return parameters_.back();
}

bool RuntimeAnimatorController::Owns(const AnimatorState& state) const
{
    for (const AnimatorControllerLayer& l : layers_) {
        for (const AnimatorState& s : l.states) {
            // Compares addresses, not contents: a copy of an owned state does not count as owned.
            if (&s == &state) {
                return true;
            }
        }
    }
    return false;
}

RuntimeAnimatorController& RuntimeAnimatorController::AddEvent(const AnimatorState& state, float time,
                                                               std::string functionName)
{
    if (!Owns(state)) {
        Debug::LogWarning(
            "AnimationEvent '" + functionName + "': state '" + state.name + "' is not in this controller.", this);
        return *this;
    }
    // Written as a negated range test so that a NaN time is rejected too.
    if (!(time >= 0.0f && time <= state.length)) {
        Debug::LogWarning("AnimationEvent '" + functionName + "' lies outside state '" + state.name + "'.", this);
        return *this;
    }
    std::vector<AnimationEvent>& list = events_[&state];
    // upper_bound finds the first later event, so adding 0.5 to events at 0.2, 0.5 and 0.9 inserts
    // it after the existing 0.5.
    const auto at =
        std::upper_bound(list.begin(), list.end(), time, [](float t, const AnimationEvent& e) { return t < e.time; });
    list.insert(at, AnimationEvent{time, std::move(functionName)});
    return *this;
}

const std::vector<AnimationEvent>& RuntimeAnimatorController::Events(const AnimatorState& state) const
{
    // A shared empty list gives the returned reference something lasting to refer to.
    static const std::vector<AnimationEvent> none;
    const auto found = events_.find(&state);
    return found != events_.end() ? found->second : none;
}

AnimatorControllerLayer* RuntimeAnimatorController::layer(int index)
{
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size()) {
        return nullptr;
    }
    return &layers_[static_cast<std::size_t>(index)];
}

} // namespace Engine
