/*
 * Places objects around a runner standing at z 200, calls Player::ResetOrigin() and compares
 * positions before and after. The runner must land on z 0, so an object that follows the shift
 * loses exactly 200. Three outcomes are told apart: objects shifted with the runner, a boss put
 * back at its fixed distance, and track objects that do not move. One case resets in the middle of
 * a defeat flight and then lets the flight finish.
 */
#include "Project/Support/EnemyFixture.h"

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/Enemy/MeleeEnemy.h"
#include "Project/Scripts/Enemy/MeleeSpawnEnemy.h"
#include "Project/Scripts/Enemy/MovingSpawnAnimal.h"
#include "Project/Scripts/Enemy/MovingSpawnEnemy.h"
#include "Project/Scripts/Obstacles/Boulder.h"
#include "Project/Scripts/Obstacles/Dodgeable.h"
#include "Project/Scripts/Obstacles/Weapon.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The floating origin: every listener of Player::OnResetOrigin keeps its z relative to the runner's,
// sign included; a boss goes back to its remembered pose; track pieces' objects are left to the track.
class OriginReset : public Testing::EnemyFixture {
protected:
    // Far enough from zero that a shifted object and one left alone cannot be confused.
    static constexpr float RunnerZ = 200.0f;

    void SetUp() override
    {
        EnemyFixture::SetUp();
        Load();
        runner->transform().SetPosition({0.0f, 0.0f, RunnerZ});
    }

    // Holds the z from before the reset next to a non-owning pointer, so the object must outlive
    // the comparison. The name labels a failed check.
    struct Watched {
        std::string name;
        const Component* object;
        float before;
    };

    void Watch(const std::string& name, const Component& c) { watched.push_back({name, &c, Z(c)}); }
    static float Z(const Component& c) { return c.transform().position().z; }

    std::vector<Watched> watched;
};

TEST_F(OriginReset, EveryListenerKeepsItsPlaceRelativeToTheRunner)
{
    // The offsets lie on both sides of the runner on purpose: 212 must become 12, while 197 must
    // become -3 and 175 must become -25.
    MeleeSpawnEnemy& ahead = MakeEnemy<MeleeSpawnEnemy>({1.25f, 0.0f, RunnerZ + 12.0f});
    MeleeSpawnEnemy& passed = MakeEnemy<MeleeSpawnEnemy>({-1.25f, 0.0f, RunnerZ - 3.0f});
    MovingSpawnEnemy& behind = MakeEnemy<MovingSpawnEnemy>({1.25f, 0.0f, RunnerZ - 15.0f});
    MovingSpawnEnemy& overtaking = MakeEnemy<MovingSpawnEnemy>({-1.25f, 0.0f, RunnerZ + 2.0f});
    MovingSpawnAnimal& animal = MakeEnemy<MovingSpawnAnimal>({0.0f, 0.0f, RunnerZ - 25.0f});

    GameObject& axe = Body("Axe", {1.25f, 1.0f, RunnerZ + 30.0f});
    axe.AddComponent<Weapon>();
    GameObject& rock = Body("Rock", {-1.25f, 0.0f, RunnerZ + 6.0f});
    auto& dodgeable = rock.AddComponent<Dodgeable>();

    // The mixed types are held as Component pointers, since only their transforms are read.
    for (const auto& [name, c] :
         std::vector<std::pair<std::string, const Component*>>{{"minion ahead", &ahead},
                                                               {"passed minion", &passed},
                                                               {"chaser behind", &behind},
                                                               {"overtaking chaser", &overtaking},
                                                               {"animal", &animal},
                                                               {"weapon", axe.GetComponent<Weapon>()},
                                                               {"lying rock", &dodgeable}}) {
        Watch(name, *c);
    }

    player->ResetOrigin();

    // The loop subtracts RunnerZ as the size of the shift, which is right only if the runner
    // really ended at 0.
    ASSERT_EQ(RunnerPosition().z, 0.0f);
    for (const Watched& w : watched) {
        EXPECT_NEAR(Z(*w.object), w.before - RunnerZ, 0.001f) << w.name;
    }
}

TEST_F(OriginReset, TheBossGoesBackToItsPlaceAheadOfTheRunner)
{
    GameObject& go = GameObject::Create("Boss");
    // Kept inactive while the component is added and its health set, so that the boss starts with
    // that health in place.
    go.SetActive(false);
    auto& boss = go.AddComponent<BossEnemy>();
    boss.health = 10.0f;
    go.SetActive(true);
    ASSERT_EQ(Z(boss), RunnerZ + BossEnemy::Distance);
    // Moved off its place to tell the two rules apart: a plain shift would leave it at z 40, but
    // it must come back at Distance.
    boss.transform().SetPosition({0.0f, 0.0f, RunnerZ + 40.0f});

    player->ResetOrigin();
    EXPECT_EQ(boss.transform().position(), Vector3(0.0f, 0.0f, BossEnemy::Distance));
}

TEST_F(OriginReset, AMinionInItsDefeatFlightFliesOnFromItsNewPlace)
{
    MeleeSpawnEnemy& minion = MakeEnemy<MeleeSpawnEnemy>({0.0f, 0.0f, RunnerZ + 50.0f});
    MoveOntoRunner(minion.gameObject());
    Frame();
    ASSERT_TRUE(minion.IsFlying()) << "a standing runner kicks";
    // About half of the one-second flight, so the reset hits the minion in mid-air.
    Frames(30);
    const float relative = Z(minion) - RunnerZ;

    player->ResetOrigin();
    EXPECT_NEAR(Z(minion), relative, 0.001f);
    // Together with the 30 frames before the reset this passes the full second, so the flight has
    // ended.
    Frames(31);
    const QuadraticCurve* curve = Curve(CurveOnLane::SameLaneEnemy);
    // The runner now stands at z 0, so the span of the curve from start to end is itself the
    // expected landing z. A curve left at the old origin would end about 200 further on.
    const float length = curve->EndPoint->localPosition().z - curve->StartPoint->localPosition().z;
    EXPECT_NEAR(Z(minion), length, 0.001f) << "it lands at the end of its re-based curve";
}

TEST_F(OriginReset, TrackEnemiesAndObstaclesAreLeftToTheirTrackPiece)
{
    MeleeEnemy& enemy = MakeEnemy<MeleeEnemy>({0.0f, 0.0f, RunnerZ + 20.0f});
    GameObject& go = Body("Boulder", {1.25f, 0.0f, RunnerZ + 25.0f}, "Jumping");
    auto& boulder = go.AddComponent<Boulder>();
    // The reset must not touch these two: they keep their absolute z of 220 and 225, although the
    // runner has gone to 0.
    player->ResetOrigin();
    EXPECT_EQ(Z(enemy), RunnerZ + 20.0f);
    EXPECT_EQ(Z(boulder), RunnerZ + 25.0f);
}

} // namespace
