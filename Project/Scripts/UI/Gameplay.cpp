/*
 * Drives the display shown during a run. Every frame it polls the run inventory and the mission
 * progress, while pickups, abilities, hits and boss damage arrive as calls. EnterAsync lays out
 * the bars, labels and music from the level manager and player data, and ExitAsync records the
 * time scale that an entry from the pause menu consults. Sweetorb pickups tween the meter and
 * abilities write it directly, so the running tweens are killed before either takes over. Absent
 * singletons and scene references are mostly skipped over quietly.
 */
#include "Project/Scripts/UI/Gameplay.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/PunchScale.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* ProgressComplete = "progressComplete";
constexpr float MeterFillSeconds = 0.5f;
constexpr float TutorialMeterFill = 0.7f;
constexpr float RunMusicVolume = 0.6f;
constexpr float PhaseMusicVolume = 1.0f;
constexpr float MusicFadeSeconds = 2.0f;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

void SetActive(const Engine::Component* component, bool active)
{
    if (component != nullptr) {
        component->gameObject().SetActive(active);
    }
}

// Null for a null component or one without a parent. Callers use it to switch a whole holder on or
// off through a reference to the label or image inside it.
Engine::GameObject* ParentOf(const Engine::Component* component)
{
    if (component == nullptr || component->transform().parent() == nullptr) {
        return nullptr;
    }
    return &component->transform().parent()->gameObject();
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (label) {
        label->SetText(text);
    }
}

const LevelManager* Levels() { return LevelManager::Instance(); }

// Answers false when there is no level manager, so the phase tests fall back to an ordinary run.
bool Flag(bool (LevelManager::*flag)() const)
{
    const LevelManager* level = Levels();
    return level != nullptr && (level->*flag)();
}

bool IsEndless()
{
    const LevelManager* level = Levels();
    return level != nullptr && level->currentMode == GameMode::Endless;
}

::Inventory RunInventory()
{
    // The result is a copy, with default values when there is no player. Code that changes the
    // run's numbers has to go through the player's own inventory, as the hit points do.
    const Player* player = Player::Instance();
    return player != nullptr ? player->Inventory() : ::Inventory{};
}

bool IsAbilityActive()
{
    const Player* player = Player::Instance();
    return player != nullptr && player->IsAbilityActive();
}

bool IsFastAbility(PowerUps kind)
{
    return kind == PowerUps::MightyCape || kind == PowerUps::EpicCharge || kind == PowerUps::RollCharge ||
           kind == PowerUps::Tornado;
}

} // namespace

// The witch segment is tested first and wins if the boss flag is set as well. Null without an
// audio manager.
Engine::AudioClip* Gameplay::RunMusic()
{
    const AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) {
        return nullptr;
    }
    if (Flag(&LevelManager::IsWitchSegment)) {
        return audio->witchMusic.get();
    }
    return Flag(&LevelManager::IsBossLevelPlaying) ? audio->bossLevelMusic.get() : audio->gameplayMusic.get();
}

void Gameplay::Awake()
{
    _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
    _gemsHolder.Reset(ParentOf(gemText.get()));
    _milestoneToastProgress.Reset(ParentOf(milestoneToastIndicator.get()));
    // Each hit flies the text away from its resting place, so the place is kept here for the next
    // hit to start from.
    if (hitText) {
        _hitTextPosition = hitText->transform().position();
    }
    ActivateX2Icon(false);
}

