/*
 * Checks pickups and power-ups twice over: first their templates, instantiated without a running
 * game, then their effect in real runs. The template tests register abilities and pickups alone
 * and inspect the components. The play tests boot the home scene, start a run and follow it mostly
 * through log lines, which serve as the record of what was collected and activated.
 */
#include "Content/Content.h"
#include "Content/Pickups/Pickups.h"

#include "Content/Support/ContentPlayFixture.h"
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Collectables/Collectable.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Registers just the abilities and the pickups and boots no scene, so a failure here points at the
// templates themselves.
class PickupsContent : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Content::RegisterAbilities();
        Content::RegisterPickups();
    }
};

TEST_F(PickupsContent, EveryPowerUpsNameHasAnInactivePooledAbilityOfThatKindWithItsVisual)
{
    // Runs over the enum's numeric values 1 to 11, leaving out 0. The kind's text doubles as its
    // template name, so a kind added beyond 11 needs a larger bound to be covered.
    for (int value = 1; value <= 11; ++value) {
        const PowerUps kind = static_cast<PowerUps>(value);
        GameObject* go = Resources::Instantiate(ToString(kind));
        ASSERT_NE(go, nullptr) << ToString(kind);
        EXPECT_FALSE(go->activeSelf());
        const Ability* ability = go->GetComponent<Ability>();
        ASSERT_NE(ability, nullptr) << ToString(kind);
        EXPECT_EQ(ability->PowerUp, kind);
        // Compares pointers: the abilities must share the one loaded duration asset, and an equal
        // copy would fail.
        EXPECT_EQ(ability->powerUpDuration.get(), Resources::Load<PowerUpDuration>("PowerUpDuration"));
        EXPECT_EQ(go->transform().childCount(), 1u);
        // Invincible is the one kind without a start sound, so the expected value is false for it
        // and true for the others.
        EXPECT_EQ(static_cast<bool>(ability->startSfx), kind != PowerUps::Invincible) << ToString(kind);
    }
}

TEST_F(PickupsContent, EveryPickupIsATriggerThatTakesTheRunnerWithItsSound)
{
    for (const char* name : {"Coin", "CoinPouch", "Gem", "Sweetorb", "Magnet", "Shield", "DoubleCoins"}) {
        GameObject* go = Resources::Instantiate(name);
        ASSERT_NE(go, nullptr) << name;
        const Collectable* pickup = go->GetComponent<Collectable>();
        ASSERT_NE(pickup, nullptr) << name;
        // As a trigger the pickup reports the runner's touch without blocking the way; the tag
        // checks below keep enemies from taking it.
        EXPECT_TRUE(pickup->collider->isTrigger()) << name;
        EXPECT_TRUE(pickup->Accepts("Player")) << name;
        EXPECT_FALSE(pickup->Accepts("Enemy")) << name;
        EXPECT_TRUE(pickup->sfxTrack) << name;
    }
}

TEST_F(PickupsContent, ThePoolsListEveryAbilityAndCollectEffect)
{
    std::vector<std::string> keys;
    for (const PrefabData& entry : Content::AbilityAndPickupEffects()) {
        // An entry has two names: the prefab's must be a registered template, while the entry's
        // own is the key collected for the check below.
        EXPECT_TRUE(Resources::HasTemplate(entry.prefab.name)) << entry.name;
        keys.push_back(entry.name);
    }
    // The eleven abilities plus two collect effects must be present; further entries are allowed.
    EXPECT_THAT(keys, testing::IsSupersetOf({"Magneto", "Armor", "CoinMultiplier", "EpicCharge", "EnchantedCharm",
                                             "MegaLeap", "MightyCape", "RollCharge", "ScoreMultiplier", "Tornado",
                                             "Invincible", "CollectEffect", "GemsCollectEffect"}));
}

// The game booted from "Home" as a device would and a level played on the content's own track, the
// runner keeping to the centre lane where the pickups lie.
class PickupsInPlay : public Testing::ContentPlayFixture {
protected:
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        ReturningPlayer();
        BootHome();
    }

    bool SeenAll(const std::vector<std::string>& lines) const
    {
        // The order of the lines does not matter, and an empty list counts as seen.
        return std::all_of(lines.begin(), lines.end(), [this](const std::string& line) { return log.Contains(line); });
    }
};

TEST_F(PickupsInPlay, TheStoryLevelMeetsEveryPickupAndPowerUpOnTheCentreLane)
{
    StartRun(GameMode::Level, 1);
    Player& player = *Player::Instance();

    // The three power-up pickups appear in pairs, the pickup and the ability it starts: Magnet
    // with Magneto, Shield with Armor, DoubleCoins with CoinMultiplier.
    const std::vector<std::string> met = {
        "On Coin Collected",   "On Gem Collected",         "On Sweetorb Collected",
        "On Magnet Collected", "On Magneto Activated",     "On Shield Collected",
        "On Armor Activated",  "On DoubleCoins Collected", "On CoinMultiplier Activated"};
    PlayUntil([&] { return SeenAll(met); }, 60.0);

    // Checked line by line, so that after a timeout the failure names the missing pickup instead
    // of reporting just that something was absent.
    for (const std::string& line : met) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_GE(player.Inventory().gems, 1);
    EXPECT_FALSE(player.IsDead());
}

TEST_F(PickupsInPlay, AnEndlessRunArmsTheSpecialWithThreeSweetorbsAndItRunsOutIntoTheAfterglow)
{
    // Past the tutorial level, whose meter starts at 0.7.
    PlayerData::SetCurrentLevel(2);
    StartRun(GameMode::Endless, 0);
    Player& player = *Player::Instance();

    PlayUntil([&player] { return player.canUseAbility; }, 40.0);
    ASSERT_TRUE(player.canUseAbility);
    // The wait stopped in the first frame in which the special was ready, so the count is what it
    // took to arm it.
    EXPECT_EQ(player.Inventory().sweetorbs, 3);
    // Called directly in place of a touch gesture; the ability is active on return, with no frame
    // in between.
    player.OnDoubleTap();
    EXPECT_TRUE(player.IsAbilityActive());
    EXPECT_TRUE(log.Contains("On " + ToString(player.PlayerAbility()) + " Activated"));

    PlayUntil([&player] { return !player.IsAbilityActive(); }, 20.0);
    EXPECT_EQ(player.Inventory().abiltyUsed, 1);
    // This line belongs to the afterglow: when the special runs out, the runner is given
    // Invincible.
    EXPECT_TRUE(log.Contains("On Invincible Activated"));
    EXPECT_FALSE(player.IsDead());
}

} // namespace
