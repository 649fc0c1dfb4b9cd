/*
 * Plays story levels on their real tracks, steering with a simulated finger, and checks the level
 * data those runs depend on. A test starts a level by its index, which also finds the Track, then
 * inspects the objects below that track or plays on until a condition holds or a time limit
 * passes. The longest run installs a per-frame hook that notes what the runner meets and uses the
 * special ability, and compares the notes with a fixed list at the end.
 */
#include "Content/Content.h"

#include "Content/Support/ContentPlayFixture.h"

#include "Project/Scripts/Collectables/Collectable.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Enemy/Enemy.h"
#include "Project/Scripts/Obstacles/Obstacle.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LevelComplete.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace App {
// Gestures print by the names the player's scripts use.
void PrintTo(Finger::Swipe direction, std::ostream* os) { *os << ToString(direction); }
} // namespace App

namespace {

// The story levels booted from "Home" and played on their own tracks with a finger on the screen.
class StoryContent : public Testing::ContentPlayFixture {
protected:
    // ReturningPlayer comes before BootHome, so the managers in "Home" start with that player's
    // state already in place.
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        ReturningPlayer();
        BootHome();
    }

    LevelManager& Run() const { return *LevelManager::Instance(); }
    Player& Runner() const { return *Player::Instance(); }

    // The index counts from zero: Start(1) plays the second level and Start(3) the fourth. The
    // track is looked up after StartRun because it belongs to the run being started.
    void Start(int index)
    {
        StartRun(GameMode::Level, index);
        track = World::FindObjectOfType<Track>();
        ASSERT_NE(track, nullptr);
    }

    // Not owned: it points into the running level, is null until Start has run, and is replaced by
    // the next Start.
    Track* track = nullptr;
};

TEST_F(StoryContent, TheLevelsStartWithTheTutorialAndTheirMissionsAskForEveryKindOfTarget)
{
    std::vector<std::string> scenes;
    std::set<std::string> kinds;
    for (const auto& level : Run().levels) {
        ASSERT_TRUE(level);
        scenes.push_back(level->sceneName);
        // The tutorial level is left out, so neither its targets nor its objective text count
        // towards the checks below.
        if (level->sceneName == "Level1") {
            continue;
        }
        const std::pair<int, const char*> targets[] = {{level->targetScore, "score"},
                                                       {level->targetCoins, "coins"},
                                                       {level->targetEnemiesKilled, "enemies"},
                                                       {level->targetAbilityUse, "ability"}};
        for (const auto& [target, kind] : targets) {
            // A target of zero or less means the mission does not ask for that kind. The fourth
            // level, with a score of 800, 20 coins and one ability use, adds three kinds.
            if (target > 0) {
                kinds.insert(kind);
            }
        }
        EXPECT_FALSE(level->missionObjective.empty()) << level->sceneName;
    }
    ASSERT_EQ(scenes.size(), 17u);
    EXPECT_EQ(scenes.front(), "Level1");
    // The set is the union over the levels after the tutorial, so no single level has to ask for
    // all four kinds.
    EXPECT_EQ(kinds, (std::set<std::string>{"score", "coins", "enemies", "ability"}));
}

// The integration runs rely on it: a runner that never steers finishes the second level.
TEST_F(StoryContent, TheSecondLevelsCentreLaneCarriesOnlyPickups)
{
    Start(1);
    std::size_t harms = 0;
    // The centre lane lies at x = 0 and the side lanes at 1.25 to either side, so a distance above
    // 1 puts an object in a side lane. The two loops below apply the same rule to static obstacles
    // and enemies.
    for (const Component* harm : track->gameObject().GetComponentsInChildren<Obstacle>(true)) {
        EXPECT_GT(std::abs(harm->transform().position().x), 1.0f) << harm->gameObject().name();
        ++harms;
    }
    for (const Component* harm : track->gameObject().GetComponentsInChildren<StaticObstacle>(true)) {
        EXPECT_GT(std::abs(harm->transform().position().x), 1.0f) << harm->gameObject().name();
        ++harms;
    }
    for (const Component* harm : track->gameObject().GetComponentsInChildren<Enemy>(true)) {
        EXPECT_GT(std::abs(harm->transform().position().x), 1.0f) << harm->gameObject().name();
        ++harms;
    }
    // Without a minimum, a track on which the searches found nothing would pass the loops above.
    EXPECT_GE(harms, 10u);
    for (const Collectable* pickup : track->gameObject().GetComponentsInChildren<Collectable>(true)) {
        // Coins may lie in any lane; the other pickups must be on the centre line, where a runner
        // that never steers collects them.
        if (pickup->gameObject().name() != "Coin") {
            EXPECT_NEAR(pickup->transform().position().x, 0.0f, 1e-4f) << pickup->gameObject().name();
        }
    }
}

// A swipe into a side lane at the start, and the runner keeps to it.
class SideLane : public StoryContent, public testing::WithParamInterface<App::Finger::Swipe> {};

TEST_P(SideLane, SteeringIntoASideLaneOfTheSecondLevelMeetsADeadlyObstacle)
{
    // The sign of x for the lane: left is negative, right is positive.
    const float side = GetParam() == App::Finger::Swipe::Left ? -1.0f : 1.0f;
    Start(1);
    // The swipe waits until the runner has speed and the character is in its running state, so it
    // is made as a lane change during the run and not during the start.
    PlayUntil([this] { return Runner().Speed() > 0.0f && Runner().GetCharacter()->IsRunning(); }, 10.0);
    finger.SwipeTo(GetParam());
    Lift();
    PlayUntil([this] { return Runner().IsDead(); }, 30.0);
    EXPECT_TRUE(Runner().IsDead());
    // Checks that the death happened in the chosen lane, at x = -1.25 or 1.25, and not on the way
    // there or after drifting back.
    EXPECT_NEAR(Runner().Position().x, 1.25f * side, 0.1f);
    EXPECT_LT(Runner().Position().z, 100.0f) << "within the first lap";
}

