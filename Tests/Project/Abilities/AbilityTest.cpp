/*
 * Plays the game's abilities on a running character and checks how long they last, what they
 * change meanwhile and whether it is undone afterwards. A test starts an ability, steps game time,
 * and reads the runner, the player, the hud and the sound log. Special abilities grow with the
 * ability level, and at their natural end count a use and start the Invincible afterglow;
 * collected power-ups do neither. Parameterised suites apply the same check to a group of kinds,
 * and the single tests after them cover restarts, overlaps and early ends.
 */
#include "Project/Support/AbilityFixture.h"

#include "Project/Scripts/Core/Constants.h"

#include <gmock/gmock.h>

#include <string>

using namespace Engine;
using testing::Contains;
using testing::Not;

// The kinds print by their names in the test list, as the game writes them.
void PrintTo(PowerUps kind, std::ostream* os) { *os << ToString(kind); }

namespace {

class Abilities : public Testing::AbilityFixture {
protected:
    // Special abilities by double tap, the others as their pickup or the afterglow starts them.
    Ability& Begin(PowerUps kind) { return Ability::IsSpecial(kind) ? Fire(kind) : Start(kind); }

    // The length in seconds before any level bonus, read from the live settings. Kinds without a
    // field of their own get the common duration. Invincible would get it too, although it lasts a
    // fixed five seconds, so this is not the place to ask for the afterglow.
    float BaseDuration(PowerUps kind) const
    {
        switch (kind) {
        case PowerUps::EpicCharge: return durations->epicCharge;
        case PowerUps::EnchantedCharm: return durations->enchantedCharm;
        case PowerUps::MegaLeap: return durations->megaLeap;
        case PowerUps::MightyCape: return durations->mightyCape;
        case PowerUps::RollCharge: return durations->rollCharge;
        case PowerUps::ScoreMultiplier: return durations->scoreMultiplier;
        case PowerUps::Tornado: return durations->tornado;
        default: return durations->commonPowerUp;
        }
    }

    // Dead, revived and running again.
    void DieAndRevive()
    {
        // Water is used because it has to kill with any ability running, whereas protective kinds
        // absorb an "Obstacle". A failed ASSERT leaves just this helper, and the calling test goes
        // on.
        ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Water")));
        Seconds(2.5);
        ASSERT_TRUE(runner->IsDead());
        player->SaveMe();
        // Waits for the revival as long as needed, but gives up after 120 frames so that a runner
        // who never starts fails the check below instead of hanging the test.
        for (int i = 0; i < 120 && !runner->IsRunning(); ++i) {
            Frame();
        }
        Frames(2);
        ASSERT_TRUE(runner->IsRunning());
    }

