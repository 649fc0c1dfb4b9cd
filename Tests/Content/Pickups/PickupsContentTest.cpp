#include "Content/Pickups/Pickups.h"

#include "Support/EngineFixture.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Collectables/Collectable.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <string>

using namespace Engine;

namespace {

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
    for (int value = 1; value <= 11; ++value) {
        const PowerUps kind = static_cast<PowerUps>(value);
        GameObject* go = Resources::Instantiate(ToString(kind));
        ASSERT_NE(go, nullptr) << ToString(kind);
        EXPECT_FALSE(go->activeSelf());
        const Ability* ability = go->GetComponent<Ability>();
        ASSERT_NE(ability, nullptr) << ToString(kind);
        EXPECT_EQ(ability->PowerUp, kind);
        EXPECT_EQ(ability->powerUpDuration.get(), Resources::Load<PowerUpDuration>("PowerUpDuration"));
        EXPECT_EQ(go->transform().childCount(), 1u);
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
        EXPECT_TRUE(Resources::HasTemplate(entry.prefab.name)) << entry.name;
        keys.push_back(entry.name);
    }
    EXPECT_THAT(keys, testing::IsSupersetOf({"Magneto", "Armor", "CoinMultiplier", "EpicCharge", "EnchantedCharm",
                                             "MegaLeap", "MightyCape", "RollCharge", "ScoreMultiplier", "Tornado",
                                             "Invincible", "CollectEffect", "GemsCollectEffect"}));
}

} // namespace
