/*
 * Checks the track data in two forms: as text read by TrackLoader::Parse(), and as the templates
 * and scenes the game gets from it. The TracksContent tests register all the content, then
 * instantiate tracks or load a level scene and search the resulting objects for pieces, tags,
 * triggers and pools. The TrackLoader tests use no fixture: they feed small hand-written texts to
 * the parser, compare its whole error list in order and then look at the items that survived. Line
 * numbers in the expected errors count from 1, so a line added to such a text shifts those after
 * it.
 */
#include "Content/Content.h"
#include "Content/Tracks/EmbeddedTrack.h"
#include "Content/Tracks/TrackLoader.h"

#include "Support/EngineFixture.h"

#include "Project/Scripts/Collectables/Collectable.h"
#include "Project/Scripts/Core/MilestoneAchieved.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/ThemePortal.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Core/TriggerCollider.h"
#include "Project/Scripts/Enemy/BossEnemy/StopSpawning.h"
#include "Project/Scripts/Enemy/Enemy.h"
#include "Project/Scripts/Obstacles/Obstacle.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/ScriptableObjects/Level.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Content::TrackLoader;
using Engine::AddressableAssets::AssetCatalog;

// Registers the content anew for each test, so that templates, levels and scenes can be looked up
// by key.
class TracksContent : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The engine fixture comes up before the content registers, since registration fills the
        // engine's resources and catalogue.
        EngineFixture::SetUp();
        Content::RegisterAll();
    }

    // Names the key when nothing comes back, so that a failure inside a loop can be told apart.
    static Engine::GameObject& Make(const std::string& key)
    {
        Engine::GameObject* made = Engine::Resources::Instantiate(key);
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }

    // Whatever the pieces of a template hold, by the name of each copy.
    template <typename T>
    static std::vector<T*> All(const Engine::GameObject& root)
    {
        // The true argument includes inactive objects, so a piece's contents count even while it
        // is switched off.
        return root.GetComponentsInChildren<T>(true);
    }
};

