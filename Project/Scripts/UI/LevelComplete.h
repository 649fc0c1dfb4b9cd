#pragma once

#include "Project/Scripts/UI/ResultScreen.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine {
class Image;
}

class RateUs;

// The result screen after a story level is won: score, gems and coins with the reward animation, a
// rewarded double reward, the next level or the level map; after certain levels the rating prompt.
class LevelComplete : public ResultScreen {
public:
    // Scene data.
    Engine::Ref<::RateUs> rateUs;
    // Moved by ImageBounce.
    Engine::Ref<Engine::Image> savemePanel;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;

    // Buttons.
    void NextLevel();
    void LevelSelect();
    // No caller in the game; kept for scene bindings.
    void ImageBounce();

    // The rating prompt follows these completed levels until a rating of four or five is sent.
    static bool IsRateUsLevel(int completedLevel);

protected:
    void OnEnable() override;
    void OnDisable() override;

    const char* SceneLocation() const override;
    void OnCoinTurned() override;
    void OnRewardShown() override;
};