// The order of steps matters. The fresh-run reset empties the meter, so the level-0 prefill has to
// come after it, and the resume ramp holds back everything below it until time runs at full speed
// again.
Engine::Routine Gameplay::EnterAsync(BaseScreen* previous)
{
    const bool bossPhase = Flag(&LevelManager::IsBossLevelPlaying);
    SetActive(powerUpBar, !bossPhase);
    SetActive(bossHealthBar, bossPhase);
    SetActive(pauseBtn, PlayerData::IsTutorialComplete());
    SetActive(milestoneAchieved, false);

    Engine::GameObject* badge = ParentOf(levelText.get());
    if (IsEndless()) {
        SetActive(milestoneToastAnimator.get(), false);
        if (badge != nullptr) {
            badge->SetActive(false);
        }
    } else {
        SetActive(milestoneToastAnimator.get(), PlayerData::IsTutorialComplete());
        const int levelIndex = PlayerData::CurrentLevel();
        if (badge != nullptr) {
            // Indexes below 1 hide the badge, and its caption is then left unchanged.
            badge->SetActive(levelIndex >= 1);
        }
        if (levelIndex >= 1) {
            SetText(levelText, "Lv. " + Engine::TextForm::Int(levelIndex));
        }
    }

    // A fresh run; a revive keeps the meter, the mission text and the glows as they were.
    if (RunInventory().score == 0) {
        SetActive(hitText.get(), false);
        SetActive(sweetorbFillVfx, false);
        SetActive(sweetorbFillCompleteVfx, false);
        // Killed before the write, since a tween still running would replace the zero on its next
        // step.
        KillMeterTweens();
        SetMeter(0.0f);
        const LevelManager* level = Levels();
        if (const Level* current = level != nullptr ? level->CurrentLevel() : nullptr) {
            SetText(milestoneToastText, current->missionObjective);
        }
    }

    if (previous != nullptr && previous == BaseScreen::PauseMenu()) {
        if (Flag(&LevelManager::IsTutorialActive) && _cachedTimeScale < 1.0f) {
            // The tutorial had frozen time for a hint; it lets time run again itself.
            Engine::Time::SetTimeScale(0.0f);
        } else {
            _isRamping = true;
            const double start = Engine::Time::realtimeSinceStartup();
            // Measured on the real-time clock, because scaled time would stand still at the scale
            // of 0 that the first pass sets. A quarter of the way through the ramp the game runs
            // at 0.25.
            for (double elapsed = 0.0; elapsed < ResumeRampSeconds;
                 elapsed = Engine::Time::realtimeSinceStartup() - start) {
                Engine::Time::SetTimeScale(static_cast<float>(elapsed / ResumeRampSeconds));
                co_await Engine::NextFrame{};
            }
            Engine::Time::SetTimeScale(1.0f);
            _isRamping = false;
        }
    }

    if (PlayerData::CurrentLevel() == 0) {
        KillMeterTweens();
        SetMeter(TutorialMeterFill);
        SetActive(sweetorbFillVfx, true);
    }

    // A runner that is dying keeps the HUD hidden: a pause in the wait before the revive offer comes
    // back to the dead runner, not to the HUD.
    const Player* player = Player::Instance();
    if (_canvasGroup && !(player != nullptr && player->IsDying())) {
        _canvasGroup->SetAlpha(1.0f);
    }
    const ::Inventory run = RunInventory();
    // The remembered numbers are set together with the labels, so the next UpdateCounters finds no
    // difference and plays no punch or gem animation for amounts already held.
    _currentCoins = run.coins;
    _currentScore = run.score;
    _currentGems = run.gems;
    SetText(coinsText, Engine::TextForm::Int(_currentCoins));
    SetText(scoreText, Engine::TextForm::Int(_currentScore));
    SetText(gemText, Engine::TextForm::Int(_currentGems));
    SetUpPowerUpIndicator();

    if (AudioManager* audio = AudioManager::Instance()) {
        const bool phase = Flag(&LevelManager::IsWitchSegment) || Flag(&LevelManager::IsBossLevelPlaying);
        audio->PlayMusicEffect(RunMusic(), 0.0f, phase ? PhaseMusicVolume : RunMusicVolume, false, MusicFadeSeconds);
    }

    co_await Engine::NextFrame{};
    SetActive(speedEffect, IsAbilityActive());
}

Engine::Routine Gameplay::ExitAsync(BaseScreen* next)
{
    (void)next;
    // During a ramp 1 is recorded, not the passing value: a scale of 0.4 caught half-way would
    // look like a tutorial freeze on the next entry from the pause menu.
    _cachedTimeScale = _isRamping ? 1.0f : Engine::Time::timeScale();
    if (_isRamping) {
        // A switch that cuts the resume ramp short (the revive offer after a death in the pause) would
        // leave the game stuck at the ramp's speed: it goes on at full speed; a pause then stops it.
        Engine::Time::SetTimeScale(1.0f);
    }
    _isRamping = false;
    SetUpPowerUpIndicator();
    co_await Engine::NextFrame{};
}