    // Really makes the runner jump, so a test that calls it must expect him in the air afterwards.
    // The two frames give the jump time to show in his state.
    bool JumpTaken()
    {
        runner->Jump();
        Frames(2);
        return runner->IsJumping();
    }
};

// Separate classes, because each suite is filled with its own list of kinds.
class EachSpecial : public Abilities, public testing::WithParamInterface<PowerUps> {};
class EachCollected : public Abilities, public testing::WithParamInterface<PowerUps> {};
class EachKind : public Abilities, public testing::WithParamInterface<PowerUps> {};

// The name becomes part of the test's name, so it has to be unique within a suite and made of
// letters and digits.
std::string KindName(const testing::TestParamInfo<PowerUps>& info) { return ToString(info.param); }

TEST_P(EachSpecial, LastsItsBasePlusHalfASecondPerLevelThenCountsAUseAndGlowsFiveSeconds)
{
    const PowerUps kind = GetParam();
    const std::string name = ToString(kind);
    SetAbilityLevel(3);
    Run();
    Ability& ability = Fire(kind);
    // Each level adds half a second, so level 3 adds 1.5.
    const float expected = BaseDuration(kind) + 1.5f;

    EXPECT_FLOAT_EQ(ability.duration, expected);
    EXPECT_TRUE(log.Contains("On " + name + " Activated"));
    EXPECT_THAT(Sounds(), Contains("AbilityStart"));
    EXPECT_TRUE(player->IsAbilityActive());
    EXPECT_FLOAT_EQ(hud->sweetorbIndicator->fillAmount(), 1.0f);

    Seconds(expected / 2.0);
    // The special's bar drains from 1 to 0, the opposite of the pickup timers. The tolerance
    // allows for time moving in whole frames.
    EXPECT_NEAR(hud->sweetorbIndicator->fillAmount(), 0.5f, 0.02f);
    // Brings the total to a tenth of a second before the end; the next wait goes a tenth past it.
    // Checking both sides pins down the duration, and the use is counted only after the end.
    Seconds(expected / 2.0 - 0.1);
    EXPECT_TRUE(Running(kind));
    EXPECT_EQ(player->Inventory().abiltyUsed, 0);

    Seconds(0.2);
    EXPECT_FALSE(Running(kind));
    EXPECT_FALSE(Listed(kind));
    EXPECT_EQ(player->Inventory().abiltyUsed, 1);
    EXPECT_THAT(Sounds(), Contains("AbilityEnd"));
    EXPECT_FLOAT_EQ(hud->sweetorbIndicator->fillAmount(), 0.0f);
    EXPECT_FALSE(hud->sweetorbFillVfx->activeSelf());
    EXPECT_FALSE(hud->speedEffect->activeSelf());

    // Started by the special as it ended, without any call from the test.
    EXPECT_TRUE(Running(PowerUps::Invincible));
    EXPECT_TRUE(log.Contains("On Invincible Activated"));
    // The glow is about 0.1 seconds old by now, so this reaches roughly 4.9 of its 5 seconds, and
    // the next wait takes it past the end.
    Seconds(4.8);
    EXPECT_TRUE(Listed(PowerUps::Invincible));
    Seconds(0.4);
    EXPECT_FALSE(Running(PowerUps::Invincible));
    EXPECT_TRUE(player->activeAbility.empty());
}

INSTANTIATE_TEST_SUITE_P(Abilities, EachSpecial,
                         testing::Values(PowerUps::EpicCharge, PowerUps::EnchantedCharm, PowerUps::MegaLeap,
                                         PowerUps::MightyCape, PowerUps::RollCharge, PowerUps::ScoreMultiplier,
                                         PowerUps::Tornado),
                         KindName);

TEST_F(Abilities, EpicChargeAtLevelThreeFromSixSecondsLastsSevenAndAHalf)
{
    // A fixed base makes the sum explicit: 6 + 3 * 0.5 = 7.5.
    durations->epicCharge = 6.0f;
    SetAbilityLevel(3);
    Run();
    EXPECT_FLOAT_EQ(Fire(PowerUps::EpicCharge).duration, 7.5f);
}

TEST_P(EachCollected, LastsTheCommonDurationWithItsPickupTimerFillingUp)
{
    const PowerUps kind = GetParam();
    const std::string name = ToString(kind);
    // Anything that is neither Magneto nor Armor gets the double coins indicator, so another
    // collected kind in this suite would need its own branch.
    const Ref<Image> indicator = kind == PowerUps::Magneto ? hud->magnetIndicator
                                 : kind == PowerUps::Armor ? hud->shieldIndicator
                                                           : hud->doubleCoinsIndicator;
    // A bonus from level 5 would add 2.5 seconds, so the plain common duration below shows that
    // levels do not count here.
    SetAbilityLevel(5);
    Run();
    Ability& ability = Start(kind);
    const double common = durations->commonPowerUp;

    EXPECT_FLOAT_EQ(ability.duration, durations->commonPowerUp);
    EXPECT_TRUE(log.Contains("On " + name + " Activated"));
    EXPECT_THAT(Sounds(), Contains("PowerUpStart"));
    EXPECT_TRUE(ParentShown(indicator));
    EXPECT_FLOAT_EQ(indicator->fillAmount(), 0.0f);
    // A collected power-up does not occupy the place of the special ability.
    EXPECT_FALSE(player->IsAbilityActive());

    Seconds(common / 4.0);
    EXPECT_NEAR(indicator->fillAmount(), 0.25f, 0.01f);
    // Together with the first quarter this makes the common duration less a tenth of a second.
    Seconds(common * 3.0 / 4.0 - 0.1);
    EXPECT_TRUE(Running(kind));
    Seconds(0.2);
    EXPECT_FALSE(Running(kind));
    EXPECT_FALSE(Listed(kind));
    EXPECT_FALSE(ParentShown(indicator));
    // Only the magnet has an end sound; no collected power-up leaves an afterglow or counts a use.
    EXPECT_EQ(Testing::RunnerFixture::Sounds().back() == "PowerUpEnd", kind == PowerUps::Magneto);
    EXPECT_FALSE(Listed(PowerUps::Invincible));
    EXPECT_EQ(player->Inventory().abiltyUsed, 0);
}

INSTANTIATE_TEST_SUITE_P(Abilities, EachCollected,
                         testing::Values(PowerUps::Magneto, PowerUps::Armor, PowerUps::CoinMultiplier), KindName);

TEST_F(Abilities, InvincibleGlowsFiveSecondsSilentlyAndLeavesTheHudAlone)
{
    Run();
    // Taken before the start, so the comparison at the end covers the start sound, the end sound
    // and anything between.
    const std::size_t soundsBefore = Sounds().size();
    Ability& glow = Start(PowerUps::Invincible);

    EXPECT_FLOAT_EQ(glow.duration, 5.0f);
    EXPECT_TRUE(Listed(PowerUps::Invincible));
    Seconds(4.9);
    EXPECT_TRUE(Running(PowerUps::Invincible));
    Seconds(0.2);
    EXPECT_FALSE(Running(PowerUps::Invincible));
    EXPECT_EQ(Sounds().size(), soundsBefore);
    EXPECT_FALSE(hud->sweetorbFillVfx->activeSelf());
}

TEST_P(EachKind, ProtectsTheRunnerFromAnObstacleOnlyWhenItIsAProtectiveKind)
{
    const PowerUps kind = GetParam();
    Run();
    Begin(kind);
    Frames(2);

    // True means that the runner died of the hit.
    const bool died = player->OnObstacleTriggered(TaggedCollider("Obstacle"));

    EXPECT_EQ(died, !Protects(kind));
}

TEST_P(EachKind, ARunnerRevivedAfterItStartsClean)
{
    const PowerUps kind = GetParam();
    Run();
    Begin(kind);
    // Short enough that the ability is still running when the runner dies, so it is cut off and
    // not ended by its timer.
    Frames(10);

    DieAndRevive();
    Seconds(0.3);

    EXPECT_FALSE(Running(kind));
    EXPECT_TRUE(player->activeAbility.empty());
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, StartSpeed);
    EXPECT_FLOAT_EQ(RunnerAnimator().speed(), 1.0f);
    EXPECT_FLOAT_EQ(runner->jumpHeight, runner->defaultJumpHeight);
    EXPECT_EQ(player->scoreMultiplier, 1);
    EXPECT_FALSE(ShownObject(hud->x2icon));
    EXPECT_FALSE(hud->speedEffect->activeSelf());
    EXPECT_FALSE(hud->sweetorbFillVfx->activeSelf());
    EXPECT_FALSE(ParentShown(hud->magnetIndicator));
    EXPECT_FALSE(ParentShown(hud->shieldIndicator));
    EXPECT_FALSE(ParentShown(hud->doubleCoinsIndicator));
    EXPECT_FALSE(WindSounding());
    // A hook left here would act on a power-up started later.
    EXPECT_TRUE(player->disablePowerUp.Empty());
    // An ability cut short by death does not count as used.
    EXPECT_EQ(player->Inventory().abiltyUsed, 0);
    // Comes last because it changes the runner's state. It matters most after the cape, which
    // refuses jumps while it runs.
    EXPECT_TRUE(JumpTaken());
}

