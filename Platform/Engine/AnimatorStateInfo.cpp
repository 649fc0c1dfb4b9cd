/*
 * Answers name, path and hash questions about a layer's state through the held pointers, giving
 * false, an empty name or 0 when there is no state.
 */
#include "Platform/Engine/AnimatorStateInfo.h"

#include "Platform/Engine/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(const std::string& name) const
{
    if (state_ == nullptr) {
        return false;
    }
    if (state_->name == name) {
        return true;
    }
    // The sizes are compared first, which keeps name[layer.size()] in range: "Base.Run" needs 4 +
    // 1 + 3 = 8 characters.
    const std::string& layer = layerName_ != nullptr ? *layerName_ : std::string();
    return name.size() == layer.size() + 1 + state_->name.size() && name.compare(0, layer.size(), layer) == 0 &&
           name[layer.size()] == '.' && name.compare(layer.size() + 1, std::string::npos, state_->name) == 0;
}

const std::string& AnimatorStateInfo::name() const
{
    // The method returns a reference, so the empty answer has to outlive the call.
    static const std::string none;
    return state_ != nullptr ? state_->name : none;
}

int AnimatorStateInfo::shortNameHash() const { return state_ != nullptr ? Animator::StringToHash(state_->name) : 0; }

int AnimatorStateInfo::fullPathHash() const
{
    if (state_ == nullptr) {
        return 0;
    }
    // Without a layer name the hashed text is ".Run", the same path IsName accepts.
    return Animator::StringToHash((layerName_ != nullptr ? *layerName_ : std::string()) + "." + state_->name);
}

int AnimatorStateInfo::tagHash() const { return state_ != nullptr ? Animator::StringToHash(state_->tag) : 0; }

} // namespace Engine
