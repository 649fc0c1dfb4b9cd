/*
 * Builds rings of track pieces in code and checks how they recycle around a runner that tests
 * place by hand. MakeTrack lays the pieces and adds the Track; PassNextPiece then sets the runner
 * on the piece after the oldest active one and runs a frame, in which the track moves the passed
 * piece to the far end or, at the end of the ring, shifts the world back to zero. Deaths, revive
 * pieces and the finish piece are tested on the same rings. The second fixture adds another track
 * and a portal, to check that the runner changes tracks without losing its relative place.
 */
#include "Core/Analytics/RecordingListener.h"
#include "Project/Support/RunnerFixture.h"

#include "Project/Scripts/Collectables/Coin.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ThemePortal.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Enemy/MeleeEnemy.h"
#include "Project/Scripts/Obstacles/Obstacle.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using QVR::Core::Analytics::EventsMuliplexer;

// Distances from the piece's pivot, both positive: `start` reaches back to the "Start" marker and
// `end` forward to "End". A piece {3, 5} with its pivot at z = 10 covers 7 to 15 and is 8 long.
// `y` is the height of the pivot.
struct PieceShape {
    float start;
    float end;
    float y = 0.0f;
};

// Tracks built in code as a level template would be: pieces end to end along +z, each with its
// "Start" and "End" markers. The runner is loaded but stands still, so a test places it.
class TrackTest : public Testing::RunnerFixture {
protected:
    void SetUp() override
    {
        RunnerFixture::SetUp();
        Run();
        // The spawn's landing sound belongs to the run's start, not to the track.
        Engine::AudioPlayLog::Clear();
        // Zero speed must be set before the runner is placed, or it would run on from the spot
        // during the next frame.
        StandStill();
        PutRunnerAt(0.0f);
        EventsMuliplexer::RegisterListener(analytics);
    }

    void TearDown() override
    {
        // The listener is a member of this fixture, so it is taken off the shared multiplexer
        // before the fixture goes away.
        EventsMuliplexer::UnregisterListener(analytics);
        RunnerFixture::TearDown();
    }

    // The runner keeps its state (running, or dead) but no longer moves, so a test places it.
    void StandStill() { runner->minForwardSpeed = 0.0f; }

