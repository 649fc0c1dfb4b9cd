#pragma once

#include "Platform/Engine/AnimatorState.h"

#include <string>

namespace Engine {

// What an animator layer is playing. Read it in the frame it was taken: it points into the controller.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(const AnimatorState* state, const std::string* layerName, float normalizedTime)
        : state_(state), layerName_(layerName), normalizedTime_(normalizedTime)
    {}

    // The state's own name or its path "<layer>.<state>".
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const { return state_ != nullptr && state_->tag == tag; }

    const std::string& name() const;
    int shortNameHash() const;
    int fullPathHash() const;
    int tagHash() const;
    // Whole loops done plus the part of the current one; a clip that does not loop goes on past 1.
    float normalizedTime() const { return normalizedTime_; }
    float length() const { return state_ != nullptr ? state_->length : 0.0f; }
    float speed() const { return state_ != nullptr ? state_->speed : 0.0f; }
    bool loop() const { return state_ != nullptr && state_->loop; }

private:
    const AnimatorState* state_ = nullptr;
    const std::string* layerName_ = nullptr;
    float normalizedTime_ = 0.0f;
};

} // namespace Engine
