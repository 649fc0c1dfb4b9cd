#include "Platform/Engine/RuntimeAnimatorController.h"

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
    for (auto& p : parameters_) {
        if (p.name == parameterName) {
            p.type = type;
            return p;
        }
    }
    parameters_.push_back(AnimatorControllerParameter{std::move(parameterName), type});
    return parameters_.back();
}

AnimatorControllerLayer* RuntimeAnimatorController::layer(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size()) {
        return nullptr;
    }
    return &layers_[static_cast<std::size_t>(index)];
}

} // namespace Engine
