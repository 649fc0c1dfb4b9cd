#pragma once

#include "Platform/Engine/AnimatorControllerLayer.h"
#include "Platform/Engine/AnimatorControllerParameter.h"
#include "Platform/Engine/DataAsset.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// A named moment of a state's clip: `time` is in clip seconds into the state (0 up to the state's
// length); `functionName` is what the animator hands to the components of its object
// (Component::OnAnimationEvent).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

// An animation controller asset, built in code: parameters, layers of states and transitions, and
// the animation events of its states. The base layer (index 0) carries the root motion.
class RuntimeAnimatorController : public DataAsset {
public:
    using DataAsset::DataAsset;

    AnimatorControllerLayer& AddLayer(std::string layerName);
    AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorControllerParameterType type);

    // Adds an event to one of this controller's states; events at the same time keep the order they
    // were added in. A state of another controller, or a time below 0 or past the state's length,
    // warns and adds nothing.
    RuntimeAnimatorController& AddEvent(const AnimatorState& state, float time, std::string functionName);
    // The state's events by time (empty for a state without any).
    const std::vector<AnimationEvent>& Events(const AnimatorState& state) const;

    const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }
    AnimatorControllerLayer* layer(int index);
    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }

private:
    bool Owns(const AnimatorState& state) const;

    std::deque<AnimatorControllerLayer> layers_;
    std::deque<AnimatorControllerParameter> parameters_;
    // States live in deques, so their addresses hold while layers grow.
    std::unordered_map<const AnimatorState*, std::vector<AnimationEvent>> events_;
};

} // namespace Engine
