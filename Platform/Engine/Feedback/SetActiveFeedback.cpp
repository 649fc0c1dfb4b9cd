/*
 * Applies the chosen activation change to the target when the item plays, or nothing without a
 * target.
 */
#include "Platform/Engine/Feedback/SetActiveFeedback.h"

#include "Platform/Engine/GameObject.h"

namespace Engine::Feedbacks {

void SetActiveFeedback::OnPlay()
{
    GameObject* target = target_.get();
    if (target == nullptr) {
        return;
    }
    switch (change_) {
    case Change::Activate: target->SetActive(true); break;
    case Change::Deactivate: target->SetActive(false); break;
    // Flips the object's own flag, whatever its parents' state.
    case Change::Toggle: target->SetActive(!target->activeSelf()); break;
    }
}

} // namespace Engine::Feedbacks
