/*
 * Builds a run in which abilities can be started, and answers questions about their state. SetUp
 * registers the ability content on top of RunnerFixture, adds missing effects to the pools and
 * hangs indicators on the HUD. Fire goes through the player's double tap, Start goes straight to
 * Ability::StartPooled, and the queries then read the pooled objects, the player's activeAbility
 * list, the audio sources and the HUD images. Names from ToString(kind) tie a PowerUps value to
 * its pooled object.
 */
#pragma once

#include "Content/Pickups/Pickups.h"
#include "Project/Support/RunnerFixture.h"

#include "Project/Scripts/Abilities/Ability.h"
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
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

#include "Platform/Engine/UI/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// The run managers and the runner of RunnerFixture with the content's ability of every PowerUps kind
// in the pools (Content/Pickups: the design asset "PowerUpDuration", the shared start and end clips,
// the cape's looping "WindTrack"), the collect effects, and a HUD with its power-up indicators, x2
// icon and meter glows.
class AbilityFixture : public RunnerFixture {
public:
    // Kept by hand: a new PowerUps value must be added here, or tests that loop over the list pass
    // it by.
    static inline const std::vector<PowerUps> AllKinds = {
        PowerUps::Magneto,         PowerUps::Armor,    PowerUps::CoinMultiplier, PowerUps::EpicCharge,
        PowerUps::EnchantedCharm,  PowerUps::MegaLeap, PowerUps::MightyCape,     PowerUps::RollCharge,
        PowerUps::ScoreMultiplier, PowerUps::Tornado,  PowerUps::Invincible};
    // The kinds of AllKinds without Magneto, Armor, CoinMultiplier and Invincible.
    static inline const std::vector<PowerUps> Specials = {
        PowerUps::EpicCharge, PowerUps::EnchantedCharm,  PowerUps::MegaLeap, PowerUps::MightyCape,
        PowerUps::RollCharge, PowerUps::ScoreMultiplier, PowerUps::Tornado};

protected:
    void SetUp() override
    {
        // Must come first, since the code below uses the pools and the HUD. The content is
        // registered before the two loads, which find their assets by name.
        RunnerFixture::SetUp();
        Content::RegisterAbilities();
        Content::RegisterPickups();
        durations = Engine::Resources::Load<PowerUpDuration>("PowerUpDuration");
        wind = Engine::Resources::Load<AudioTrack>("WindTrack");
        for (const PrefabData& entry : Content::AbilityAndPickupEffects()) {
            // Compares by name alone and keeps the entry already there, so the pools never get a
            // second entry of the same name from here.
            const bool listed = std::any_of(pools->vfxPrefabData.begin(), pools->vfxPrefabData.end(),
                                            [&entry](const PrefabData& d) { return d.name == entry.name; });
            if (!listed) {
                pools->vfxPrefabData.push_back(entry);
            }
        }
        BuildHud();
    }

    // The level of the current character's ability (durations add 0.5 s per level).
    void SetAbilityLevel(int level) { PlayerData::CharacterData().GetCurrentData().abilityLevel = level; }

    // The runner's special ability fired as a full meter and a double tap do.
    Ability& Fire(PowerUps kind)
    {
        // Setting canUseAbility stands in for filling the meter. The result is the pooled object
        // of that kind whether or not the tap started it, so a test has to check Running or Listed
        // itself.
        runner->ability = kind;
        player->canUseAbility = true;
        player->OnDoubleTap();
        return PooledKind(kind);
    }

    // A collected power-up or the afterglow started as its pickup starts it.
    Ability& Start(PowerUps kind)
    {
        Ability* started = Ability::StartPooled(ToString(kind));
        EXPECT_NE(started, nullptr);
        return *started;
    }