// Kinds other than the three pickups share the sweetorb meter through the default case, so a kind
// added without a case of its own lands there too.
Engine::Image* Gameplay::IndicatorOf(PowerUps kind) const
{
    switch (kind) {
    case PowerUps::Magneto: return magnetIndicator.get();
    case PowerUps::Armor: return shieldIndicator.get();
    case PowerUps::CoinMultiplier: return doubleCoinsIndicator.get();
    default: return sweetorbIndicator.get();
    }
}

// For the sweetorb meter only the glow follows `show`, and the completed glow goes out either way;
// the meter itself stays visible. Other indicators are switched through their parent, and one
// without a parent is left alone.
void Gameplay::ShowIndicator(Engine::Image* indicator, bool show)
{
    if (indicator != nullptr && indicator == sweetorbIndicator.get()) {
        SetActive(sweetorbFillCompleteVfx, false);
        SetActive(sweetorbFillVfx, show);
        return;
    }
    if (Engine::GameObject* parent = ParentOf(indicator)) {
        parent->SetActive(show);
    }
}

// The two groups end at opposite values. A pickup's indicator shows `value` as its fill and is
// emptied and hidden once it reaches 1, while an ability's meter follows `value` down and drops
// its glows and the speed effect at 0.
void Gameplay::OnPowerUpActivated(PowerUps kind, float value)
{
    const bool pickup = kind == PowerUps::Magneto || kind == PowerUps::Armor || kind == PowerUps::CoinMultiplier;
    Engine::Image* indicator = IndicatorOf(kind);
    if (pickup) {
        if (indicator == nullptr) {
            return;
        }
        ShowIndicator(indicator, true);
        indicator->SetFillAmount(value);
        // Tests the fill the image kept, not the raw argument, so any clamping by the image is
        // already included.
        if (indicator->fillAmount() >= 1.0f) {
            indicator->SetFillAmount(0.0f);
            ShowIndicator(indicator, false);
        }
        return;
    }
    // The ability drives the meter from here on; a sweetorb fill still running would fight it.
    KillMeterTweens();
    SetActive(sweetorbFillCompleteVfx, false);
    SetActive(sweetorbFillVfx, true);
    SetMeter(value);
    SetActive(speedEffect, IsFastAbility(kind));
    if (MeterFill() <= 0.0f) {
        SetMeter(0.0f);
        SetActive(sweetorbFillVfx, false);
        SetActive(sweetorbFillCompleteVfx, false);
        SetActive(speedEffect, false);
    }
}

