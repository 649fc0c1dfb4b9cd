/*
 * Carries the life cycle that the concrete abilities share. Their ActivateAbility calls
 * BeginActivation, does its own start step if that returned true, then calls FinishActivation;
 * Update counts the time and calls TimeUp. A regular end goes through EndActivation and then
 * HideAbility, while an object hidden from outside goes through OnDisable to Abandon. The _running
 * flag ties these together: it separates a fresh start from a restart and lets an end take effect
 * once per run.
 */
#include "Project/Scripts/Abilities/Ability.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

namespace {
constexpr float SecondsPerAbilityLevel = 0.5f;
} // namespace

// A kind in neither this group nor IsCollected, such as Invincible, gets no progress reports from
// Update.
bool Ability::IsSpecial(PowerUps kind)
{
    switch (kind) {
    case PowerUps::EpicCharge:
    case PowerUps::EnchantedCharm:
    case PowerUps::MegaLeap:
    case PowerUps::MightyCape:
    case PowerUps::RollCharge:
    case PowerUps::ScoreMultiplier:
    case PowerUps::Tornado: return true;
    default: return false;
    }
}

bool Ability::IsCollected(PowerUps kind)
{
    return kind == PowerUps::Magneto || kind == PowerUps::Armor || kind == PowerUps::CoinMultiplier;
}

void Ability::Awake()
{
    if (transform().childCount() > 0) {
        child.Reset(&transform().GetChild(0).gameObject());
    }
}

// Enabling only prepares the ability; it does not count until BeginActivation sets _running. The
// visual is shown again because another ability's DisablePowerUpVisual may have hidden it during
// an earlier use.
void Ability::OnEnable()
{
    StartTime = 0.0f;
    duration = Duration();
    PowerUp = Kind();
    if (child) {
        child->SetActive(true);
    }
}

void Ability::Update()
{
    if (!_running) {
        return;
    }
    // Tested before time is added, so the end comes one Update after the time is reached: with a
    // duration of 1 s and frames of 0.5 s, a special reports 0.5, then 0, and the third Update
    // calls TimeUp. It also keeps a zero duration away from the division below.
    if (duration <= StartTime) {
        TimeUp();
        return;
    }
    StartTime += Engine::Time::deltaTime();
    const float elapsed = std::min(StartTime / duration, 1.0f);
    if (IsSpecial(PowerUp)) {
        ReportToHud(1.0f - elapsed);
    } else if (IsCollected(PowerUp)) {
        // Collected kinds count up from 0 where specials drain from 1. This ratio is not clamped,
        // so the last report can pass 1.
        ReportToHud(StartTime / duration);
    }
}

// The run manager empties its list at death and unload, while it walks it: the entry stays.
void Ability::OnDisable()
{
    if (!_running) {
        return;
    }
    // EndActivation clears the flag before HideAbility hides the object, so a regular end returns
    // above and never reaches Abandon.
    _running = false;
    Abandon();
}

void Ability::TimeUp()
{
    if (Player* player = Player::Instance()) {
        player->Inventory().abiltyUsed += 1;
    }
    ReportToHud(0.0f);
    // The afterglow starts while this ability is still listed, since DeactivateAbility comes after
    // it.
    PlayPowerVfxEffect("Invincible");
    DeactivateAbility();
}

// The HUD shows the indicator as it would after the end: the meter drained, a pickup timer gone.
void Ability::Abandon()
{
    if (IsSpecial(PowerUp)) {
        ReportToHud(0.0f);
    } else if (IsCollected(PowerUp)) {
        ReportToHud(1.0f);
    }
}

// On a restart the timer, duration and start sound are all renewed, but the result is false so
// that the caller skips its start step. PowerUp is set first because the tests below depend on it.
bool Ability::BeginActivation(bool playStartSound)
{
    PowerUp = Kind();
    Engine::Debug::Log("On " + ToString(PowerUp) + " Activated");
    StartTime = 0.0f;
    duration = Duration();
    if (playStartSound) {
        PlaySfx(startSfx.get());
    }
    // A second pickup restarts the timer and moves the entry to the end of the list.
    if (IsCollected(PowerUp)) {
        Unlist();
    }
    const bool fresh = !_running;
    _running = true;
    return fresh;
}