TEST_F(TracksContent, EveryTrackFileReadsWithoutErrors)
{
    // Without a lower bound an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(Content::EmbeddedTracks().size(), 3u);
    for (const Content::EmbeddedTrack& file : Content::EmbeddedTracks()) {
        const Content::TrackLayout layout = TrackLoader::Parse(file.fileName, file.text);
        // A parse can report errors and still return templates, or report none and return nothing,
        // so both are checked.
        EXPECT_THAT(layout.errors, testing::IsEmpty()) << file.fileName;
        EXPECT_FALSE(layout.templates.empty()) << file.fileName;
    }
    // Parse() returns its complaints in the layout; this catches errors that went to the log
    // instead.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(TracksContent, LevelsAndLevelScenesFindTheirTracksPiecesAndSkiesInTheCatalogue)
{
    for (const char* level :
         {"Level1", "Level2", "Level3", "Level4", "Village", "Forest", "Mountain", "Underground", "Palace"}) {
        const Level* asset = Engine::Resources::Load<Level>(level);
        ASSERT_NE(asset, nullptr) << level;
        // Follows the key the level itself holds, so a level that points at a missing track fails
        // here and not when it is played.
        EXPECT_EQ(AssetCatalog::KindOf(asset->levelAsset.RuntimeKey()), AssetCatalog::EntryKind::Template) << level;
        // The sky is found by a naming rule and not through a field of the level: Level2 needs a
        // material called Level2Sky.
        EXPECT_EQ(AssetCatalog::KindOf(std::string(level) + "Sky"), AssetCatalog::EntryKind::Material) << level;
    }
    for (const char* piece : {"SaveMeSegment", "WinSegment"}) {
        // These pieces are looked up by their own names, with no level asset leading to them.
        EXPECT_EQ(AssetCatalog::KindOf(piece), AssetCatalog::EntryKind::Template) << piece;
    }
}

TEST_F(TracksContent, StoryTrackHasPiecesWithMarkersPickupsEnemiesAndEveryPassingTag)
{
    Engine::GameObject& root = Make("Level2Track");
    Track* track = root.GetComponent<Track>();
    ASSERT_NE(track, nullptr);
    // The bound gives the seam check below something to compare: a single piece would have no
    // seam.
    ASSERT_GE(track->Segments().size(), 5u);

    // Laid end to end from z = 0: each piece's "Start" meets the previous piece's "End".
    float end = 0.0f;
    // end is the z at which the previous piece stops. A first piece with startDistance 5 must
    // stand at z = 5; with endDistance 5 it stops at 10, so a next piece with startDistance 20
    // must stand at 30. A gap or an overlap breaks the sum.
    for (const auto& segment : track->Segments()) {
        const Engine::Transform& piece = segment->transform();
        ASSERT_NE(piece.Find("Start"), nullptr);
        ASSERT_NE(piece.Find("End"), nullptr);
        EXPECT_NEAR(piece.position().z - segment->startDistance, end, 1e-4f) << piece.gameObject().name();
        end = piece.position().z + segment->endDistance;
    }

    // Both loops below fill this one set, so it does not matter which component a tag comes with
    // or how often it occurs.
    std::set<std::string> tags;
    for (Obstacle* obstacle : All<Obstacle>(root)) {
        tags.insert(obstacle->gameObject().tag());
    }
    for (StaticObstacle* obstacle : All<StaticObstacle>(root)) {
        tags.insert(obstacle->gameObject().tag());
    }
    for (const char* passing : {"Jumping", "Sliding", "Switching", "JumpingSliding", "Running", "Water", "Obstacle"}) {
        // A set counts 0 or 1, so 1 means that the tag occurs somewhere on the track. Tags beyond
        // this list are allowed.
        EXPECT_EQ(tags.count(passing), 1u) << passing;
    }
    std::set<std::string> pickups;
    for (Collectable* pickup : All<Collectable>(root)) {
        pickups.insert(pickup->gameObject().name());
    }
    // Equality, not inclusion: a missing kind fails, and so does a new one, which then has to be
    // added here. It relies on copies carrying their template's plain name.
    EXPECT_EQ(pickups,
              (std::set<std::string>{"Coin", "CoinPouch", "Gem", "Sweetorb", "Magnet", "Shield", "DoubleCoins"}));
    // Lower bounds only, so enemies and triggers can be added to the track without touching the
    // test.
    EXPECT_GE(All<Enemy>(root).size(), 3u);
    EXPECT_GE(All<TriggerCollider>(root).size(), 2u);
}

TEST_F(TracksContent, FinishPieceRunsTheFinishSequenceAndTheVillageHasItsPortal)
{
    // After a fight that ends in the witch chase, the finish piece first turns the camera forward.
    const std::pair<const char*, std::vector<std::string>> pieces[] = {
        {"WinSegment", {"Trigger winmusic", "Trigger finish", "Trigger celebrate"}},
        {"WitchWinSegment", {"Trigger witchend", "Trigger winmusic", "Trigger finish", "Trigger celebrate"}},
    };
    for (const auto& [name, expected] : pieces) {
        SCOPED_TRACE(name);
        Engine::GameObject& finish = Make(name);
        ASSERT_NE(finish.GetComponent<TrackSegment>(), nullptr);
        const MilestoneAchieved* milestone = finish.GetComponent<MilestoneAchieved>();
        ASSERT_NE(milestone, nullptr);
        // A reference left unset in the template would otherwise show only when a runner finishes,
        // so each of the three must be set.
        EXPECT_TRUE(milestone->confetti && milestone->victory && milestone->winCamera);
        std::vector<std::string> triggers;
        for (TriggerCollider* trigger : All<TriggerCollider>(finish)) {
            triggers.push_back(trigger->gameObject().name());
        }
        // Comparing vectors checks order and number too: a trigger that is extra, missing or out
        // of place fails.
        EXPECT_EQ(triggers, expected);
    }
    // The arena's gatehouse: a trigger volume deep enough to hold a row or two.
    const std::vector<StopSpawning*> holds = All<StopSpawning>(Make("ArenaTrack"));
    // Must hold before holds[0] is read. Exactly one is wanted, so a second volume fails as well.
    ASSERT_EQ(holds.size(), 1u);
    const Engine::BoxCollider* box = holds[0]->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // A solid box would stand in the runner's way; a trigger only reports the entry.
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->size().z, 16.0f);

    Engine::GameObject& village = Make("VillageTrack");
    EXPECT_EQ(All<ThemePortal>(village).size(), 1u);
    // endDistance decides where the following piece is laid, so a change to this length moves
    // whatever comes after it.
    EXPECT_FLOAT_EQ(Make("SaveMeSegment").GetComponent<TrackSegment>()->endDistance, 10.0f);
}

