#pragma once

#include "Project/Scripts/Core/BasePanel.h"

#include "Platform/Engine/Object.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

// The bottom tab bar over the menu screens: task, map, home, characters and endless, each leading
// to its screen. The selected tab is highlighted; the bar slides into place when shown.
class Footer : public BasePanel {
public:
    static constexpr float ShownY = 75.0f;
    static constexpr float SlideSeconds = 1.0f;

    Engine::Ref<Engine::Image> task;
    Engine::Ref<Engine::Animator> taskAnimator;
    Engine::Ref<Engine::Image> map;
    Engine::Ref<Engine::Animator> mapAnimator;
    Engine::Ref<Engine::Image> home;
    Engine::Ref<Engine::Animator> homeAnimator;
    Engine::Ref<Engine::Image> characters;
    Engine::Ref<Engine::Animator> charactersAnimator;
    Engine::Ref<Engine::Image> endLess;
    Engine::Ref<Engine::Animator> endLessAnimator;

    // Every tab back to normal, then this one highlighted.
    void SetSpriteAndAnimation(Engine::Image* image, Engine::Animator* animator);

    // Slides in, then follows the current screen: home on the main menu, map on the level map.
    void OnShow() override;

    // The tabs.
    void DailyTask();
    // During the menu tutorial the map tab moves the tutorial on to its level-1 step first.
    void LevelSelect();
    void Home();
    void CharacterSelect();
    void EndLess();

    void Interactable(bool interactable);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};
