/*
 * Registers builders for the abilities, pickups and collect effects, along with the durations and
 * audio tracks those builders load. Everything is tied together by name: RegisterAbilities and
 * RegisterPickups store assets first, and each builder looks them up by the same string when it
 * runs. Pickup builders hand back an active object, while ability and effect builders hand back an
 * inactive one for the pools. AbilityAndPickupEffects walks the same two key lists as the
 * registration, so the pool entries and the templates keep matching names.
 */
#include "Content/Pickups/Pickups.h"

#include "Project/Scripts/Abilities/Armor.h"
#include "Project/Scripts/Abilities/CoinMultiplier.h"
#include "Project/Scripts/Abilities/EnchantedCharm.h"
#include "Project/Scripts/Abilities/EpicCharge.h"
#include "Project/Scripts/Abilities/Invincible.h"
#include "Project/Scripts/Abilities/Magneto.h"
#include "Project/Scripts/Abilities/MegaLeap.h"
#include "Project/Scripts/Abilities/MightyCape.h"
#include "Project/Scripts/Abilities/RollCharge.h"
#include "Project/Scripts/Abilities/ScoreMultiplier.h"
#include "Project/Scripts/Abilities/Tornado.h"
#include "Project/Scripts/Collectables/Coin.h"
#include "Project/Scripts/Collectables/CoinPouch.h"
#include "Project/Scripts/Collectables/DoubleCoins.h"
#include "Project/Scripts/Collectables/Gem.h"
#include "Project/Scripts/Collectables/Magnet.h"
#include "Project/Scripts/Collectables/Shield.h"
#include "Project/Scripts/Collectables/Sweetorb.h"
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/PowerUps.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

#include <functional>
#include <string>

