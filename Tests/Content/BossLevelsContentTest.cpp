/*
 * Plays the story's boss levels from the home scene to their end and checks the campaign table
 * they come from. FightAt starts a level, meets its mission at once and finds the active boss; a
 * per-frame hook then records the boss's health as it falls. PlayUntil runs the fight until the
 * story, win or level complete state appears, and the tests compare the recorded health, the
 * screens and the saved progress. Tests that watch more than health wrap the hook, so the
 * recording goes on beneath their own checks.
 */
#include "Content/Characters/CharacterRoster.h"
#include "Content/Content.h"

#include "Content/Support/ContentPlayFixture.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Enemy/BossEnemy/Helvok.h"
#include "Project/Scripts/Enemy/BossEnemy/Vorgath.h"
#include "Project/Scripts/Enemy/BossEnemy/Zhurik.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikNormal.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikWeak.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Engine;
using Story = StorySequence::Story;

namespace {

// The story campaign booted from "Home"; boss fights played by a runner that holds the centre
// lane, where every row's spear comes down.
class BossLevelsContent : public Testing::ContentPlayFixture {
protected:
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        ReturningPlayer();
        BootHome();
    }

    LevelManager& Run() const { return *LevelManager::Instance(); }
    Player& Runner() const { return *Player::Instance(); }
    BaseScreen* Current() const { return ScreenManager::Instance()->CurrentScreen(); }

    // The level started as its first completion, its mission met at once: the boss phase follows.
    void FightAt(int index)
    {
        // Unlocked but not yet completed, so winning counts as a first completion and moves the
        // saved progress on. For index 5 the save holds unlocked 5 and completed 4.
        PlayerData::SetUnlockedLevel(index);
        PlayerData::SetCompletedLevel(index - 1);
        StartRun(GameMode::Level, index);
        // Set after StartRun, because these are the counters of the running level. All four kinds
        // are filled, so the helper works whichever of them the level's mission asks for.
        Runner().Inventory().score = 5000;
        Runner().Inventory().coins = 200;
        Runner().Inventory().enemiesKilled = 5;
        Runner().Inventory().abiltyUsed = 1;
        PlayUntil([this] { return Run().IsBossLevelPlaying(); }, 2.0);
        ASSERT_TRUE(Run().IsBossLevelPlaying());
        // Reset first, so a boss left from an earlier call cannot satisfy the assertion below when
        // no active one is found.
        boss = nullptr;
        for (BossEnemy* candidate : World::FindObjectsOfType<BossEnemy>()) {
            if (candidate->gameObject().activeInHierarchy()) {
                boss = candidate;
            }
        }
        ASSERT_NE(boss, nullptr);
        hits.clear();
        // Read through a live-checked handle: the boss goes with its level while frames still run.
        each = [this, fought = Engine::Ref<BossEnemy>(boss)] {
            const BossEnemy* live = fought.get();
            // The first frame records the starting health, later frames only a value below the
            // last one. A fight from 20 with hits of 5 therefore gives 20, 15, 10, 5, 0, however
            // many frames lie between the hits.
            if (live != nullptr && (hits.empty() || live->health < hits.back())) {
                hits.push_back(live->health);
            }
        };
    }

    static std::string Text(const std::string& path)
    {
        const GameObject* go = UI::Find(path);
        // A missing object or one without a Text gives an empty string, so a comparison with the
        // wanted label fails instead of reading through null.
        const Engine::Text* text = go != nullptr ? go->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "";
    }

    // Set by FightAt to the boss that was active when the fight began. The per-frame code goes
    // through a Ref instead, as it can run after the level's objects are gone.
    BossEnemy* boss = nullptr;
    // Starting health followed by each lower value seen, so it is strictly falling.
    std::vector<float> hits;
};

