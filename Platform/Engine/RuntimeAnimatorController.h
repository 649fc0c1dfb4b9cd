#pragma once

#include "Platform/Engine/AnimatorControllerLayer.h"
#include "Platform/Engine/AnimatorControllerParameter.h"
#include "Platform/Engine/DataAsset.h"

#include <deque>
#include <string>

namespace Engine {

// An animation controller asset, built in code: parameters and layers of states and transitions.
// The base layer (index 0) carries the root motion.
class RuntimeAnimatorController : public DataAsset {
public:
    using DataAsset::DataAsset;

    AnimatorControllerLayer& AddLayer(std::string layerName);
    AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorControllerParameterType type);

    const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }
    AnimatorControllerLayer* layer(int index);
    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }

private:
    std::deque<AnimatorControllerLayer> layers_;
    std::deque<AnimatorControllerParameter> parameters_;
};

} // namespace Engine