namespace Content {

namespace {

// Drives both the template registration and the pool entries, so a kind listed here gets both. A
// new kind also needs its own case in AddAbility, because the default there builds Invincible.
const PowerUps abilityKinds[] = {PowerUps::Magneto,    PowerUps::Armor,          PowerUps::CoinMultiplier,
                                 PowerUps::EpicCharge, PowerUps::EnchantedCharm, PowerUps::MegaLeap,
                                 PowerUps::MightyCape, PowerUps::RollCharge,     PowerUps::ScoreMultiplier,
                                 PowerUps::Tornado,    PowerUps::Invincible};

const char* const collectEffects[] = {"CollectEffect", "GemsCollectEffect"};

// The length counts only when no clip loads under this name; otherwise the loaded clip keeps its
// own.
Engine::AudioClip* Clip(const std::string& name, float length)
{
    if (auto* loaded = Engine::Resources::Load<Engine::AudioClip>(name)) {
        return loaded;
    }
    return &Engine::AudioClip::Create(name, length);
}

// Returns the stored asset by reference, so a caller can go on to set the loop or pitch on the
// very track that is later loaded by name.
AudioTrack& Track(const std::string& name, const std::string& clip, float length)
{
    AudioTrack& track = Engine::Resources::AddAsset<AudioTrack>(name);
    track.clips = {Clip(clip, length)};
    return track;
}

// Turns the enum value into a concrete component and returns it as the base type, so
// RegisterAbility can fill the common fields without knowing the class.
Ability& AddAbility(Engine::GameObject& go, PowerUps kind)
{
    switch (kind) {
    case PowerUps::Magneto: return go.AddComponent<Magneto>();
    case PowerUps::Armor: return go.AddComponent<Armor>();
    case PowerUps::CoinMultiplier: return go.AddComponent<CoinMultiplier>();
    case PowerUps::EpicCharge: return go.AddComponent<EpicCharge>();
    case PowerUps::EnchantedCharm: return go.AddComponent<EnchantedCharm>();
    case PowerUps::MegaLeap: return go.AddComponent<MegaLeap>();
    case PowerUps::MightyCape: return go.AddComponent<MightyCape>();
    case PowerUps::RollCharge: return go.AddComponent<RollCharge>();
    // The leading :: picks the class from the global namespace, whatever a nearer scope may
    // declare under that name.
    case PowerUps::ScoreMultiplier: return go.AddComponent<::ScoreMultiplier>();
    case PowerUps::Tornado: return go.AddComponent<Tornado>();
    // Reached by Invincible, the one listed kind without a case of its own.
    default: return go.AddComponent<Invincible>();
    }
}

// Seven abilities have a field of their own; Magneto, Armor, CoinMultiplier and Invincible have
// none here, beside the shared commonPowerUp.
void RegisterDurations()
{
    PowerUpDuration& durations = Engine::Resources::AddAsset<PowerUpDuration>("PowerUpDuration");
    durations.epicCharge = 6.0f;
    durations.enchantedCharm = 6.0f;
    durations.megaLeap = 7.0f;
    durations.mightyCape = 6.0f;
    durations.rollCharge = 5.0f;
    durations.scoreMultiplier = 8.0f;
    durations.tornado = 5.0f;
    durations.commonPowerUp = 10.0f;
}

// Pooled objects wait inactive until an ability starts them; the first child is the visual.
void RegisterAbility(PowerUps kind)
{
    // A string owned by the builder, which captures it by value because it runs after this
    // function has returned.
    const std::string key = ToString(kind);
    Engine::Resources::RegisterTemplate(key, [kind, key]() -> Engine::GameObject& {
        Engine::GameObject& go = Engine::GameObject::Create(key);
        // Switched off before the component goes on, so the ability does not wake with its
        // duration and sounds still unset.
        go.SetActive(false);
        // Has to stay the first child created, since the visual is known by its position.
        Engine::GameObject::Create(key + "Visual", &go.transform());
        Ability& ability = AddAbility(go, kind);
        ability.PowerUp = kind;
        ability.powerUpDuration.Reset(Engine::Resources::Load<PowerUpDuration>("PowerUpDuration"));
        // Invincible leaves with its kind and durations set but without start or end sounds.
        if (kind == PowerUps::Invincible) {
            return go;
        }
        // Special abilities and plain power-ups use different sound pairs, and only the special
        // ones get the two obstacle-breaking clips.
        const bool special = Ability::IsSpecial(kind);
        ability.startSfx.Reset(Clip(special ? "AbilityStart" : "PowerUpStart", 0.6f));
        ability.endSfx.Reset(Clip(special ? "AbilityEnd" : "PowerUpEnd", 0.5f));
        if (special) {
            ability.breakingObstacles = {Clip("BreakObstacle_1", 0.4f), Clip("BreakObstacle_2", 0.4f)};
        }
        // The cast gives null for every other class, so only the cape gets the wind track.
        // RegisterAbilities adds that track before it registers any builder.
        if (auto* cape = dynamic_cast<MightyCape*>(&ability)) {
            cape->windSfxTrack.Reset(Engine::Resources::Load<AudioTrack>("WindTrack"));
        }
        return go;
    });
}

void RegisterEffect(const char* key)
{
    // Captures the bare pointer, so the key must outlive the registration; the string literals in
    // collectEffects do.
    Engine::Resources::RegisterTemplate(key, [key]() -> Engine::GameObject& {
        Engine::GameObject& go = Engine::GameObject::Create(key);
        go.SetActive(false);
        return go;
    });
}

// A pickup as a track piece holds it: a small trigger box that takes the runner (its wake adds the
// tag), with its sound.
template <typename T>
void RegisterPickup(const char* name, const char* track, const std::function<void(T&)>& edit = {})
{
    // The name and track are kept as pointers and must be literals or live as long, while the edit
    // function is copied into the builder.
    Engine::Resources::RegisterTemplate(name, [name, track, edit]() -> Engine::GameObject& {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.SetActive(false);
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetCenter({0.0f, 0.8f, 0.0f});
        // With the centre at 0.8 and a height of 0.8, the box reaches from 0.4 to 1.2 above the
        // object's origin.
        box.SetSize({0.8f, 0.8f, 0.8f});
        T& pickup = go.AddComponent<T>();
        pickup.collisionSettings.collisionCheckType = DynamicColliderObject::CollisionCheckType::CheckAllowedTags;
        pickup.sfxTrack.Reset(Engine::Resources::Load<AudioTrack>(track));
        // Pickups registered without an edit carry an empty function, and calling an empty
        // std::function throws.
        if (edit) {
            edit(pickup);
        }
        // Comes last, so the pickup wakes with its collision check, track and edits already in
        // place.
        go.SetActive(true);
        return go;
    });
}

// Takes a Coin so that one set of values serves both the coin and the pouch.
void Magnetic(Coin& coin)
{
    coin.collectDistance = 14.0f;
    coin.speed = 30.0f;
}

} // namespace

void RegisterAbilities()
{
    // The durations and the wind track are stored before the builders that load them by name.
    RegisterDurations();
    Track("WindTrack", "CapeWind", 2.0f).loop = true;
    for (PowerUps kind : abilityKinds) {
        RegisterAbility(kind);
    }
}

void RegisterPickups()
{
    // Coins in a quick row chime higher and higher.
    AudioTrack& coin = Track("CoinTrack", "CoinSfx", 0.2f);
    coin.pitchType = AudioTrack::PitchType::Linear;
    coin.minPitch = 1.0f;
    coin.maxPitch = 1.5f;
    // From 1.0 to 1.5 in steps of 0.05 leaves room for ten rises.
    coin.pitchStep = 0.05f;
    coin.duration = 0.5f;
    Track("GemTrack", "GemSfx", 0.5f);
    Track("SweetorbTrack", "SweetorbSfx", 0.4f);
    Track("PowerUpTrack", "PowerUpPickupSfx", 0.6f);

    // Coin and CoinPouch load the same track asset, so a change to CoinTrack is heard on both; the
    // three power-up pickups share PowerUpTrack likewise.
    RegisterPickup<Coin>("Coin", "CoinTrack", Magnetic);
    RegisterPickup<CoinPouch>("CoinPouch", "CoinTrack", [](CoinPouch& pouch) { Magnetic(pouch); });
    RegisterPickup<Gem>("Gem", "GemTrack");
    RegisterPickup<Sweetorb>("Sweetorb", "SweetorbTrack");
    RegisterPickup<Magnet>("Magnet", "PowerUpTrack");
    RegisterPickup<Shield>("Shield", "PowerUpTrack");
    RegisterPickup<DoubleCoins>("DoubleCoins", "PowerUpTrack");
    for (const char* key : collectEffects) {
        RegisterEffect(key);
    }
}

std::vector<PrefabData> AbilityAndPickupEffects()
{
    std::vector<PrefabData> entries;
    for (PowerUps kind : abilityKinds) {
        // The entry's name and its single prefab are the same key that RegisterAbility registered.
        // Eleven abilities and two collect effects make thirteen entries.
        entries.push_back({ToString(kind), {ToString(kind)}});
    }
    for (const char* key : collectEffects) {
        entries.push_back({key, {key}});
    }
    return entries;
}

} // namespace Content