INSTANTIATE_TEST_SUITE_P(Abilities, EachKind, testing::ValuesIn(Testing::AbilityFixture::AllKinds), KindName);

TEST_F(Abilities, AShieldHookLeftByADeathNeverEndsTheNextShieldTwice)
{
    Run();
    Start(PowerUps::Armor);
    DieAndRevive();
    Start(PowerUps::Armor);

    // The second shield must have one hook, not a second beside the one from before the death, or
    // a single hit would end it twice.
    EXPECT_EQ(player->disablePowerUp.Count(), 1u);
    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    EXPECT_FALSE(Running(PowerUps::Armor));
    EXPECT_TRUE(player->disablePowerUp.Empty());
}

// What is expected of the runner while the ability runs. The starting point is a speed of 14 and a
// jump height of 1.2.
struct MotionCase {
    PowerUps kind;
    float speedWhileRunning;
    float jumpHeightWhileRunning;
    bool jumpsWhileRunning;
};

// Without this the test framework would print the bytes of the struct when a case fails.
void PrintTo(const MotionCase& c, std::ostream* os) { *os << ToString(c.kind); }

class MotionModes : public Abilities, public testing::WithParamInterface<MotionCase> {};

TEST_P(MotionModes, SetWhileRunningAndUndoneAtTheEnd)
{
    const MotionCase c = GetParam();
    Run();
    // Set before the ability starts and different from the usual start speed, so the value
    // restored at the end must be the one remembered and not a default.
    runner->minForwardSpeed = 14.0f;
    Ability& ability = Fire(c.kind);
    Frames(30);

    EXPECT_FLOAT_EQ(runner->minForwardSpeed, c.speedWhileRunning);
    EXPECT_FLOAT_EQ(runner->jumpHeight, c.jumpHeightWhileRunning);
    if (c.kind == PowerUps::MightyCape) {
        EXPECT_TRUE(runner->IsFlying());
        EXPECT_TRUE(WindSounding());
    }
    // The jump happens in the middle of the ability, so its end must also cope with a runner who
    // has just jumped.
    EXPECT_EQ(JumpTaken(), c.jumpsWhileRunning);

    // Waits well past the end, since the last checks need the runner back on his feet and able to
    // jump.
    Seconds(ability.duration + 1.0);
    EXPECT_FALSE(Running(c.kind));
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 14.0f);
    EXPECT_FLOAT_EQ(runner->jumpHeight, runner->defaultJumpHeight);
    EXPECT_FALSE(WindSounding());
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_TRUE(JumpTaken());
}

