#include "Platform/Engine/UI/CanvasGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

namespace {

// Visits the enabled groups from the object upwards, stopping after the object whose group
// ignores its parents, or when `visit` answers false.
template <typename Visit>
void ForEachGroupUpwards(const GameObject& gameObject, Visit visit)
{
    for (const Transform* t = &gameObject.transform(); t != nullptr; t = t->parent()) {
        bool last = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            last = last || group->ignoreParentGroups();
        }
        if (last) {
            return;
        }
    }
}

} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& gameObject)
{
    bool allowed = true;
    ForEachGroupUpwards(gameObject, [&allowed](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& gameObject)
{
    float alpha = 1.0f;
    ForEachGroupUpwards(gameObject, [&alpha](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

} // namespace Engine
