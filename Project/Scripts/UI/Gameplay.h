#pragma once

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Tween.h"

namespace Engine {
class Animator;
class AudioClip;
class CanvasGroup;
class Image;
class Slider;
class Text;
} // namespace Engine

// The in-run HUD: score, coins, gems, the story level badge, the mission toast, the power-up bar with
// the ability meter that sweetorbs fill, the boss bar, the score-multiplier icon and the flying
// "+N" bonus. Run code reaches it through BaseScreen::Gameplay() and calls the operations below;
// each frame it polls the run's inventory and the mission progress.
class Gameplay : public BaseScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Text> gemText;
    // "Lv. {0}"; its parent is the level badge.
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> milestoneToastText;
    Engine::Ref<Engine::Text> milestoneToastPercent;
    Engine::Ref<Engine::GameObject> pauseBtn;
    // The witch chase and the finish hide and show it directly.
    Engine::Ref<Engine::GameObject> powerUpBar;
    // Finish banner, shown by the level client when the finish piece is added.
    Engine::Ref<Engine::GameObject> milestoneAchieved;
    Engine::Ref<Engine::Animator> milestoneToastAnimator;
    // Mission progress; its parent is the toast's progress holder. The pause screen reads it.
    Engine::Ref<Engine::Image> milestoneToastIndicator;
    // The character-ability meter.
    Engine::Ref<Engine::Image> sweetorbIndicator;
    // Pickup power-up timers; each image's parent is shown while its power-up runs.
    Engine::Ref<Engine::Image> magnetIndicator;
    Engine::Ref<Engine::Image> doubleCoinsIndicator;
    Engine::Ref<Engine::Image> shieldIndicator;
    Engine::Ref<Engine::GameObject> sweetorbFillCompleteVfx;
    Engine::Ref<Engine::GameObject> sweetorbFillVfx;
    Engine::Ref<Engine::GameObject> coin;
    // Mirror of the ability meter's fill.
    Engine::Ref<Engine::Slider> slider;
    // Speed lines during fast abilities.
    Engine::Ref<Engine::GameObject> speedEffect;
    Engine::Ref<Engine::GameObject> bossHealthBar;
    Engine::Ref<Engine::Image> bossHealthIndicator;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> x2icon;
    Engine::Ref<Engine::Text> hitText;

    // Seconds of real time over which the time scale climbs back to 1 after a pause.
    static constexpr double ResumeRampSeconds = 3.0;

    Engine::GameObject* SpeedEffect() const { return speedEffect.get(); }
    // The music of the run's phase: the witch chase's, the boss phase's or the run's own.
    static Engine::AudioClip* RunMusic();

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override { Pause(); }

    // Drives one indicator: Magneto, Armor and CoinMultiplier their pickup timers, every other kind
    // the ability meter. Pickups pass elapsed / duration, special abilities the share left.
    void OnPowerUpActivated(PowerUps kind, float value);
    // A third of the ability meter; three sweetorbs fill it however close together they come.
    void OnSweetorbCollected();
    // The "+N" flies to the score label; the points join the run score when it lands.
    void OnHitUpdateScore(int hitPoint);
    void ActivateX2Icon(bool activate);
    void OnBossHealthDecrease(float percent);
    void DeactivateBossHealthBar();
    // No caller in the game; kept for scene bindings.
    void ActivateBossHeathBar();
    // Alpha 0: the screen stays current, invisible, until its next enter shows it again.
    void HideHUD();
    // The pause button and the back key.
    void Pause();
    void SetUpPowerUpIndicator();
    // Sets the saved high score to 20. A debug operation: no control of the game is bound to it.
    void ResetScore();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Image* IndicatorOf(PowerUps kind) const;
    void ShowIndicator(Engine::Image* indicator, bool show);
    float MeterFill() const;
    void SetMeter(float fill);
    void KillMeterTweens();
    void UpdateCounters();
    void UpdateMission();

    Engine::Vector3 _hitTextPosition;
    int _currentCoins = 0;
    int _currentScore = 0;
    int _currentGems = 0;
    float _cachedTimeScale = 1.0f;
    // The resume ramp is running; a pause that cuts it short comes back to the ramp, not to its
    // passing time scale.
    bool _isRamping = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _gemsHolder;
    Engine::Ref<Engine::GameObject> _milestoneToastProgress;
    // A mission punch, a coin punch is running.
    bool _canVibrate = false;
    bool _canCoinVibrate = false;
    // Where the running sweetorb fill is heading, so a sweetorb that comes before it lands adds its
    // third on top instead of starting from the passing fill.
    float _sweetorbTarget = 0.0f;
    Engine::Tween _meterTween;
    Engine::Tween _sliderTween;
};
