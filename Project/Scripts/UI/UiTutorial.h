#pragma once

#include "Project/Scripts/Core/BasePanel.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <string>

namespace Engine {
class Animator;
class RectTransform;
class Text;
} // namespace Engine
class LevelButton;

// The first-run tutorial overlay: one control highlighted at a time with a marker and an
// instruction, from the home screen's Run button through the map tab and the level-1 button to the
// in-run lessons on the special ability and the boss. Its step is the saved
// PlayerData::UiTotorialState; each show reveals what that step highlights.
class UiTutorial : public BasePanel {
public:
    enum class UiTutorialState : std::int32_t {
        Run = 0,
        Map = 1,
        Level1 = 2,
        Sweetorb = 3,
        BossKill = 4,
        over = 5,
    };

    static constexpr float DoubleTapTextDelay = 2.0f;
    static constexpr float DoubleTapHintDelay = 1.0f;

    // Scene data.
    Engine::Ref<Engine::GameObject> instruction;
    Engine::Ref<Engine::Text> dialogText;
    Engine::Ref<Engine::GameObject> runLocation;
    Engine::Ref<Engine::GameObject> mapLocation;
    // Sits under a holder object, which shows and hides with it.
    Engine::Ref<LevelButton> level1Location;
    Engine::Ref<Engine::GameObject> progress;
    Engine::Ref<Engine::RectTransform> powerUp;
    Engine::Ref<Engine::GameObject> doubleTapInstruction;
    Engine::Ref<Engine::GameObject> weapon;
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::Animator> animator;

    // Everything hidden, then the saved step's highlight.
    void OnShow() override;
    void OnHide() override {}
    void OnBack() override {}

    // The highlighted Run button and map button.
    void RunGame();
    void TutorialMapBtn();
    // The game goes on after the pause menu: the double-tap hint that the pause took away comes
    // back while the ability lesson still waits.
    void OnResume();

    // The map marker over the footer's map tab.
    void MoveMapLocationToFooter();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void RunHighlight();
    void MapHighlight();
    void Level1Highlight();
    void AbilityLesson();
    void BossLesson();
    Engine::Routine DoubleTapHint();
    void Play(const std::string& state);
    Engine::GameObject* Level1Holder() const;

    Engine::RoutineHandle doubleTapCoroutine;
    bool _doubleTapHintDue = false;
    Engine::Subscription _resumeSubscription;
};

std::string ToString(UiTutorial::UiTutorialState state);
