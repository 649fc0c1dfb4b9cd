/*
 * Covers the enemies that are spawned during a run and reused: melee minions, runners from behind
 * and the animals of the witch chase. Instead of standing on the track for good, they deactivate
 * when they are finished, so the tests look at activeSelf as well as at the reset pose. Chasers
 * start behind the runner, gain on it at a fixed extra speed and leave once they are far enough
 * ahead. A dead runner hides them too, and closing the portal hides the animals.
 */
#include "Project/Support/EnemyFixture.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Enemy/MeleeSpawnEnemy.h"
#include "Project/Scripts/Enemy/MovingSpawnAnimal.h"
#include "Project/Scripts/Enemy/MovingSpawnEnemy.h"

#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Feedback/EventFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"

#include <gmock/gmock.h>

#include <string>

using namespace Engine;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

class SpawnedEnemies : public Testing::EnemyFixture {
protected:
    // Hits the runner with an obstacle and runs frames until the death is complete, which comes
    // some time after the hit. The loop is capped at 60 frames so a missing death fails instead of
    // hanging. A failed ASSERT leaves this helper but not the test that called it.
    void KillRunner()
    {
        ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
        for (int i = 0; i < 60 && !runner->IsDead(); ++i) {
            Frame();
        }
        ASSERT_TRUE(runner->IsDead());
    }

    static bool Active(const Component& c) { return c.gameObject().activeSelf(); }
    static float Z(const Component& c) { return c.transform().position().z; }
};

// ---- Melee minion ----

TEST_F(SpawnedEnemies, AMinionStandsWhereTheBossPutItAndPlaysItsSpawnFeedback)
{
    Run();
    int played = 0;
    // The feedback player is attached in the setup callback so it is already there when the minion
    // wakes and plays it.
    MeleeSpawnEnemy& minion = MakeEnemy<MeleeSpawnEnemy>({0.3f, 0.0f, 40.0f}, [&played](MeleeSpawnEnemy& e) {
        auto& feedback = e.gameObject().AddComponent<Feedbacks::FeedbackPlayer>();
        feedback.Played.Subscribe([&played] { ++played; });
        e.spawnFeedback.Reset(&feedback);
    });
    // A track enemy placed at 0.3 would be pulled to the centre lane; a spawned one keeps its
    // exact x.
    EXPECT_EQ(minion.transform().position(), Vector3(0.3f, 0.0f, 40.0f)) << "no lane snap";
    EXPECT_EQ(played, 1);
    // Coming back from the pool is a new activation, so the feedback plays a second time.
    minion.gameObject().SetActive(false);
    minion.gameObject().SetActive(true);
    EXPECT_EQ(played, 2);
}

TEST_F(SpawnedEnemies, ADefeatedMinionGoesBackToItsPoolAfterItsFlight)
{
    Into("Sliding");
    MeleeSpawnEnemy& minion = MakeEnemy<MeleeSpawnEnemy>({0.0f, 0.0f, 500.0f});
    Frame();
    Touch(minion);
    EXPECT_EQ(player->Inventory().enemiesKilled, 1);
    // The flight is over after a second, but the minion stays active while it waits another second
    // for its reset.
    Frames(61);
    EXPECT_TRUE(Active(minion));
    Frames(61);
    // The reset has now hidden the minion and already restored its scale and collider, so the next
    // use starts whole.
    EXPECT_FALSE(Active(minion));
    EXPECT_FALSE(minion.IsTriggered);
    EXPECT_TRUE(minion.collider->enabled());
    EXPECT_EQ(minion.transform().localScale(), Vector3::one());
}

