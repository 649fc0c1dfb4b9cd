#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <vector>

namespace Engine {
class AudioClip;
class Button;
class RectTransform;
class Text;
} // namespace Engine

// What the level-complete and level-failed screens share: the run's score, gems and coins, the
// reward animation in which coin icons fly to the coin counter while it counts up, and the rewarded
// ad that doubles the run's coins.
class ResultScreen : public BaseScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Text> _coinsText;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _gemsText;
    // Panels popped in by scale; `bonusBtn` is the double-reward button's object.
    Engine::Ref<Engine::GameObject> mainPanel;
    Engine::Ref<Engine::GameObject> inventory;
    Engine::Ref<Engine::GameObject> bonus;
    Engine::Ref<Engine::GameObject> bonusBtn;
    Engine::Ref<Engine::GameObject> sparkleVfx;
    // Parent of the flying coin icons.
    Engine::Ref<Engine::GameObject> coinsGroup;
    // Where the coins fly to.
    Engine::Ref<Engine::RectTransform> coinLabelImage;
    Engine::Ref<Engine::Text> highscoreText;
    Engine::Ref<Engine::AudioClip> scoreSfx;
    Engine::Ref<Engine::AudioClip> coinsSfx;
    Engine::Ref<Engine::Button> bonusButton;
    Engine::Ref<Engine::Button> mapBtn;
    Engine::Ref<Engine::Button> nextBtn;
    // Scaled seconds per step of the coin counter.
    float updateInterval = 0.02f;

    // Each coin icon's world position, recorded when the screen's object is enabled.
    std::vector<Engine::Vector3> initialPosition;
    // The value the coin counter shows.
    int currentCoins = 0;
    Engine::RoutineHandle coinUpdateAnim;

    // The counter starts this far below the run's coins, never below 0.
    static constexpr int CounterHeadStart = 80;

    // No back key on a result screen.
    void OnBack() override {}

    void EnableBtns();
    void DisableBtns();
    // The reward animation, in scaled time from the call.
    void GetReward();
    void Highscore();
    // Counts `currentCoins` up to the run's coins, one a step.
    Engine::Routine UpdateCoinsText();
    // The coin icons back where they were recorded; whatever of the animation still runs stops.
    virtual void Reset();
    // No caller in the game; kept for scene bindings.
    void ScoreTextAnimation();
    // A rewarded ad pays the run's coins into the wallet once more; the no-ad dialogs otherwise.
    void DoubleReward();

protected:
    // The scene location registered as coins arrive.
    virtual const char* SceneLocation() const = 0;
    // A coin icon has turned upright.
    virtual void OnCoinTurned() {}
    // The last coin icon has shrunk (at once when there are none).
    virtual void OnRewardShown();

    // The run's score, gems and coins on the labels; the counter's start; the animation.
    void ShowRun(bool withCoinsLabel);
    void RecordCoinPositions();
    void SetCoinsText(int coins);
    static int RunCoins();

private:
    void GrantDoubleReward();
};