// Adds one sweetorb's share to the meter over half a second and readies the ability once it is
// full. Ignored while an ability is active, because the ability then writes the meter itself.
void Gameplay::OnSweetorbCollected()
{
    if (IsAbilityActive()) {
        return;
    }
    SetActive(sweetorbFillVfx, true);
    if (powerUpBar) {
        // Ends a punch still under way, so that quick pickups do not pile up on the bar's scale.
        Engine::Tweens::Kill(powerUpBar->transform(), true);
        PunchScale::Play(powerUpBar->transform(), Engine::Vector3(0.05f, 0.05f, 0.05f), 0.5f, 10, 1.0f);
    }
    // While a tween runs, counting starts from its target and not from the fill on show, so quick
    // pickups lose nothing. If the share were 0.1, an orb taken at 0.25 on the way to 0.3 would
    // aim at 0.4, not 0.35.
    const float from = _meterTween.IsActive() || _sliderTween.IsActive() ? _sweetorbTarget : MeterFill();
    const float target = std::clamp(from + Constants::SweetorbPercent, 0.0f, 1.0f);
    KillMeterTweens();
    // Has to follow KillMeterTweens, which overwrites the target with the fill on show.
    _sweetorbTarget = target;
    if (Engine::Image* meter = sweetorbIndicator.get()) {
        _meterTween = Engine::Tweens::To(
            *meter, [meter] { return meter->fillAmount(); }, [meter](float v) { meter->SetFillAmount(v); }, target,
            MeterFillSeconds);
    }
    // Runs at the end of each completed fill and does nothing below a full meter, so the ability
    // becomes usable when the meter looks full and not at the moment of the pickup.
    const auto onFilled = [this] {
        if (MeterFill() < 1.0f) {
            return;
        }
        if (Player* player = Player::Instance()) {
            player->canUseAbility = true;
        }
        SetActive(sweetorbFillVfx, false);
        SetActive(sweetorbFillCompleteVfx, true);
    };
    // The callback hangs on just one of the two tweens, so a fill is handled once; the image's
    // tween carries it when there is no slider.
    if (Engine::Slider* bar = slider.get()) {
        _sliderTween = Engine::Tweens::To(
            *bar, [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, target, MeterFillSeconds);
        _sliderTween.OnComplete(onFilled);
    } else {
        _meterTween.OnComplete(onFilled);
    }
}

// With a hit text present, the points join the score when the text lands, 0.8 seconds after its
// flight starts, so the counter changes as the text reaches it.
void Gameplay::OnHitUpdateScore(int hitPoint)
{
    Engine::Text* text = hitText.get();
    if (text == nullptr) {
        // Nothing to fly: the points count at once.
        if (Player* player = Player::Instance()) {
            player->Inventory().score += hitPoint;
        }
        return;
    }
    text->SetText("+" + Engine::TextForm::Int(hitPoint));
    Engine::Transform& flying = text->transform();
    flying.SetPosition(_hitTextPosition);
    text->gameObject().SetActive(true);
    Engine::Vector3 landing = _hitTextPosition;
    if (scoreText) {
        scoreText->transform().SetLocalScale(Engine::Vector3::one());
        landing = scoreText->transform().position();
    }
    Engine::Tweens::Scale(flying, 1.0f, 0.2f);
    const Engine::Ref<Engine::Text> label = scoreText;
    Engine::Tweens::Move(flying, landing, 0.8f).SetEase(Engine::Ease::InCirc).OnComplete([&flying, hitPoint, label] {
        Engine::Tweens::Scale(flying, 0.0f, 0.2f);
        if (Player* player = Player::Instance()) {
            player->Inventory().score += hitPoint;
        }
        if (Engine::Text* score = label.get()) {
            PunchScale::Play(score->transform(), Engine::Vector3(0.9f, 0.9f, 0.9f), 0.4f, 5, 0.5f);
        }
    });
}

void Gameplay::ActivateX2Icon(bool activate)
{
    Engine::Image* image = x2icon.get();
    if (image == nullptr) {
        return;
    }
    Engine::Transform& transform = image->transform();
    // Without this, the shrink from an earlier switch-off could finish after a new switch-on and
    // hide the icon again. The sequence below names the transform as its target so that this call
    // finds it too.
    Engine::Tweens::Kill(transform);
    if (activate) {
        transform.SetLocalScale(Engine::Vector3::zero());
        image->gameObject().SetActive(true);
        // Grows from 0 to 2, then makes three yoyo passes: 2 to 1, 1 to 2 and 2 to 1. The odd
        // number of passes leaves the icon at its normal size.
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Scale(transform, 2.0f, 0.2f))
            .Append(Engine::Tweens::Scale(transform, 1.0f, 0.2f).SetLoops(3, Engine::LoopType::Yoyo))
            .SetTarget(transform);
        return;
    }
    const Engine::Ref<Engine::Image> ref(image);
    // The object is switched off only after the shrink has played, and the reference is looked up
    // again then because the icon may be gone by that time.
    Engine::Tweens::Scale(transform, 0.0f, 0.2f).OnComplete([ref] {
        if (Engine::Image* hidden = ref.get()) {
            hidden->gameObject().SetActive(false);
        }
    });
}

// Chooses between the two bars again, so a boss phase that began after this screen was entered
// still gets its health bar. `percent` is a fraction: 0.25 fills a quarter of the bar.
void Gameplay::OnBossHealthDecrease(float percent)
{
    const bool bossPhase = Flag(&LevelManager::IsBossLevelPlaying);
    SetActive(powerUpBar, !bossPhase);
    SetActive(bossHealthBar, bossPhase);
    const LevelManager* level = Levels();
    const Level* current = level != nullptr ? level->CurrentLevel() : nullptr;
    if (icon && current != nullptr) {
        icon->SetSprite(current->bossSprite);
    }
    if (bossHealthIndicator) {
        bossHealthIndicator->SetFillAmount(percent);
    }
}

void Gameplay::DeactivateBossHealthBar() { SetActive(bossHealthBar, false); }

void Gameplay::ActivateBossHeathBar() { SetActive(bossHealthBar, true); }