// Four kinds raise the speed to 25, and of these the cape alone refuses jumps. MegaLeap changes
// just the jump height, from 1.2 to 2.5, and the last two leave the movement as it was.
INSTANTIATE_TEST_SUITE_P(Abilities, MotionModes,
                         testing::Values(MotionCase{PowerUps::EpicCharge, 25.0f, 1.2f, true},
                                         MotionCase{PowerUps::MightyCape, 25.0f, 1.2f, false},
                                         MotionCase{PowerUps::RollCharge, 25.0f, 1.2f, true},
                                         MotionCase{PowerUps::Tornado, 25.0f, 1.2f, true},
                                         MotionCase{PowerUps::MegaLeap, 14.0f, 2.5f, true},
                                         MotionCase{PowerUps::EnchantedCharm, 14.0f, 1.2f, true},
                                         MotionCase{PowerUps::ScoreMultiplier, 14.0f, 1.2f, true}),
                         [](const testing::TestParamInfo<MotionCase>& info) { return ToString(info.param.kind); });

TEST_F(Abilities, EpicChargeSpeedsTheRunAnimationAndShowsSpeedLinesUntilItEnds)
{
    Run();
    Ability& charge = Fire(PowerUps::EpicCharge);
    Frames(2);
    // The animation is sped up separately from the runner, so it has to be put back separately
    // too.
    EXPECT_FLOAT_EQ(RunnerAnimator().speed(), 1.75f);
    EXPECT_TRUE(hud->speedEffect->activeSelf());

    Seconds(charge.duration + 0.2);
    EXPECT_FLOAT_EQ(RunnerAnimator().speed(), 1.0f);
    EXPECT_FALSE(hud->speedEffect->activeSelf());
}