TEST_F(BossLevelsContent, TheCampaignHasEveryBossKindEveryReleaseAndTheFinalFightInTheRosterOrder)
{
    // One row for each level that has a boss. No story means that the level ends without an unlock
    // sequence, and a null rosterName means that it frees nobody; the final fight has a story but
    // frees nobody, so the two are checked separately.
    struct Expected {
        int index;
        const char* boss;
        std::optional<Story> story;
        const char* freed;
        const char* rosterName;
    };
    const Expected bosses[] = {
        {5, "ZhurikWeak", Story::PipRelease, "Pip", "Pip"},
        {7, "ZhurikNormal", std::nullopt, "", nullptr},
        {9, "Zhurik", Story::KokoRelease, "Koko", "Koko"},
        {11, "Vorgath", Story::GrubRelease, "Grub", "Grub"},
        {13, "Helvok", Story::ZepZapRelease, "Zep and Zap", "Zap"},
        {15, "Vorgath", Story::OrielRelease, "Oriel", "Oriel"},
        {16, "Helvok", Story::FinalFight, "", nullptr},
    };
    const std::vector<Ref<Level>>& levels = Run().levels;
    ASSERT_EQ(levels.size(), 17u) << "the rate-us levels 2, 6 and 16 lie inside the campaign";
    std::map<int, const Expected*> byIndex;
    // The map points into the array above, which lives to the end of the test.
    for (const Expected& e : bosses) {
        byIndex[e.index] = &e;
    }
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        SCOPED_TRACE(levels[i]->sceneName);
        const Level& level = *levels[i];
        const auto expected = byIndex.find(i);
        // Checked for all levels, so a boss on a level outside the table fails as well as one that
        // is missing.
        ASSERT_EQ(level.enableBossLevel, expected != byIndex.end());
        EXPECT_GE(level.characterUnlocksAt, 1);
        if (expected == byIndex.end()) {
            continue;
        }
        const Expected& e = *expected->second;
        EXPECT_EQ(level.bossPrefabAsset.RuntimeKey(), e.boss);
        ASSERT_TRUE(level.bossSprite);
        EXPECT_EQ(level.bossSprite->name(), std::string(e.boss) + "Portrait");
        EXPECT_EQ(level.unlockSequence, e.story.has_value());
        if (e.story) {
            EXPECT_EQ(level.storySequence, *e.story);
        }
        EXPECT_EQ(level.characterName, e.freed);
        // The freed text and the roster name can differ: level 13 announces "Zep and Zap", and the
        // roster entry looked up for it is "Zap".
        if (e.rosterName != nullptr) {
            EXPECT_EQ(Content::CharacterUnlockLevel(e.rosterName), i) << "the roster frees it at this level";
            // The pair is shown through Zep's model, so level 13 expects "ZepShowcase" and the
            // others their own roster name. Wrapping "Zap" in a std::string makes the comparison
            // one of text, not of pointers.
            EXPECT_EQ(level.showcasePrefab.name,
                      std::string(e.rosterName == std::string("Zap") ? "Zep" : e.rosterName) + "Showcase");
        }
        // The boss template: its kind, and bands a fight can end in.
        GameObject* copy = Resources::Instantiate(e.boss);
        ASSERT_NE(copy, nullptr);
        const BossEnemy* fighter = copy->GetComponent<BossEnemy>();
        ASSERT_NE(fighter, nullptr);
        EXPECT_LE(fighter->criticalHealth, 0.0f);
        EXPECT_GT(fighter->health, fighter->normalHealth);
        Object::Destroy(copy);
    }
    // Nessa is freed by an ordinary level, so she is not in the boss table and is checked here.
    // Level 4 frees nobody itself and points ahead to level 5, where Pip is freed.
    EXPECT_EQ(Content::CharacterUnlockLevel("Nessa"), 3);
    EXPECT_EQ(levels[3]->characterObjective, "Complete level 3 to free Nessa");
    EXPECT_EQ(levels[4]->characterUnlocksAt, 5);
}