TEST_F(TracksContent, LevelSceneBringsItsOwnPoolsAndAReplayGetsNewOnes)
{
    Engine::SceneManager::LoadScene("Level2");
    Spawnner* pools = Spawnner::Instance();
    ASSERT_NE(pools, nullptr);
    // Ties the pools to the level's own scene. Pools kept in a scene that outlives the level would
    // not be renewed by a reload.
    EXPECT_EQ(pools->gameObject().scene().name(), "Level2");
    EXPECT_NE(pools->GetVfxPrefab("SmokeTransition"), nullptr);
    EXPECT_NE(pools->GetVfxPrefab("Magneto"), nullptr);
    EXPECT_NE(pools->GetCurvePrefab("SameLaneEnemy"), nullptr);
    // Taken before the reload. A Ref reads as false once its object is destroyed, which a raw
    // pointer could not tell.
    const Engine::Ref<Engine::GameObject> smoke(pools->GetVfxPrefab("SmokeTransition"));

    // Loading the same scene again is the replay; the frame after it lets the change of scene
    // finish before the checks.
    Engine::SceneManager::LoadScene("Level2");
    Frame();

    // Instance() is asked again because the earlier pools pointer belongs to the scene that was
    // replaced.
    ASSERT_NE(Spawnner::Instance(), nullptr);
    // Shows that the old prefab is gone, so the one found next is new and not a leftover.
    EXPECT_FALSE(smoke);
    EXPECT_NE(Spawnner::Instance()->GetVfxPrefab("SmokeTransition"), nullptr);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

// What a designer gets wrong is reported by file and line; the rest of the file still loads.
TEST(TrackLoader, ReportsEachBadLineAndKeepsTheRest)
{
    const std::string text = "track Demo\n"
                             "pickup Coin lane=0 z=1\n"
                             "piece A start=5 end=5\n"
                             "  pickup Coin lane=2 z=0\n"
                             "  pickup Coin lane=0 z=9\n"
                             "  obstacle Hurdle z=1 colour=red\n"
                             "  trigger fly z=0\n"
                             "  pickup Coin lane=0 z=one\n"
                             "  wall Brick z=0\n"
                             "  pickup Coin lane=0 z=-4 count=3 step=2 # a row that fits\n"
                             "  volume Wall z=0\n"
                             "  volume StopSpawning z=0 depth=0\n"
                             "  volume StopSpawning z=1 width=3 depth=6\n"
                             "piece B end=5\n"
                             "segment Lone start=1 end=1\n"
                             "piece C start=1 end=1\n"
                             "sky Blue color=0,0,1\n";
    const Content::TrackLayout layout = TrackLoader::Parse("Demo.track", text);

    EXPECT_THAT(layout.errors,
                testing::ElementsAre(
                    "Demo.track:2: Coin stands on no piece", "Demo.track:4: lane must be -1, 0 or 1: 2",
                    "Demo.track:5: Coin lies outside its piece (z from -5 to 5)",
                    "Demo.track:6: unknown field colour=", "Demo.track:7: unknown trigger action fly",
                    "Demo.track:8: z is not a number: one", "Demo.track:9: unknown statement wall",
                    "Demo.track:11: unknown volume Wall", "Demo.track:12: StopSpawning needs width > 0 and depth > 0",
                    "Demo.track:14: missing start=", "Demo.track:16: piece outside a track"));
    // The two are Demo and Lone. Piece B was refused for its missing start=, so Demo keeps one
    // piece.
    ASSERT_EQ(layout.templates.size(), 2u);
    ASSERT_EQ(layout.templates[0].pieces.size(), 1u);
    const auto& items = layout.templates[0].pieces[0].items;
    // One bad field drops its whole line: the Hurdle with colour= is not kept, which leaves the
    // row of coins and the valid volume.
    ASSERT_EQ(items.size(), 2u);
    // A row stays one item with a count and is not split into three coins; its z is that of the
    // first coin.
    EXPECT_EQ(items[0].count, 3);
    EXPECT_FLOAT_EQ(items[0].z, -4.0f);
    EXPECT_EQ(items[1].kind, Content::TrackLayout::ItemKind::Volume);
    EXPECT_FLOAT_EQ(items[1].width, 3.0f);
    EXPECT_FLOAT_EQ(items[1].depth, 6.0f);
    // Skies belong to the file and not to a template, so this one loads although the piece before
    // it was refused.
    ASSERT_EQ(layout.skies.size(), 1u);
    EXPECT_EQ(layout.skies[0].color, Engine::Color(0.0f, 0.0f, 1.0f));
}

// Numbers that do not fit a track are errors of their line, never a value cast out of range.
TEST(TrackLoader, NumbersOutOfRangeOrNotFiniteAreErrorsOfTheirLine)
{
    // 1e30 does not fit an int and 1e39 is beyond the largest float, about 3.4e38, while inf and
    // nan do read as numbers but name no place. -1e7 is an ordinary float and is still refused, so
    // x is held to a narrower limit than its type's.
    const std::string text = "track Demo\n"
                             "piece A start=5 end=5\n"
                             "  pickup Coin lane=0 z=0 count=1e30\n"
                             "  pickup Coin lane=0 z=0 count=2.5\n"
                             "  pickup Coin lane=0 z=0 count=0\n"
                             "  pickup Coin lane=0 z=inf\n"
                             "  pickup Coin x=nan z=0\n"
                             "  pickup Coin lane=0 z=0 step=1e39\n"
                             "  obstacle Hurdle x=-1e7 z=0\n"
                             "  pickup Coin lane=0 z=-4 count=3 step=2\n";
    const Content::TrackLayout layout = TrackLoader::Parse("Demo.track", text);
    // count has two messages: 1e30 already fails the range check, while 2.5 and 0 pass it and fail
    // the rule of a whole number from 1 to 1000.
    EXPECT_THAT(layout.errors,
                testing::ElementsAre("Demo.track:3: count is out of range: 1e30",
                                     "Demo.track:4: count must be a whole number from 1 to 1000: 2.5",
                                     "Demo.track:5: count must be a whole number from 1 to 1000: 0",
                                     "Demo.track:6: z is out of range: inf", "Demo.track:7: x is out of range: nan",
                                     "Demo.track:8: step is out of range: 1e39",
                                     "Demo.track:9: x is out of range: -1e7"));
    ASSERT_EQ(layout.templates.size(), 1u);
    ASSERT_EQ(layout.templates[0].pieces.size(), 1u);
    ASSERT_EQ(layout.templates[0].pieces[0].items.size(), 1u);
    EXPECT_EQ(layout.templates[0].pieces[0].items[0].count, 3);
}

} // namespace