    // `fill` adds what stands on the piece before the piece wakes, as in a template.
    static TrackSegment& AddPiece(Engine::Transform& parent, const std::string& name, float z, PieceShape shape,
                                  const std::function<void(Engine::Transform&)>& fill = {})
    {
        Engine::GameObject& piece = Engine::GameObject::Create(name, &parent);
        piece.transform().SetPosition({0.0f, shape.y, z});
        Engine::GameObject::Create("Start", &piece.transform())
            .transform()
            .SetLocalPosition({0.0f, 0.0f, -shape.start});
        Engine::GameObject::Create("End", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, shape.end});
        if (fill) {
            fill(piece.transform());
        }
        // Added after the markers and the contents: the component measures and collects its
        // children as it wakes, so a child made later would not be found.
        return piece.AddComponent<TrackSegment>();
    }

    // Pieces "Piece0".. laid end to end from z = `origin`; the track's component is added last, as
    // the template's root wakes after its children.
    Track& MakeTrack(const std::vector<PieceShape>& shapes, const std::string& name = "Track", float origin = 0.0f)
    {
        Engine::GameObject& root = Engine::GameObject::Create(name);
        float z = origin;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (i > 0) {
                // Neighbouring pivots are the earlier piece's end plus the later piece's start
                // apart: {3, 5} followed by {2, 8} gives 5 + 2 = 7.
                z += shapes[i - 1].end + shapes[i].start;
            }
            AddPiece(root.transform(), "Piece" + std::to_string(i), z, shapes[i]);
        }
        Track& track = root.AddComponent<Track>();
        // One frame passes before the track is handed out, so tests see it after its first update,
        // with its first pieces active.
        Frame();
        return track;
    }

    static std::vector<PieceShape> Equal(int count)
    {
        // Pieces 10 long with the pivot in the middle, so in a track laid from zero piece i stands
        // at z = 10 * i.
        return std::vector<PieceShape>(static_cast<std::size_t>(count), {5.0f, 5.0f});
    }

    static float Z(const TrackSegment* segment) { return segment->transform().position().z; }
    static float Z(const Track& track, int index) { return Z(track.Segments()[static_cast<std::size_t>(index)].get()); }
    static bool Active(const Track& track, int index)
    {
        return track.Segments()[static_cast<std::size_t>(index)]->gameObject().activeSelf();
    }
    // Indices in ring order, not in order of z: after a few passes the active pieces 5, 0, 1 and 2
    // are listed as 0, 1, 2, 5.
    static std::vector<int> ActivePieces(const Track& track)
    {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(track.Segments().size()); ++i) {
            if (Active(track, i)) {
                out.push_back(i);
            }
        }
        return out;
    }

    void PutRunnerAt(float z)
    {
        // Only z changes; the runner keeps its lane and its height.
        const Engine::Vector3 p = runner->transform().position();
        runner->transform().SetPosition({p.x, p.y, z});
    }

    // The runner steps onto the next piece of the ring and the ring answers in the same frame.
    void PassNextPiece(const Track& track)
    {
        const int count = static_cast<int>(track.Segments().size());
        // DeactivateSegmentNo is the oldest active piece, the next one to be recycled. The
        // runner's target is the piece after it, and in a ring of six the piece after 5 is 0.
        const int next = track.DeactivateSegmentNo() + 1 == count ? 0 : track.DeactivateSegmentNo() + 1;
        // The small step past the pivot avoids a comparison at exact equality. It comes back as
        // 0.01 in the expected values of the wrap tests.
        PutRunnerAt(Z(track, next) + 0.01f);
        Frame();
    }

    // The runner dies and its death plays out (the revive offer comes after 2 s).
    void Kill()
    {
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on with
        // a runner that is still alive.
        ASSERT_TRUE(player->OnObstacleTriggered(TaggedCollider("Obstacle")));
        ASSERT_TRUE(player->IsDead());
        Seconds(2.1);
    }

    // A revived runner is back on its feet after a few frames.
    void Recover()
    {
        // Gives up after 120 frames without failing, so a test that depends on the runner being up
        // has to check IsRunning itself.
        for (int i = 0; i < 120 && !runner->IsRunning(); ++i) {
            Frame();
        }
        // The speed is zeroed again once the runner is up, so that the next placement holds.
        StandStill();
    }

    std::vector<std::string> DeathEvents() const
    {
        std::vector<std::string> out;
        for (const std::string& call : analytics.calls) {
            // With a start position of 0, rfind matches at the beginning of the string or not at
            // all, which makes this a prefix test.
            if (call.rfind("Log(player_die", 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }

    HubTest::RecordingListener analytics;
};

TEST_F(TrackTest, PiecesMeasureTheirMarkersAndSortByZ)
{
    Engine::GameObject& root = Engine::GameObject::Create("Track");
    // Made out of order: the ring order is by z.
    AddPiece(root.transform(), "Far", 30.0f, {4.0f, 6.0f});
    AddPiece(root.transform(), "Near", 10.0f, {2.0f, 8.0f});
    Track& track = root.AddComponent<Track>();

    // No frame has run yet: measuring and sorting are done while the components are added. "Near"
    // was made second but comes first, because its z is 10 against 30.
    ASSERT_EQ(track.Segments().size(), 2u);
    EXPECT_EQ(track.Segments()[0]->gameObject().name(), "Near");
    EXPECT_FLOAT_EQ(track.Segments()[0]->startDistance, 2.0f);
    EXPECT_FLOAT_EQ(track.Segments()[0]->endDistance, 8.0f);
    EXPECT_EQ(track.Segments()[1]->gameObject().name(), "Far");
}

TEST_F(TrackTest, FourPiecesNeverRecycle)
{
    Track& track = MakeTrack(Equal(4));
    const std::vector<float> built = {Z(track, 0), Z(track, 1), Z(track, 2), Z(track, 3)};

    // The last piece ends at 30 + 5 = 35, so the runner walks beyond the whole track. Steps of 2.5
    // are exact in floating point, so 40 itself is reached.
    for (float z = 0.0f; z <= 40.0f; z += 2.5f) {
        PutRunnerAt(z);
        Frame();
    }

    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Z(track, i), built[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(ActivePieces(track), (std::vector<int>{0, 1, 2, 3}));
    // The position also shows that no shift to the origin has happened on the way.
    EXPECT_FLOAT_EQ(RunnerPosition().z, 40.0f);
    EXPECT_EQ(track.DeactivateSegmentNo(), 0);
}

TEST_F(TrackTest, SixPiecesRecycleThePassedPieceBehindTheNewest)
{
    std::vector<PieceShape> shapes = Equal(6);
    // Uneven first and last pieces: with equal ones, a mix-up of the start and end distances would
    // give the same sum and go unnoticed.
    shapes[0] = {3.0f, 5.0f};
    shapes[5] = {4.0f, 7.0f, 0.5f};
    Track& track = MakeTrack(shapes);
    EXPECT_EQ(ActivePieces(track), (std::vector<int>{0, 1, 2, 3}));
    const float piece5 = Z(track, 5);

    PassNextPiece(track);

    // Pieces 1 to 4 stand at 10, 20, 30 and 40, and piece 5 at 40 + 5 + 4 = 49. The passed piece 0
    // must land at 49 + 7 + 3 = 59.
    EXPECT_FLOAT_EQ(Z(track, 0), piece5 + 7.0f + 3.0f);
    // The recycled piece also takes the height of the piece it now follows, so that the floor has
    // no step.
    EXPECT_FLOAT_EQ(track.Segments()[0]->transform().position().y, 0.5f);
    EXPECT_EQ(ActivePieces(track), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(track.DeactivateSegmentNo(), 1);
    // The next piece to switch on: with 1 to 4 active, that is 5.
    EXPECT_EQ(track.ActivateSegmentNo(), 5);
}

TEST_F(TrackTest, WrapRelaysTheRingFromZeroAndMovesTheRunnerThere)
{
    std::vector<PieceShape> shapes = {{3.0f, 5.0f}, {5.0f, 5.0f}, {2.0f, 8.0f},
                                      {5.0f, 5.0f}, {6.0f, 4.0f}, {4.0f, 7.0f}};
    Track& track = MakeTrack(shapes);
    int resets = 0;
    float runnerZSeenByListeners = -1.0f;
    // The runner's position is read inside the callback, because listeners are called before the
    // runner is moved and can still learn how far the world is about to shift.
    player->OnResetOrigin.Subscribe([&] {
        ++resets;
        runnerZSeenByListeners = player->Position().z;
    });

    // Five passes take the oldest index from 0 to 5 without a reset; the sixth takes it from 5
    // back to 0, and that is the wrap.
    for (int pass = 1; pass <= 5; ++pass) {
        PassNextPiece(track);
    }
    ASSERT_EQ(resets, 0);
    ASSERT_EQ(track.DeactivateSegmentNo(), 5);
    // By now piece 0 has been recycled to 49 + 7 + 3 = 59, so the listener must see the runner at
    // 59.01.
    const float beforeWrap = Z(track, 0);
    PassNextPiece(track);

    EXPECT_EQ(resets, 1);
    EXPECT_NEAR(runnerZSeenByListeners, beforeWrap + 0.01f, 1e-3f);
    // The runner lands on zero exactly, together with the pivot of piece 0; the extra 0.01 is
    // dropped.
    EXPECT_FLOAT_EQ(RunnerPosition().z, 0.0f);
    // Re-laid end to end from the oldest active piece, which is piece 0 again.
    EXPECT_EQ(track.DeactivateSegmentNo(), 0);
    // Rebuilds the expected layout from the shapes: 0, 10, 17, 30, 41 and 49, the same places as
    // when the track was made.
    float z = 0.0f;
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Z(track, i), z) << i;
        if (i < 5) {
            z += shapes[static_cast<std::size_t>(i)].end + shapes[static_cast<std::size_t>(i) + 1].start;
        }
    }
    EXPECT_EQ(ActivePieces(track), (std::vector<int>{0, 1, 2, 3}));

    // The ring goes on from the new origin.
    PassNextPiece(track);
    EXPECT_FLOAT_EQ(Z(track, 0), Z(track, 5) + shapes[5].end + shapes[0].start);
    EXPECT_EQ(ActivePieces(track), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TrackTest, RecycledPieceComesBackWithItsPickupsObstaclesAndEnemies)
{
    Engine::GameObject* coinObject = nullptr;
    Engine::GameObject* hidden = nullptr;
    Engine::GameObject* barrier = nullptr;
    Obstacle* obstacle = nullptr;
    MeleeEnemy* enemy = nullptr;
    Engine::GameObject& root = Engine::GameObject::Create("Track");
    TrackSegment& first = AddPiece(root.transform(), "Piece0", 0.0f, {5.0f, 5.0f}, [&](Engine::Transform& piece) {
        coinObject = &Engine::GameObject::Create("Coin", &piece);
        coinObject->AddComponent<Engine::BoxCollider>();
        coinObject->AddComponent<Coin>();
        hidden = &Engine::GameObject::Create("HiddenCoin", &piece);
        // Switched off before its pickup is added, as a designer's hidden coin would be. The piece
        // must still collect it, which the count of two below checks.
        hidden->SetActive(false);
        hidden->AddComponent<Engine::BoxCollider>();
        hidden->AddComponent<Coin>();
        barrier = &Engine::GameObject::Create("Barrier", &piece);
        barrier->transform().SetLocalPosition({1.25f, 0.0f, 2.0f});
        barrier->AddComponent<Engine::BoxCollider>();
        obstacle = &barrier->AddComponent<Obstacle>();
        Engine::GameObject& fighter = Engine::GameObject::Create("Fighter", &piece);
        fighter.transform().SetLocalPosition({0.0f, 0.0f, 3.0f});
        fighter.AddComponent<Engine::BoxCollider>();
        enemy = &fighter.AddComponent<MeleeEnemy>();
    });
    // Five plain pieces fill the ring up to six, so that there are spare ones and the first piece
    // can be recycled.
    for (int i = 1; i < 6; ++i) {
        AddPiece(root.transform(), "Piece" + std::to_string(i), 10.0f * static_cast<float>(i), {5.0f, 5.0f});
    }
    Track& track = root.AddComponent<Track>();
    Frame();
    ASSERT_EQ(first.Collectables().size(), 2u);
    ASSERT_EQ(first.Obstacles().size(), 1u);
    ASSERT_EQ(first.Enemies().size(), 1u);

    // Collected, set rolling and set off while the runner is on the piece.
    coinObject->SetActive(false);
    // Each of these changes must be undone by the recycling: the trigger flag, the barrier's place
    // within its piece, and the enemy's own trigger set by its attack.
    obstacle->IsTriggered = true;
    barrier->transform().SetLocalPosition({1.25f, 0.0f, -4.0f});
    enemy->OnAttack();
    PassNextPiece(track);
    ASSERT_FALSE(first.gameObject().activeSelf());

    // Checked while the piece is still off: obstacles and enemies are reset when the piece is
    // recycled, not when it comes back.
    EXPECT_FALSE(obstacle->IsTriggered);
    EXPECT_EQ(barrier->transform().localPosition(), Engine::Vector3(1.25f, 0.0f, 2.0f));
    EXPECT_FALSE(enemy->IsTriggered);

    // Back in the ring: both pickups are there, the one the designer hid too.
    for (int pass = 0; pass < 4; ++pass) {
        PassNextPiece(track);
    }
    ASSERT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(coinObject->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(TrackTest, DeathIsReportedOncePerDeathWithItsPiece)
{
    // The level number goes into the event as "Level_2".
    PlayerData::SetCurrentLevel(2);
    Track& track = MakeTrack(Equal(6));
    PassNextPiece(track);
    Kill();
    // The runner stays dead for more frames, and the comparison with a list of one event fails if
    // any of them reports again.
    Frames(5);

    // With piece 1 the oldest active one, the event carries the name and index of piece 2.
    EXPECT_EQ(DeathEvents(),
              (std::vector<std::string>{
                  "Log(player_die {spot=gameplay, level=Level_2, segment_name=Piece2, segment_index=2})"}));
    EXPECT_TRUE(track.IsPlayerDeadReported());

    // A revive clears the latch: the next death is reported again.
    TrackSegment& revive =
        AddPiece(Engine::GameObject::Create("Environment").transform(), "SaveMe", 0.0f, {4.0f, 12.0f});
    // The revive piece hangs under its own root and is no part of the ring, so the track is given
    // it explicitly.
    track.ContinueLevel(&revive);
    EXPECT_FALSE(track.IsPlayerDeadReported());
    Recover();
    Kill();
    Frame();
    EXPECT_EQ(DeathEvents().size(), 2u);
}

TEST_F(TrackTest, DeathInTheFinishPieceSendsNoEventAndTheRingStands)
{
    Track& track = MakeTrack(Equal(6));
    // The flag alone makes the difference here: the track is an ordinary ring of six that would
    // otherwise recycle on the move below.
    level->SetIsWinSegment(true);
    const float piece0 = Z(track, 0);

    Kill();
    Frames(3);
    // z = 11 lies on piece 1, where a running ring would recycle piece 0.
    PutRunnerAt(Z(track, 1) + 1.0f);
    Frame();

    EXPECT_TRUE(DeathEvents().empty());
    EXPECT_FLOAT_EQ(Z(track, 0), piece0);
    EXPECT_EQ(track.DeactivateSegmentNo(), 0);
}

TEST_F(TrackTest, ReviveStandsTheRunnerAQuarterIntoTheRevivePieceAndTheRingFollows)
{
    Track& track = MakeTrack(Equal(6));
    PassNextPiece(track);
    PassNextPiece(track);
    Kill();
    Frame();
    // Two passes have left piece 2 the oldest, covering 15 to 25, so the runner lies well inside
    // it.
    PutRunnerAt(23.0f);
    Engine::GameObject& environment = Engine::GameObject::Create("Environment");
    TrackSegment& revive = AddPiece(environment.transform(), "SaveMe", 0.0f, {4.0f, 12.0f});
    // Hidden beforehand, so the check after the call proves that ContinueLevel switches the piece
    // on.
    revive.gameObject().SetActive(false);

    track.ContinueLevel(&revive);

    ASSERT_TRUE(revive.gameObject().activeSelf());
    const float reviveStart = Z(&revive) - revive.startDistance;
    // The piece is 4 + 12 = 16 long and a quarter of that is 4, so the runner stands at the pivot
    // here. The quarter is taken from the "Start" marker, not from the pivot.
    EXPECT_FLOAT_EQ(RunnerPosition().z - reviveStart, 0.25f * (4.0f + 12.0f));
    const int oldest = track.DeactivateSegmentNo();
    // The ring is laid again behind the revive piece, beginning with its oldest active piece: 12
    // to the end of the revive piece, then 5 to the next pivot.
    EXPECT_FLOAT_EQ(Z(track, oldest), Z(&revive) + 12.0f + 5.0f);
    Recover();
    EXPECT_TRUE(runner->IsRunning());

    // It goes as soon as the runner reaches the second piece of the ring.
    PutRunnerAt(Z(track, oldest) + 1.0f);
    Frame();
    EXPECT_TRUE(revive.gameObject().activeSelf());
    PassNextPiece(track);
    EXPECT_FALSE(revive.gameObject().activeSelf());
}

TEST_F(TrackTest, TheFirstRevivePieceServesEveryLaterRevive)
{
    Track& track = MakeTrack(Equal(6));
    Engine::GameObject& environment = Engine::GameObject::Create("Environment");
    TrackSegment& first = AddPiece(environment.transform(), "SaveMe", 0.0f, {4.0f, 12.0f});
    TrackSegment& other = AddPiece(environment.transform(), "OtherSaveMe", 0.0f, {4.0f, 12.0f});
    // Off from the start, and it must stay off: a second revive ignores the piece it is offered
    // and uses the first again.
    other.gameObject().SetActive(false);
    Kill();
    Frame();
    track.ContinueLevel(&first);
    Recover();
    // The second death happens elsewhere, so the first revive piece has to be moved to serve it.
    PutRunnerAt(40.0f);
    Kill();
    Frame();

    track.ContinueLevel(&other);

    EXPECT_EQ(track.SaveMeSegment(), &first);
    EXPECT_FALSE(other.gameObject().activeSelf());
    // The same quarter rule as for a first revive: 16 * 0.25 = 4 past the "Start" marker.
    EXPECT_NEAR(Z(&first) - first.startDistance + 4.0f, RunnerPosition().z, 1e-4f);
}

TEST_F(TrackTest, FinishPieceFollowsTheThirdActivePiece)
{
    Track& track = MakeTrack(Equal(6));
    PassNextPiece(track);
    Engine::GameObject& environment = Engine::GameObject::Create("Environment");
    TrackSegment& finish = AddPiece(environment.transform(), "Finish", 0.0f, {6.0f, 20.0f});
    finish.gameObject().SetActive(false);
    // Piece 4 is the fourth active piece, the one the finish replaces. Its sideways and height
    // offsets make visible where the finish takes its x and y from.
    track.Segments()[4]->transform().SetPosition({0.5f, 0.25f, Z(track, 4)});

    track.AddWinSegment(&finish);

    EXPECT_TRUE(finish.gameObject().activeSelf());
    EXPECT_EQ(ActivePieces(track), (std::vector<int>{1, 2, 3}));
    // Along z the finish follows piece 3: 30 + 5 + 6 = 41. Its x and y come from piece 4, which is
    // switched off.
    EXPECT_EQ(finish.transform().position(), Engine::Vector3(0.5f, 0.25f, Z(track, 3) + 5.0f + 6.0f));
}

TEST_F(TrackTest, EndlessTrackWaitsUntilTheRunnerIsWithinTwentyUnits)
{
    level->currentMode = GameMode::Endless;
    // An endless track starts waiting, with updateSegmentPos false; its first piece stands at 100,
    // far from the runner at zero.
    Track& track = MakeTrack(Equal(6), "Track", 100.0f);
    const float first = Z(track, 0);
    EXPECT_FALSE(track.updateSegmentPos);

    // The limit is inclusive: at 79.5 the runner is 20.5 away and the track waits, at 80 it is
    // exactly 20 away and the track starts to follow.
    PutRunnerAt(first - 20.5f);
    Frame();
    EXPECT_FALSE(track.updateSegmentPos);
    PutRunnerAt(first - 20.0f);
    Frame();
    EXPECT_TRUE(track.updateSegmentPos);
    PassNextPiece(track);
    EXPECT_EQ(track.DeactivateSegmentNo(), 1);
}

// Two theme tracks of an endless world, the second retired until a portal on the first calls it.
class ThemePortalTest : public TrackTest {
protected:
    void SetUp() override
    {
        TrackTest::SetUp();
        level->currentMode = GameMode::Endless;
        current = &MakeTrack(Equal(6), "Village A");
        // Set by hand so that the first track follows the runner whatever the distance rule for
        // endless tracks says.
        current->updateSegmentPos = true;
        // "Village A" ends at 55 and "Village B" begins at 65, its first pivot being at 70, so the
        // two never overlap. MakeTrack runs a frame, so the track has woken before it is switched
        // off.
        next = &MakeTrack(Equal(6), "Village B", 70.0f);
        next->gameObject().SetActive(false);
        // Piece 3 is among the four active at the start, so the portal on it is live at once.
        Engine::GameObject& portalObject = Engine::GameObject::Create("Portal", &current->Segments()[3]->transform());
        auto& sprite = portalObject.AddComponent<Engine::SpriteRenderer>();
        portal = &portalObject.AddComponent<ThemePortal>();
        portal->portal.Reset(&sprite);
        audio->teleportalSfx.Reset(&Engine::AudioClip::Create("Teleport", 1.0f));
    }

    Track* current = nullptr;
    Track* next = nullptr;
    ThemePortal* portal = nullptr;
};

TEST_F(ThemePortalTest, WithoutANextTrackThePortalLeavesTheRunAsItIs)
{
    // The run manager answers none for the next theme track.
    ASSERT_EQ(level->SetEndlessTrack(), nullptr);

    // No next track is set on the portal and the run manager has none either, so the call must log
    // and change nothing.
    portal->ActivateTrack();
    Frame();

    EXPECT_TRUE(log.Contains("ThemePortal: no next track"));
    EXPECT_FALSE(next->gameObject().activeSelf());
    EXPECT_EQ(ActivePieces(*current), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Sounds().empty());
    // Nor does the runner lose the only track when it leaves the portal.
    portal->DeactivateTrack(current);
    Frame();
    EXPECT_TRUE(current->gameObject().activeSelf());

    // Nor does it restart the track it stands on.
    portal->nextTrack.Reset(current);
    PassNextPiece(*current);
    portal->ActivateTrack();
    EXPECT_EQ(ActivePieces(*current), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(current->DeactivateSegmentNo(), 1);
}

TEST_F(ThemePortalTest, PortalTakesColoursFromItsList)
{
    // The colour is taken when the portal is switched on, so the list is filled while it is off.
    // Eight rounds accept either colour, since the choice is not fixed.
    portal->gameObject().SetActive(false);
    portal->colors = {Engine::Color::red(), Engine::Color::blue()};
    for (int i = 0; i < 8; ++i) {
        portal->gameObject().SetActive(true);
        const Engine::Color shown = portal->GetComponent<Engine::SpriteRenderer>()->color;
        EXPECT_TRUE(shown == Engine::Color::red() || shown == Engine::Color::blue());
        portal->gameObject().SetActive(false);
    }
}

TEST_F(ThemePortalTest, NextTrackGoesLiveWaitingAndKeepsItsPlaceAcrossAWrap)
{
    portal->nextTrack.Reset(next);
    portal->ActivateTrack();
    Frame();

    EXPECT_TRUE(next->gameObject().activeSelf());
    // Live but not following: its first piece is 70 ahead of the runner, far more than the 20 at
    // which an endless track starts.
    EXPECT_FALSE(next->updateSegmentPos);
    EXPECT_EQ(ActivePieces(*next), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Teleport"}));

    // The first track wraps (during the witch chase) before the runner reaches the next one.
    level->SetIsWitchSegment(true);
    for (int pass = 0; pass < 5; ++pass) {
        PassNextPiece(*current);
    }
    // The runner steps onto piece 0 of the first track; the next one lies this far ahead of it.
    const float gap = Z(*next, 0) - (Z(*current, 0) + 0.01f);
    PassNextPiece(*current);
    ASSERT_FLOAT_EQ(RunnerPosition().z, 0.0f);
    EXPECT_NEAR(Z(*next, 0) - RunnerPosition().z, gap, 1e-3f);
    // The pieces within the next track keep their spacing too, so it was moved as a whole.
    EXPECT_NEAR(Z(*next, 1) - Z(*next, 0), 10.0f, 1e-4f);
}

TEST_F(ThemePortalTest, RetiredTrackHandsTheRunnerToTheNextOne)
{
    portal->nextTrack.Reset(next);
    portal->ActivateTrack();
    Frame();
    // The runner walks into the next track, which starts to follow.
    PutRunnerAt(Z(*next, 0) + 0.5f);
    Frame();
    ASSERT_TRUE(next->updateSegmentPos);
    // Half a unit. The runner's place relative to the next track is what must survive the shift;
    // absolute positions do not.
    const float intoNext = RunnerPosition().z - Z(*next, 0);

    // The call only asks for the hand-over: the old track is still active right after it and goes
    // off in the next frame.
    portal->DeactivateTrack(current);
    EXPECT_TRUE(current->gameObject().activeSelf());
    Frame();

    EXPECT_FALSE(current->gameObject().activeSelf());
    // The retired track is laid from zero again, ready for a later use.
    EXPECT_FLOAT_EQ(Z(*current, 0), 0.0f);
    EXPECT_FLOAT_EQ(RunnerPosition().z, 0.0f);
    // With the runner back at zero, the next track's first pivot ends up at -0.5.
    EXPECT_NEAR(RunnerPosition().z - Z(*next, 0), intoNext, 1e-4f);
}

} // namespace
