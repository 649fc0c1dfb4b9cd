#pragma once

#include "Project/Scripts/Core/BasePanel.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

// Presents the character a boss level has freed, after its release comic and before the
// level-complete screen: the runner's victory, the release line and the character's showcase model.
class CharacterRelease : public BasePanel {
public:
    static constexpr float ShowcaseScale = 1.5f;

    Engine::Ref<Engine::Text> releaseText;
    Engine::Ref<Engine::RectTransform> showcaseAnchor;

    void OnShow() override;
    // Whoever deactivates the panel, it leaves the framework's shown panels, and its model goes.
    void OnHide() override;
    void OnBack() override {}
    // The continue button: the level completes and its result screen follows.
    void OnContinue();

    Engine::GameObject* Showcase() const { return _showcase.get(); }

private:
    void DestroyShowcase();

    Engine::Ref<Engine::GameObject> _showcase;
};