TEST_F(Abilities, ScoreMultiplierCountsFivePointsATickUnderTheX2Icon)
{
    // Goes through the level start, like the other test that reads the score, and the assertion
    // makes sure that the runner is off before the ability is fired.
    StartLevel();
    Seconds(3.5);
    ASSERT_TRUE(runner->IsRunning());
    Ability& multiplier = Fire(PowerUps::ScoreMultiplier);
    Frames(2);
    EXPECT_EQ(player->scoreMultiplier, Constants::ScoreMultiplier);
    EXPECT_TRUE(ShownObject(hud->x2icon));

    const int before = player->Inventory().score;
    Seconds(1.0);
    // At five points a tick, 50 points in a second are ten ticks. The tolerance of 5 allows for
    // one tick more or less.
    EXPECT_NEAR(player->Inventory().score - before, 50, 5);

    Seconds(multiplier.duration);
    EXPECT_EQ(player->scoreMultiplier, 1);
    EXPECT_FALSE(ShownObject(hud->x2icon));
}

TEST_F(Abilities, ASpecialEndedByTheRunManagerNeitherCountsAUseNorGlows)
{
    Run();
    Fire(PowerUps::RollCharge);
    Seconds(0.5);

    // Ends the ability from outside after half a second. The speed is restored and the end sound
    // played, but the use and the afterglow belong to an ability that ran its full time.
    player->DisableAbility();

    EXPECT_FALSE(Running(PowerUps::RollCharge));
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, StartSpeed);
    EXPECT_EQ(player->Inventory().abiltyUsed, 0);
    EXPECT_FALSE(Listed(PowerUps::Invincible));
    EXPECT_THAT(Sounds(), Contains("AbilityEnd"));
}

TEST_F(Abilities, ASpecialStartedAgainWhileRunningRestartsItsTimerAndStillRestoresTheRunSpeed)
{
    Run();
    Ability& charge = Fire(PowerUps::EpicCharge);
    Seconds(1.0);

    Fire(PowerUps::EpicCharge);

    EXPECT_EQ(ListedCount(charge), 1u);
    // This counts the time the ability has run and is back at zero right after the second start,
    // as no frame has passed.
    EXPECT_FLOAT_EQ(charge.StartTime, 0.0f);
    // Without the restart the ability would have ended about a second before this point.
    Seconds(charge.duration - 0.1);
    EXPECT_TRUE(Running(PowerUps::EpicCharge));
    Seconds(0.3);
    EXPECT_FALSE(Running(PowerUps::EpicCharge));
    EXPECT_FALSE(Listed(PowerUps::EpicCharge));
    // If the second start took the raised speed for the normal one, the runner would be left at
    // that speed for good.
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, StartSpeed);
}

TEST_F(Abilities, APowerUpPickedAgainRestartsItsTimerAndIsListedOnceAtTheEnd)
{
    Run();
    Ability& armor = Start(PowerUps::Armor);
    Start(PowerUps::Magneto);
    const double common = durations->commonPowerUp;
    // Both power-ups have now used three quarters of their time; the shield is then started
    // afresh.
    Seconds(common * 0.75);

    Start(PowerUps::Armor);

    EXPECT_EQ(ListedCount(armor), 1u);
    // Picking it up again moves it to the back of the list instead of adding a second entry.
    EXPECT_EQ(player->activeAbility.back(), Ref<Ability>(&armor));
    EXPECT_EQ(player->disablePowerUp.Count(), 1u);
    // The magnet is now at 1.5 times its duration and has ended, while the shield is at 0.75 of
    // its new one. The last wait takes the shield to its full time and a little beyond.
    Seconds(common * 0.75);
    EXPECT_TRUE(Running(PowerUps::Armor));
    EXPECT_FALSE(Running(PowerUps::Magneto));
    Seconds(common * 0.25 + 0.2);
    EXPECT_FALSE(Running(PowerUps::Armor));
}

TEST_F(Abilities, ArmorEndsAtTheFirstAbsorbedHit)
{
    Run();
    Start(PowerUps::Armor);
    Frames(2);

    EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));

    EXPECT_FALSE(Running(PowerUps::Armor));
    EXPECT_FALSE(ParentShown(hud->shieldIndicator));
    EXPECT_TRUE(player->disablePowerUp.Empty());
    // The second hit kills, as the shield was used up by the first.
    EXPECT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
}

