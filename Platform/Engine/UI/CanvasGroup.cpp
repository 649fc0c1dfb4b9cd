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

// Whether every group that counts for the object has the flag set.
bool EveryGroupUpwards(const GameObject& gameObject, bool (CanvasGroup::*flag)() const)
{
    bool all = true;
    ForEachGroupUpwards(gameObject, [&all, flag](const CanvasGroup& group) {
        all = (group.*flag)();
        return all;
    });
    return all;
}

} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& gameObject)
{
    return EveryGroupUpwards(gameObject, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycasts(const GameObject& gameObject)
{
    return EveryGroupUpwards(gameObject, &CanvasGroup::blocksRaycasts);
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