// Only the alpha changes, so the objects stay active. The next EnterAsync restores it unless the
// player is dying.
void Gameplay::HideHUD()
{
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

void Gameplay::Pause()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::PauseMenu());
    }
}

// Runs on both entry and exit. The sweetorb meter is left out because its fill has to outlast a
// pause or a revive; a pickup still running shows itself again with its next OnPowerUpActivated
// call.
void Gameplay::SetUpPowerUpIndicator()
{
    for (Engine::Image* indicator : {magnetIndicator.get(), shieldIndicator.get(), doubleCoinsIndicator.get()}) {
        if (indicator == nullptr) {
            continue;
        }
        ShowIndicator(indicator, false);
        indicator->SetFillAmount(0.0f);
    }
}

void Gameplay::ResetScore() { PlayerData::SetHighScore(20); }

// The image decides; the slider is asked only when there is no image, and with neither the meter
// reads 0.
float Gameplay::MeterFill() const
{
    if (sweetorbIndicator) {
        return sweetorbIndicator->fillAmount();
    }
    return slider ? slider->value() : 0.0f;
}

void Gameplay::SetMeter(float fill)
{
    if (sweetorbIndicator) {
        sweetorbIndicator->SetFillAmount(fill);
    }
    if (slider) {
        // Takes the value back from the image, so both parts agree even if the image clamped it.
        slider->SetValue(sweetorbIndicator ? sweetorbIndicator->fillAmount() : fill);
    }
}

// Stops the tweens where they are and moves the target to the fill on show, so no unfinished
// target is left behind.
void Gameplay::KillMeterTweens()
{
    _meterTween.Kill();
    _sliderTween.Kill();
    _sweetorbTarget = MeterFill();
}

void Gameplay::Update()
{
    UpdateCounters();
    UpdateMission();
}

void Gameplay::UpdateCounters()
{
    const ::Inventory run = RunInventory();
    if (run.coins != _currentCoins) {
        _currentCoins = run.coins;
        SetText(coinsText, Engine::TextForm::Int(_currentCoins));
        // The flag allows one punch at a time. It is cleared in OnKill and not on completion, so a
        // punch that is cut short also frees it.
        if (coin && !_canCoinVibrate) {
            _canCoinVibrate = true;
            PunchScale::Play(coin->transform(), Engine::Vector3(0.2f, 0.2f, 0.2f), 0.1f, 10, 1.0f).OnKill([this] {
                _canCoinVibrate = false;
            });
        }
    }
    if (run.score != _currentScore) {
        _currentScore = run.score;
        SetText(scoreText, Engine::TextForm::Int(_currentScore));
    }
    if (run.gems != _currentGems) {
        // Switching the holder off and on replays its show animation.
        if (_gemsHolder) {
            _gemsHolder->SetActive(false);
            _gemsHolder->SetActive(true);
        }
        _currentGems = run.gems;
        SetText(gemText, Engine::TextForm::Int(_currentGems));
    }
}

void Gameplay::UpdateMission()
{
    Engine::Image* fill = milestoneToastIndicator.get();
    const LevelManager* level = Levels();
    if (fill == nullptr || level == nullptr) {
        return;
    }
    const float progress = level->CurrentMissionProgress();
    // Compares with the fill drawn last frame, so this test has to stay ahead of the write below;
    // after it, progress would no longer look higher and the punch would not play.
    if (fill->fillAmount() < progress && !_canVibrate && _milestoneToastProgress) {
        _canVibrate = true;
        PunchScale::Play(_milestoneToastProgress->transform(), Engine::Vector3(0.05f, 0.05f, 0.05f), 0.5f, 10, 1.0f)
            .OnKill([this] { _canVibrate = false; });
    }
    // Written every frame, so the next run's lower progress empties the toast again.
    fill->SetFillAmount(progress);
    // The cast drops the fraction, so a fill of 0.999 reads 99%.
    SetText(milestoneToastPercent, Engine::TextForm::Int(static_cast<long long>(fill->fillAmount() * 100.0f)) + "%");
    // Endless runs skip the trigger; EnterAsync has switched their toast off.
    if (!IsEndless() && fill->fillAmount() >= 1.0f && milestoneToastAnimator) {
        milestoneToastAnimator->SetTrigger(ProgressComplete);
    }
}