TEST_F(Abilities, EnchantedCharmAbsorbsAnyNumberOfHits)
{
    Run();
    Fire(PowerUps::EnchantedCharm);
    Frames(2);

    // More than one hit, to tell the charm from the shield, which is spent after the first.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_FALSE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
    }
    EXPECT_TRUE(Running(PowerUps::EnchantedCharm));
}

TEST_F(Abilities, APowerUpStartedDuringTheSpecialKeepsItsVisualHiddenWhileItRuns)
{
    Run();
    Fire(PowerUps::EpicCharge);
    Ability& magnet = Start(PowerUps::Magneto);

    // The magnet is active and listed, but the special's visual keeps the stage.
    EXPECT_FALSE(magnet.child->activeSelf());
    EXPECT_TRUE(PooledKind(PowerUps::EpicCharge).child->activeSelf());
    EXPECT_TRUE(Listed(PowerUps::Magneto));
    // Being hidden does not stop the timer, so the magnet still ends on its own.
    Seconds(magnet.duration + 0.2);
    EXPECT_FALSE(Running(PowerUps::Magneto));
}

TEST_F(Abilities, AStartingSpecialHidesThePowerUpVisuals)
{
    Run();
    Ability& magnet = Start(PowerUps::Magneto);
    Ability& armor = Start(PowerUps::Armor);
    // Already hidden by the shield: of several power-ups, the one started last is shown.
    EXPECT_FALSE(magnet.child->activeSelf());
    EXPECT_TRUE(armor.child->activeSelf());

    Fire(PowerUps::Tornado);

    // The special hides the visual that was showing, here the shield's.
    EXPECT_FALSE(armor.child->activeSelf());
    EXPECT_TRUE(PooledKind(PowerUps::Tornado).child->activeSelf());
}

TEST_F(Abilities, TheCapesWindLoopsFromItsStartToItsEnd)
{
    Run();
    Ability& cape = Fire(PowerUps::MightyCape);
    Frames(2);
    EXPECT_TRUE(WindSounding());
    const auto& plays = Engine::AudioPlayLog::Entries();
    const auto windPlay = std::find_if(plays.begin(), plays.end(), [](const auto& e) { return e.clip == "CapeWind"; });
    // Must hold before the iterator is used, since the end of the list cannot be dereferenced.
    ASSERT_NE(windPlay, plays.end());
    EXPECT_TRUE(windPlay->loop);

    Seconds(cape.duration + 0.2);
    EXPECT_FALSE(WindSounding());
}

TEST_F(Abilities, ATornadoFromSpeedFourteenRunsAtTwentyFiveAndTheScoreClockCannotSpeedItUp)
{
    StartLevel();
    Seconds(3.5);
    runner->minForwardSpeed = 14.0f;
    // One point short of 600, so the score passes that mark while the tornado is running.
    player->Inventory().score = 599;
    Ability& tornado = Fire(PowerUps::Tornado);
    Seconds(0.3);

    EXPECT_GE(player->Inventory().score, 600);
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 25.0f);
    Seconds(tornado.duration);
    // Back to exactly 14: passing the mark changed neither the raised speed nor the one to be
    // restored.
    EXPECT_FLOAT_EQ(runner->minForwardSpeed, 14.0f);
}

TEST_F(Abilities, AMissingAfterglowObjectStillEndsTheSpecial)
{
    Run();
    // Takes the afterglow's entry out of the pool before the special starts, so starting the glow
    // must fail when the special ends. remove_if only moves the entries to keep to the front;
    // erase then cuts off the rest.
    pools->vfxPrefabData.erase(std::remove_if(pools->vfxPrefabData.begin(), pools->vfxPrefabData.end(),
                                              [](const PrefabData& d) { return d.name == "Invincible"; }),
                               pools->vfxPrefabData.end());
    Ability& leap = Fire(PowerUps::MegaLeap);

    Seconds(leap.duration + 0.2);

    EXPECT_FALSE(Running(PowerUps::MegaLeap));
    // The failed glow costs nothing but a logged error: the use is counted and the list of active
    // abilities is empty.
    EXPECT_EQ(player->Inventory().abiltyUsed, 1);
    EXPECT_TRUE(player->activeAbility.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "VfxData not found for key : Invincible"));
}

} // namespace