TEST_F(BossLevelsContent, TheFirstBossIsKickedToDefeatThenPipsComicAndReleasePanelLeadToTheLevelComplete)
{
    // A fatal assertion inside a helper only returns from the helper. This wrapper ends the test
    // too, so nothing below runs with a null boss.
    ASSERT_NO_FATAL_FAILURE(FightAt(5));
    // FightAt keeps only the base type, so the cast is what proves which kind of boss the level
    // brought.
    EXPECT_NE(dynamic_cast<ZhurikWeak*>(boss), nullptr);
    EXPECT_FALSE(boss->runAway);
    PlayUntil([this] { return Current() == BaseScreen::StorySequence(); }, 60.0);
    ASSERT_EQ(Current(), BaseScreen::StorySequence());
    EXPECT_THAT(hits, testing::ElementsAre(20.0f, 15.0f, 10.0f, 5.0f, 0.0f));
    EXPECT_EQ(boss->CurrentHealthState, BossEnemy::HealthState::Weak) << "ZhurikWeak has no critical stage";
    Frames(30);
    EXPECT_NE(UI::Find("UI/Screens/StorySequence/PipReleaseComic"), nullptr);
    ASSERT_TRUE(UI::Press("UI/Screens/StorySequence/PipReleaseComic/Skip"));
    PlayUntil(
        [] {
            // The panel may not exist in the first frames after Skip; the null test comes first so
            // that IsVisible never gets a missing object.
            return UI::Find("UI/Screens/CharacterRelease") != nullptr &&
                   UI::IsVisible(*UI::Find("UI/Screens/CharacterRelease"));
        },
        5.0);
    EXPECT_EQ(Text("UI/Screens/CharacterRelease/ReleaseText"), "Pip has been released");
    ASSERT_TRUE(UI::Press("UI/Screens/CharacterRelease/Continue"));
    Frames(2);
    EXPECT_EQ(Current(), BaseScreen::LevelComplete());
    // FightAt left completed at 4 and unlocked at 5; the win moves each one on by one.
    EXPECT_EQ(PlayerData::CompletedLevel(), 5);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 6);
}

TEST_F(BossLevelsContent, ZhurikNormalRunsAwayWhenNearlyBeatenAndTheLevelEndsWithoutAComic)
{
    ASSERT_NO_FATAL_FAILURE(FightAt(7));
    auto* zhurik = dynamic_cast<ZhurikNormal*>(boss);
    ASSERT_NE(zhurik, nullptr);
    EXPECT_TRUE(zhurik->runAway);
    PlayUntil([this] { return Run().IsWinSegment(); }, 60.0);
    ASSERT_TRUE(Run().IsWinSegment());
    EXPECT_TRUE(zhurik->IsRunningAway());
    // Four hits bring it from 30 to 10. The last step is 10 instead of 5, because running away
    // ends the fight without further kicks.
    EXPECT_THAT(hits, testing::ElementsAre(30.0f, 25.0f, 20.0f, 15.0f, 10.0f, 0.0f)) << "the escape takes it to 0";
    PlayUntil([this] { return Current() == BaseScreen::LevelComplete(); }, 30.0);
    EXPECT_EQ(Current(), BaseScreen::LevelComplete());
    // The boss is switched off, not destroyed, which is why it can still be asked for its state
    // here.
    EXPECT_FALSE(zhurik->gameObject().activeSelf()) << "gone 150 units ahead";
}

// The arena's gatehouse holds the rows while the boss runs under it; the next row comes once it
// is through.
TEST_F(BossLevelsContent, TheBossThrowsNoRowWhileItRunsUnderTheArenaGatehouse)
{
    ASSERT_NO_FATAL_FAILURE(FightAt(9));
    // A row thrown moves one of the boss's row counters on.
    struct Rows {
        int obstacle = 0, pattern = 0, index = 0;
        bool operator==(const Rows&) const = default;
    };
    const Engine::Ref<BossEnemy> fought(boss);
    const auto rowsOf = [](const BossEnemy& b) {
        return Rows{b.ObstacleIndex(), b.CurrentPattern(), b.PatternIndex()};
    };
    Rows last = rowsOf(*boss);
    int heldFrames = 0;
    int thrownWhileHeld = 0;
    int thrownAfterHold = 0;
    bool wasHeld = false;
    // FightAt's recorder is copied before the hook is replaced. Calling the hook by its own name
    // from the new function would make it call itself without end.
    const std::function<void()> count = each;
    each = [&, count] {
        count();
        const BossEnemy* live = fought.get();
        // Frames after the boss is gone or down to its critical health are left out, so what its
        // counters do then is not taken for a row.
        if (live == nullptr || !(live->health > live->criticalHealth)) {
            return;
        }
        const Rows now = rowsOf(*live);
        const bool thrown = !(now == last);
        // Updated in every counted frame, held or not, so a row is attributed to the frame in
        // which it was thrown and not to a later one.
        last = now;
        if (!live->canThrow) {
            ++heldFrames;
            thrownWhileHeld += thrown ? 1 : 0;
        } else if (wasHeld && thrown) {
            ++thrownAfterHold;
        }
        // Set after the counting and never cleared. A row thrown in the very frame the hold ends
        // still counts as thrown after it.
        wasHeld = wasHeld || !live->canThrow;
    };
    PlayUntil([this] { return Current() == BaseScreen::StorySequence(); }, 90.0);
    ASSERT_EQ(Current(), BaseScreen::StorySequence()) << "the fight still ends";
    // Without enough held frames the zero below would prove nothing, as there would have been no
    // hold to throw in.
    EXPECT_GT(heldFrames, 30) << "the boss ran under the gatehouse";
    EXPECT_EQ(thrownWhileHeld, 0);
    EXPECT_GT(thrownAfterHold, 0);
}