    Ability& PooledKind(PowerUps kind) const { return *Pooled(ToString(kind))->GetComponent<Ability>(); }
    bool Running(PowerUps kind) const { return Shown(ToString(kind)); }
    // Matches by kind and skips empty entries, so it can't tell one listing from two; ListedCount
    // can.
    bool Listed(PowerUps kind) const
    {
        return std::any_of(player->activeAbility.begin(), player->activeAbility.end(),
                           [kind](const Engine::Ref<Ability>& a) { return a && a->PowerUp == kind; });
    }
    // Counts entries for this very object, which shows an ability listed twice. The const_cast
    // only serves to build a Ref to compare with; nothing is changed through it.
    std::size_t ListedCount(const Ability& ability) const
    {
        return static_cast<std::size_t>(std::count(player->activeAbility.begin(), player->activeAbility.end(),
                                                   Engine::Ref<Ability>(const_cast<Ability*>(&ability))));
    }
    // The tests' own table of kinds that protect the runner. A kind that isn't named falls to the
    // default and counts as not protecting, so a new protective one needs a case here.
    static bool Protects(PowerUps kind)
    {
        switch (kind) {
        case PowerUps::Armor:
        case PowerUps::EpicCharge:
        case PowerUps::EnchantedCharm:
        case PowerUps::MightyCape:
        case PowerUps::RollCharge:
        case PowerUps::Tornado: return true;
        default: return false;
        }
    }
    // Whether the wind loop's pooled source is sounding.
    bool WindSounding() const
    {
        // Compares the track by pointer with the asset loaded in SetUp and wants a playing source
        // as well, so a source that holds the wind track but has stopped doesn't count.
        return std::any_of(audio->trackSources.begin(), audio->trackSources.end(), [this](const TrackSource& t) {
            return t.track.get() == wind && t.source && t.source->isPlaying();
        });
    }
    // Looks at the whole chain of parents: an indicator that is on inside a switched-off holder is
    // not shown.
    static bool ShownObject(const Engine::Ref<Engine::Image>& image)
    {
        return image && image->gameObject().activeInHierarchy();
    }
    // Reads only the direct parent's own flag, which is the holder for indicators made with one.
    static bool ParentShown(const Engine::Ref<Engine::Image>& image)
    {
        return image && image->transform().parent() != nullptr &&
               image->transform().parent()->gameObject().activeSelf();
    }

    // This and wind are null until SetUp has loaded them.
    PowerUpDuration* durations = nullptr;
    AudioTrack* wind = nullptr;

private:
    // With withParent the image goes under a holder that starts off, such as "MagnetIndicator
    // Holder", while the image itself stays on. Showing the holder is then enough to show the
    // indicator. The fill starts at 0.
    Engine::Ref<Engine::Image> Indicator(const std::string& name, bool withParent)
    {
        Engine::Transform* parent = &hud->transform();
        if (withParent) {
            Engine::GameObject& holder = Engine::GameObject::Create(name + " Holder", parent);
            holder.SetActive(false);
            parent = &holder.transform();
        }
        Engine::GameObject& go = Engine::GameObject::Create(name, parent);
        Engine::Image& image = go.AddComponent<Engine::Image>();
        image.SetFillAmount(0.0f);
        return Engine::Ref<Engine::Image>(&image);
    }

    void BuildHud()
    {
        hud->sweetorbIndicator = Indicator("SweetorbIndicator", false);
        hud->magnetIndicator = Indicator("MagnetIndicator", true);
        hud->shieldIndicator = Indicator("ShieldIndicator", true);
        hud->doubleCoinsIndicator = Indicator("DoubleCoinsIndicator", true);
        hud->x2icon = Indicator("X2Icon", false);
        // The icon and the effects below start hidden, so a test that finds one shown knows that
        // something switched it on. speedEffect is made elsewhere and only switched off here.
        hud->x2icon->gameObject().SetActive(false);
        hud->sweetorbFillVfx.Reset(&Engine::GameObject::Create("SweetorbFillVfx", &hud->transform()));
        hud->sweetorbFillVfx->SetActive(false);
        hud->sweetorbFillCompleteVfx.Reset(&Engine::GameObject::Create("SweetorbFillCompleteVfx", &hud->transform()));
        hud->sweetorbFillCompleteVfx->SetActive(false);
        hud->speedEffect->SetActive(false);
    }
};

} // namespace Testing