namespace {

// A tutorial belongs to one track, each part once; what is missing is reported for the track.
TEST(TrackLoader, ChecksTheTutorialPartsAndSpawnVolumes)
{
    const std::string text = "segment Lone start=5 end=5\n"
                             "  step jump z=0\n"
                             "track Lesson\n"
                             "piece A start=20 end=20\n"
                             "  step jump z=-10\n"
                             "  step fly z=-5\n"
                             "  step jump z=0\n"
                             "  step slide z=5 lane=1 width=2\n"
                             "  cinematic End z=10\n"
                             "  cinematic Again z=12\n"
                             "  spawn Wolf lane=-1 z=0\n"
                             "  spawn Wolf lane=-1 z=2 ahead=-12\n";
    const Content::TrackLayout layout = TrackLoader::Parse("Lesson.track", text);

    // Errors of single lines come first. The last six carry no line number, because a missing part
    // is known only once the whole track has been read: five of the seven steps, and the villain,
    // which the cinematic does not stand in for.
    EXPECT_THAT(
        layout.errors,
        testing::ElementsAre(
            "Lesson.track:2: jump: a tutorial belongs to a track", "Lesson.track:6: unknown tutorial step fly",
            "Lesson.track:7: tutorial step jump given twice", "Lesson.track:10: Again given twice",
            "Lesson.track:11: missing ahead=", "Lesson.track: Lesson has a tutorial without its step switchleft",
            "Lesson.track: Lesson has a tutorial without its step switchright",
            "Lesson.track: Lesson has a tutorial without its step tackle",
            "Lesson.track: Lesson has a tutorial without its step punch",
            "Lesson.track: Lesson has a tutorial without its step powerup",
            "Lesson.track: Lesson has a tutorial without its villain"));
    // Missing parts are reported but do not cost the track its template. Lone comes first and
    // Lesson second, as in the text.
    ASSERT_EQ(layout.templates.size(), 2u);
    const auto& items = layout.templates[1].pieces[0].items;
    // Kept in file order: the first jump, the slide, End and the second Wolf.
    ASSERT_EQ(items.size(), 4u);
    // lane=1 is turned into x = 1.25, the distance of a side lane from the middle.
    EXPECT_FLOAT_EQ(items[1].x, 1.25f);
    EXPECT_FLOAT_EQ(items[1].width, 2.0f);
    // A negative ahead is accepted and kept as written; only leaving the field out is an error.
    EXPECT_FLOAT_EQ(items[3].ahead, -12.0f);
}

} // namespace