// The generator turns the parameter into the test name's suffix, "Left" or "Right", in place of a
// number.
INSTANTIATE_TEST_SUITE_P(Lanes, SideLane, testing::Values(App::Finger::Swipe::Left, App::Finger::Swipe::Right),
                         [](const testing::TestParamInfo<App::Finger::Swipe>& info) {
                             return info.param == App::Finger::Swipe::Left ? "Left" : "Right";
                         });

// Every pickup, power-up, track obstacle, thrown weapon and enemy kind the tracks can bring on
// comes up in one run of the fourth level: its mission asks for the special ability, so the
// player double-taps whenever the meter is full.
TEST_F(StoryContent, TheFourthLevelMeetsEveryKindAndItsAbilityMissionEndsInTheFinish)
{
    Start(3);
    std::set<std::string> met;
    // The four lists are taken once, before play, and hold plain pointers into the track. What is
    // brought on later from the pools is not in them and is noted by pool size instead.
    const std::vector<Collectable*> pickups = track->gameObject().GetComponentsInChildren<Collectable>(true);
    const std::vector<StaticObstacle*> statics = track->gameObject().GetComponentsInChildren<StaticObstacle>(true);
    const std::vector<Obstacle*> movers = track->gameObject().GetComponentsInChildren<Obstacle>(true);
    const std::vector<Enemy*> enemies = track->gameObject().GetComponentsInChildren<Enemy>(true);
    // Runs during PlayUntil and captures this test's locals by reference, so it must be cleared
    // before they go out of scope. Notes go into a set, so meeting the same kind in many frames
    // does no harm.
    each = [&] {
        const float z = Runner().Position().z;
        for (const Collectable* pickup : pickups) {
            // A pickup that can no longer be collected counts as met.
            if (!pickup->CanCollect()) {
                met.insert(pickup->gameObject().name());
            }
        }
        // Passed on its lane beside the runner, with its tag's passing rule.
        for (const StaticObstacle* obstacle : statics) {
            // Compares only the distance along the track, less than one unit either way, because a
            // static obstacle in another lane is passed without a touch. The tag joins the name
            // since one name carries several rules: "Hurdle/Jumping" and "Hurdle/Running" are
            // separate entries.
            if (obstacle->gameObject().activeInHierarchy() && std::abs(obstacle->transform().position().z - z) < 1.0f) {
                met.insert(obstacle->gameObject().name() + "/" + obstacle->gameObject().tag());
            }
        }
        for (const Obstacle* obstacle : movers) {
            if (obstacle->IsTriggered) {
                met.insert(obstacle->gameObject().name());
            }
        }
        for (const Enemy* enemy : enemies) {
            if (enemy->IsTriggered) {
                met.insert(enemy->gameObject().name());
            }
        }
        // These kinds come from the spawner, so a pool that is no longer empty is the sign that
        // one was brought on.
        for (const char* pooled : {"Axe", "ChaserMinion", "Wolf", "MeleeMinion"}) {
            if (Spawnner::Instance()->PoolSize(pooled) > 0) {
                met.insert(pooled);
            }
        }
        // Both conditions are needed: a full meter allows the double tap, and an ability still
        // running holds it back.
        if (Runner().canUseAbility && !Runner().IsAbilityActive()) {
            finger.DoubleTap();
            Lift();
        }
    };
    PlayUntil([this] { return Run().IsWinSegment(); }, 150.0);
    // Fatal, because PlayUntil also returns when its 150 seconds are over, and the checks below
    // describe a completed mission.
    ASSERT_TRUE(Run().IsWinSegment()) << "the mission: score 800, 20 coins, one special ability";
    EXPECT_GE(Runner().Inventory().abiltyUsed, 1);
    EXPECT_GE(Runner().Inventory().score, 800);
    // Ends the notes and the double taps before the finish is played, so the runner reaches the
    // last screen without further gestures.
    each = {};
    PlayUntil([this] { return ScreenManager::Instance()->CurrentScreen() == BaseScreen::LevelComplete(); }, 30.0);
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreen(), BaseScreen::LevelComplete());
    EXPECT_FALSE(Runner().IsDead());

    for (const char* kind : {"Coin",
                             "CoinPouch",
                             "Gem",
                             "Sweetorb",
                             "Magnet",
                             "Shield",
                             "DoubleCoins",
                             "Hurdle/Jumping",
                             "LowBar/Sliding",
                             "Barrier/Switching",
                             "Hurdle/JumpingSliding",
                             "Hurdle/Running",
                             "Water/Water",
                             "Barrier/Obstacle",
                             "Boulder",
                             "CollapsingPillar",
                             "MeleeEnemy",
                             "RangedEnemy",
                             "MovingEnemy",
                             "Axe",
                             "ChaserMinion",
                             "Wolf",
                             "MeleeMinion"}) {
        // A set holds a name at most once, so the count is 1 for a kind that was met and 0 for one
        // that was not; the message names the kind.
        EXPECT_EQ(met.count(kind), 1u) << kind;
    }
    // Each lap brings a chaser on, and the pool reuses the ones that have run off.
    EXPECT_LE(Spawnner::Instance()->PoolSize("ChaserMinion"), 2u);
    // Noting a pickup does not show that its effect began, so the activation lines are looked for
    // as well, in any order.
    for (const char* line : {"On Magneto Activated", "On Armor Activated", "On CoinMultiplier Activated",
                             "On EpicCharge Activated", "On Invincible Activated"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

} // namespace