void Ability::FinishActivation()
{
    DisablePowerUpVisual(IsSpecial(PowerUp));
    List();
    ReportToHud(IsSpecial(PowerUp) ? 1.0f : 0.0f);
}

void Ability::List()
{
    if (Player* player = Player::Instance()) {
        auto& list = player->activeAbility;
        // A restarted special is still in the list at this point, as BeginActivation unlists
        // collected kinds only.
        if (std::find(list.begin(), list.end(), Engine::Ref<Ability>(this)) == list.end()) {
            list.emplace_back(this);
        }
    }
}

bool Ability::EndActivation(bool playEndSound)
{
    // Makes a repeated end harmless: Armor's timed end calls this twice, and the second call
    // changes nothing.
    if (!_running) {
        return false;
    }
    _running = false;
    Unlist();
    if (playEndSound) {
        PlaySfx(endSfx.get());
    }
    return true;
}

void Ability::HideAbility()
{
    StopVfxEffect(ToString(PowerUp));
    // Never left counting when the pool holds another object under this name.
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

// Changes the list in place, so it must not be reached from a loop over activeAbility.
void Ability::Unlist()
{
    if (Player* player = Player::Instance()) {
        auto& list = player->activeAbility;
        list.erase(std::remove(list.begin(), list.end(), Engine::Ref<Ability>(this)), list.end());
    }
}

// A starting special hides every other visual; a starting power-up hides the other power-up
// visuals and, while the special runs, its own.
void Ability::DisablePowerUpVisual(bool isPlayerAbility)
{
    Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    bool hideOwn = false;
    for (const Engine::Ref<Ability>& entry : player->activeAbility) {
        Ability* other = entry.get();
        if (other == nullptr || other == this) {
            continue;
        }
        // Say Magneto starts while Armor and the player's special run: Armor's visual is hidden,
        // the special's stays, and Magneto's own is hidden. When a special starts, the flag is
        // true and all the others are hidden.
        if (other->PowerUp != player->PlayerAbility() || isPlayerAbility) {
            if (other->child) {
                other->child->SetActive(false);
            }
        } else {
            hideOwn = true;
        }
    }
    if (hideOwn && child) {
        child->SetActive(false);
    }
}

Ability* Ability::StartPooled(const std::string& key)
{
    Spawnner* pools = Spawnner::Instance();
    Player* player = Player::Instance();
    Engine::GameObject* pooled = pools != nullptr ? pools->GetVfxPrefab(key) : nullptr;
    Ability* ability = pooled != nullptr ? pooled->GetComponent<Ability>() : nullptr;
    if (ability == nullptr) {
        return nullptr;
    }
    if (Engine::Transform* runner = player != nullptr ? player->CharacterTransform() : nullptr) {
        pooled->transform().SetParent(runner, false);
    }
    // Activation must come first: OnEnable zeroes the timer and reads the kind before
    // ActivateAbility starts the count. Without a player the ability still starts, only without
    // being attached to a runner.
    pooled->SetActive(true);
    ability->ActivateAbility();
    return ability;
}

void Ability::PlayPowerVfxEffect(const std::string& key) { StartPooled(key); }

void Ability::StopVfxEffect(const std::string& key)
{
    Spawnner* pools = Spawnner::Instance();
    if (Engine::GameObject* pooled = pools != nullptr ? pools->GetVfxPrefab(key) : nullptr) {
        pooled->SetActive(false);
    }
}

void Ability::PlaySfx(Engine::AudioClip* clip) const
{
    AudioManager* audio = AudioManager::Instance();
    if (clip != nullptr && audio != nullptr) {
        audio->PlaySound(clip);
    }
}

// Without the duration asset the result is 0, and the ability ends on its first running Update.
float Ability::CommonDuration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return durations != nullptr ? durations->commonPowerUp : 0.0f;
}

// A base of 10 s at ability level 4 gives 10 + 0.5 * 4 = 12 s.
float Ability::SpecialDuration(float base) const
{
    return base +
           SecondsPerAbilityLevel * static_cast<float>(PlayerData::CharacterData().GetCurrentData().abilityLevel);
}

Character* Ability::Runner() const
{
    if (Character* own = character.get()) {
        return own;
    }
    Player* player = Player::Instance();
    return player != nullptr ? player->GetCharacter() : nullptr;
}

void Ability::ReportToHud(float value) const
{
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->OnPowerUpActivated(PowerUp, value);
    }
}
