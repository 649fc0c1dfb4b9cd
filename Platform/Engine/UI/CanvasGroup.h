#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine {

class GameObject;

// Settings shared by everything under an object: alpha, whether its selectables take presses and
// whether it catches taps. Groups apply from the object up through its parents; a group that
// ignores parent groups is the last one that counts. A disabled group counts for nothing.
class CanvasGroup final : public Component {
public:
    // Held within 0..1, so a tween that overshoots leaves a drawable value.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether no group over `gameObject` (its own included) turns interaction off.
    static bool AllowsInteraction(const GameObject& gameObject);
    // Whether no group over `gameObject` (its own included) lets taps through it.
    static bool BlocksRaycasts(const GameObject& gameObject);
    // The product of the groups' alphas over `gameObject` (1 with no group).
    static float EffectiveAlpha(const GameObject& gameObject);

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Engine