TEST_F(SpawnedEnemies, AMinionDefeatedJustBeforeTheRunnerDiesComesBackWholeFromItsPool)
{
    Into("Sliding");
    MeleeSpawnEnemy& minion = MakeEnemy<MeleeSpawnEnemy>({0.0f, 0.0f, 500.0f});
    Frame();
    Touch(minion);
    // Landing comes after about 60 frames and the reset after about 120, so at 70 the minion is
    // shrunk to nothing with its reset still to come. The runner's death falls into that gap.
    Frames(70);
    ASSERT_EQ(minion.transform().localScale(), Vector3::zero()) << "landed, waiting for its reset";
    KillRunner();
    Frame();
    ASSERT_FALSE(Active(minion));

    player->SaveMe();
    // Gives the saved runner time to get going again, and is also longer than what was left of the
    // minion's wait.
    Frames(120);
    ASSERT_TRUE(runner->IsRunning());
    // Placing the minion ahead of the runner and activating it stands in for a new spawn from the
    // pool.
    minion.transform().SetPosition({0.0f, 0.0f, RunnerPosition().z + 20.0f});
    minion.gameObject().SetActive(true);
    EXPECT_EQ(minion.transform().localScale(), Vector3::one());
    EXPECT_TRUE(minion.collider->enabled());
    EXPECT_FALSE(minion.IsFlying());
    Touch(minion);
    EXPECT_TRUE(player->IsDying()) << "a live minion again";
}

TEST_F(SpawnedEnemies, AMinionThatKillsTheRunnerCelebratesThenHidesWithTheDeath)
{
    Run();
    MeleeSpawnEnemy& minion = MakeEnemy<MeleeSpawnEnemy>({0.0f, 0.0f, 500.0f});
    Touch(minion);
    EXPECT_TRUE(player->IsDying());
    EXPECT_THAT(log.Messages(), IsSupersetOf({"Kill Player", "Play Animation Enemy Celebration"}));
    for (int i = 0; i < 60 && !runner->IsDead(); ++i) {
        Frame();
    }
    EXPECT_FALSE(Active(minion));
}

// ---- Runner from behind ----

TEST_F(SpawnedEnemies, ARunnerFromBehindChasesThreeUnitsASecondFasterAndLeavesOnceFarAhead)
{
    Run();
    const float start = RunnerPosition().z;
    MovingSpawnEnemy& chaser = MakeEnemy<MovingSpawnEnemy>(
        {-1.25f, 0.0f, start - 10.0f}, [](MovingSpawnEnemy& e) { e.resetDistance = 4.0f; }, false);
    EXPECT_TRUE(chaser.IsTriggered);
    Frames(3);
    EXPECT_EQ(AnimationState(chaser), "Run");
    Frames(57);
    // After 60 frames the chaser has gained 3 units, so a gap of -10 has become -7.
    EXPECT_NEAR(Z(chaser) - RunnerPosition().z, -10.0f + 3.0f, 0.3f);

    // It has to gain 10 units to catch up and 4 more to get past resetDistance. At 3 units a
    // second that takes about 4.7 s or 280 frames, well within the limit of 400.
    for (int i = 0; i < 400 && Active(chaser); ++i) {
        Frame();
    }
    EXPECT_FALSE(Active(chaser));
    EXPECT_FALSE(chaser.IsTriggered);
    EXPECT_NEAR(Z(chaser), start - 10.0f, 0.01f) << "reset to where it woke";
}

TEST_F(SpawnedEnemies, ARunnerFromBehindKillsEvenAJumpingRunnerAndGoesAway)
{
    Into("Jumping");
    MovingSpawnEnemy& chaser = MakeEnemy<MovingSpawnEnemy>({0.0f, 0.0f, -500.0f});
    Touch(chaser);
    EXPECT_TRUE(player->IsDying());
    EXPECT_THAT(Sounds(), Contains("Taunt"));
    EXPECT_FALSE(Active(chaser));
}