TEST_F(BossLevelsContent, HelvokTurnsTheWitchChaseOnInItsLastBandAndTheFinalFightEndsTheStory)
{
    ASSERT_NO_FATAL_FAILURE(FightAt(16));
    ASSERT_NE(dynamic_cast<Helvok*>(boss), nullptr);
    // The camera's follow target: turned round in the chase, forward again at the finish.
    const auto facing = [this](Vector3 angles) {
        // The angle between the follow target and the given direction, in degrees. The checks
        // allow half a degree, as a rotation rarely lands on exact values.
        return Quaternion::Angle(Runner().followTarget->transform().rotation(), Quaternion::Euler(angles));
    };
    bool chased = false;
    bool turnedBack = false;
    const std::function<void()> count = each;
    each = [this, &chased, &turnedBack, facing, count] {
        count();
        // The chase and the turned camera last for only part of the level, so each is remembered
        // once seen; a check after the fight alone could miss them.
        chased = chased || Run().IsWitchSegment();
        turnedBack = turnedBack || facing(Constants::FollowTargetBackRotation) < 0.5f;
    };
    PlayUntil([this] { return Current() == BaseScreen::StorySequence(); }, 90.0);
    ASSERT_EQ(Current(), BaseScreen::StorySequence());
    EXPECT_TRUE(chased);
    EXPECT_TRUE(turnedBack);
    EXPECT_EQ(hits.back(), 0.0f);
    Frames(30);
    ASSERT_NE(UI::Find("UI/Screens/StorySequence/FinalFightComic"), nullptr);
    ASSERT_TRUE(UI::Press("UI/Screens/StorySequence/FinalFightComic/Skip"));
    // Already true while the level is still being played: the story is marked as finished before
    // the runner reaches the line.
    EXPECT_TRUE(PlayerData::LastLevelCompleted());
    // The finish piece ends the chase (the turned camera, the mirrored controls) before the line.
    PlayUntil([this] { return !Run().IsLevelPlaying(); }, 60.0);
    ASSERT_FALSE(Run().IsLevelPlaying());
    EXPECT_FALSE(Run().IsWitchSegment());
    EXPECT_FALSE(Run().IsCameraRotating());
    EXPECT_LT(facing(Constants::FollowTargetFrontRotation), 0.5f);
    PlayUntil([this] { return Current() == BaseScreen::LevelComplete(); }, 60.0);
    ASSERT_EQ(Current(), BaseScreen::LevelComplete());
    // Index 16 is the last of the 17 levels, so the current level stays there instead of moving on
    // to 17.
    EXPECT_EQ(PlayerData::CompletedLevel(), 16);
    EXPECT_EQ(PlayerData::CurrentLevel(), 16);
    // No level follows the last: Next goes home.
    Seconds(2.0);
    ASSERT_TRUE(UI::Press("UI/Screens/LevelComplete/MainPanel/Next"));
    PlayUntil([this] { return Current() == BaseScreen::MainMenu(); }, 20.0);
    EXPECT_EQ(Current(), BaseScreen::MainMenu());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
}

} // namespace
