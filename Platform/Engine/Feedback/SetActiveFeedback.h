#pragma once

#include "Platform/Engine/Feedback/Feedback.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Engine::Feedbacks {

// Switches an object on or off when it plays (a hint that appears, a prop that goes).
class SetActiveFeedback : public Feedback {
public:
    enum class Change { Activate, Deactivate, Toggle };

    GameObject* Target() const { return target_.get(); }
    void SetTarget(GameObject* target) { target_.Reset(target); }
    Change OnPlayChange() const { return change_; }
    void SetOnPlayChange(Change change) { change_ = change; }

protected:
    void OnPlay() override;

private:
    Ref<GameObject> target_;
    Change change_ = Change::Activate;
};

} // namespace Engine::Feedbacks
