#pragma once

#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

class Character;
class PowerUpDuration;

// Base of the timed effects on the runner: the characters' special abilities, the three collected
// power-ups and the short Invincible afterglow of a special. Each kind is one pooled object named
// after its PowerUps value; while it runs it is listed in Player::activeAbility, counts its time
// and drives its HUD indicator.
class Ability : public Engine::Component {
public:
    // The first child of the ability object (its visual), taken at wake.
    Engine::Ref<Engine::GameObject> child;
    // The kind; each kind sets it when enabled.
    PowerUps PowerUp = PowerUps::None;
    Engine::Ref<Engine::AudioClip> startSfx;
    Engine::Ref<Engine::AudioClip> endSfx;
    // One is played at random when a protective ability absorbs a hit.
    std::vector<Engine::Ref<Engine::AudioClip>> breakingObstacles;
    // Base durations per kind (design data).
    Engine::Ref<PowerUpDuration> powerUpDuration;
    // The runner; set by the run manager when it takes the special ability.
    Engine::Ref<Character> character;
    // Length of this activation, s.
    float duration = 0.0f;
    // Elapsed time of this activation, s.
    float StartTime = 0.0f;

    // Started at once after the object is activated. Started again while it runs, an ability only
    // restarts its timer: its start step never runs twice, and it is listed once.
    virtual void ActivateAbility() = 0;
    // The end step; an ability that is not running has nothing to end.
    virtual void DeactivateAbility() = 0;

    // Special abilities are fired by a double tap; collected power-ups come from pickups.
    static bool IsSpecial(PowerUps kind);
    static bool IsCollected(PowerUps kind);
    // Listed and counting: between ActivateAbility and its end (or its object being hidden).
    bool IsRunning() const { return _running; }

    void DisablePowerUpVisual(bool isPlayerAbility);
    // Starts the pooled ability `key` on the runner; the ability started, or null without one.
    static Ability* StartPooled(const std::string& key);
    void PlayPowerVfxEffect(const std::string& key);
    void StopVfxEffect(const std::string& key);
    void PlaySfx(Engine::AudioClip* clip) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // The kind this component runs; by default the one set on the template.
    virtual PowerUps Kind() const { return PowerUp; }
    // Length of an activation of this kind; by default the one set on the template.
    virtual float Duration() const { return duration; }
    // The time is up.
    virtual void TimeUp();
    // The object was hidden while running without the end steps (the death sequence, unload):
    // what must not outlive the run is undone here, without the end sounds or the afterglow.
    virtual void Abandon();

    // The shared start: log, timer, start sound; true when the kind's start step is to run.
    bool BeginActivation(bool playStartSound = true);
    // The shared finish of a start: other visuals hidden, listed, HUD told.
    void FinishActivation();
    // Appended to Player::activeAbility unless listed already.
    void List();
    // The shared end: unlisted, and the end sound when the kind has one; false when not running.
    bool EndActivation(bool playEndSound);
    // Hides the ability object (its pooled object, and this one in any case).
    void HideAbility();

    // Base durations of the kinds.
    float CommonDuration() const;
    // A special's base plus 0.5 s per ability level of the current character.
    float SpecialDuration(float base) const;
    // The runner the kind moves: `character`, else the run manager's.
    Character* Runner() const;
    void ReportToHud(float value) const;

private:
    void Unlist();

    bool _running = false;
};