TEST_F(SpawnedEnemies, ARunnerFromBehindPassesAProtectedRunnerAndHidesWhenTheRunnerDies)
{
    Run();
    Activate(PowerUps::EpicCharge);
    MovingSpawnEnemy& chaser = MakeEnemy<MovingSpawnEnemy>({0.0f, 0.0f, -500.0f});
    Touch(chaser);
    EXPECT_FALSE(player->IsDying());
    EXPECT_EQ(player->Inventory().enemiesKilled, 1);
    // Passing a protected runner counts as a kill, but the chaser is neither hidden nor thrown
    // back.
    EXPECT_TRUE(Active(chaser));

    // The chaser is moved to another lane and 30 units back so that it cannot reach the runner,
    // which leaves the runner's death as the reason for hiding.
    chaser.transform().SetPosition({1.25f, 0.0f, RunnerPosition().z - 30.0f});
    // The protection has to go first, or the obstacle would not kill the runner.
    player->activeAbility.clear();
    KillRunner();
    Frame();
    EXPECT_FALSE(Active(chaser));
}

// ---- Animals of the witch chase ----

class Animals : public SpawnedEnemies {
protected:
    // The looping track has to exist before an animal is made, because Animal hands it over in the
    // setup callback.
    void SetUp() override
    {
        SpawnedEnemies::SetUp();
        track = &Resources::AddAsset<AudioTrack>("Hooves");
        track->clips.emplace_back(&Clip("Hooves"));
        track->loop = true;
    }

    MovingSpawnAnimal& Animal(float z)
    {
        return MakeEnemy<MovingSpawnAnimal>({1.25f, 0.0f, z}, [this](MovingSpawnAnimal& e) {
            e.runTrack.Reset(track);
            e.resetDistance = 6.0f;
        });
    }

    // The pooled player of the running sound.
    AudioSource* Hooves() const
    {
        for (const TrackSource& player : audio->trackSources) {
            if (player.track.get() == track) {
                return player.source.get();
            }
        }
        return nullptr;
    }

    AudioTrack* track = nullptr;
};

TEST_F(Animals, AnAnimalRunsSixUnitsASecondFasterWithItsSoundLoopingAndLeavesFarAhead)
{
    Run();
    const float start = RunnerPosition().z;
    MovingSpawnAnimal& animal = Animal(start - 20.0f);
    EXPECT_TRUE(animal.IsTriggered);
    EXPECT_THAT(Sounds(), IsSupersetOf({"Hooves", "Attack"}));
    ASSERT_NE(Hooves(), nullptr);
    EXPECT_TRUE(Hooves()->isPlaying());
    Frames(60);
    // One second closes 6 of the 20 units, leaving the animal 14 behind.
    EXPECT_NEAR(Z(animal) - RunnerPosition().z, -20.0f + 6.0f, 0.3f);

    // Catching up 20 units and leaving 6 more at 6 units a second takes about 4.3 s or 260 frames,
    // again below the limit.
    for (int i = 0; i < 400 && Active(animal); ++i) {
        Frame();
    }
    EXPECT_FALSE(Active(animal));
    EXPECT_FALSE(Hooves()->isPlaying()) << "the loop stops with the animal";
}

TEST_F(Animals, ClosingThePortalSendsEveryAnimalHome)
{
    Run();
    level->SetIsWitchSegment(true);
    MovingSpawnAnimal& first = Animal(RunnerPosition().z - 20.0f);
    // Both animals use the same track, so the sound must be off once the two of them are gone.
    MovingSpawnAnimal& second = Animal(RunnerPosition().z - 30.0f);
    player->DisableWitchSequence();
    EXPECT_FALSE(Active(first));
    EXPECT_FALSE(Active(second));
    EXPECT_FALSE(Hooves()->isPlaying());

    // An animal activated again must still react to a second closing, here through the event
    // itself and not through DisableWitchSequence.
    first.gameObject().SetActive(true);
    player->OnPortalClose.Invoke();
    EXPECT_FALSE(Active(first));
}

TEST_F(Animals, AnAnimalThatCatchesTheRunnerKillsItAndGoesAway)
{
    // Sliding defeats a melee minion but gives no protection from an animal.
    Into("Sliding");
    MovingSpawnAnimal& animal = Animal(-500.0f);
    Touch(animal);
    EXPECT_TRUE(player->IsDying());
    EXPECT_THAT(Sounds(), Contains("Taunt"));
    EXPECT_FALSE(Active(animal));
}

} // namespace
