/*
 * Runs the track pieces as a ring sorted by z, with a limited number active and the oldest moved
 * to the far end as the runner advances. LateUpdate drives this through OnSegmentPass, which works
 * from two moving indices, the oldest piece and the next one to switch on. Placement goes through
 * UpdateZPos, which also records the placed piece's end distance, so the next piece can be butted
 * against it. Reviving, the finish piece and restarts lay out or trim the same ring from its
 * oldest piece. Origin resets either re-lay the pieces or shift them with the runner.
 */
#include "Project/Scripts/Core/Track.h"

#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/TrackSegment.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// How near an endless theme track's first piece the runner must come before the ring follows it.
constexpr float EndlessFollowDistance = 20.0f;
// The runner stands this share of the revive piece's length past its "Start".
constexpr float RevivePlacement = 0.25f;
// The finish piece goes after this many active pieces.
constexpr int PiecesBeforeFinish = 3;

// While this holds, OnSegmentPass returns at once: no recycling, no death report and no hiding of
// the revive piece.
bool IsWinSegment()
{
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsWinSegment();
}

float RunnerZ()
{
    const Player* player = Player::Instance();
    return player != nullptr ? player->Position().z : 0.0f;
}

} // namespace

void Track::Awake()
{
    _activateSegmentNo = MaxActiveSegmentCount;
    // Inactive pieces are collected too. List order becomes running order, which the index
    // arithmetic relies on; pieces at equal z keep the order they were found in.
    for (TrackSegment* segment : GetComponentsInChildren<TrackSegment>(true)) {
        _segments.emplace_back(segment);
    }
    std::stable_sort(_segments.begin(), _segments.end(), [](const auto& a, const auto& b) {
        return a->transform().position().z < b->transform().position().z;
    });
}

void Track::OnEnable()
{
    // Without a player at this moment there is no subscription until the track is enabled again.
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { OnResetOrigin(); });
    }
}

void Track::OnDisable() { _resetOriginSubscription.Reset(); }

void Track::Start()
{
    const LevelManager* level = LevelManager::Instance();
    updateSegmentPos = level == nullptr || level->currentMode == GameMode::Level;
    for (int i = MaxActiveSegmentCount; i < Count(); ++i) {
        SetSegmentActive(i, false);
    }
    // With piece 0 as the oldest, the last piece in the list is the farthest one, so its end
    // distance is where the first recycled piece attaches.
    if (!_segments.empty() && _segments.back()) {
        _lastSegmentEndDistance = _segments.back()->endDistance;
    }
}

void Track::LateUpdate()
{
    if (updateSegmentPos) {
        OnSegmentPass(RunnerZ());
        return;
    }
    // An endless theme track waits until the runner reaches it; from the next frame on it follows.
    const TrackSegment* first = At(0);
    // The player check matters because RunnerZ answers 0 without a player, which would count as
    // near a piece standing at z 0. With the first piece at 300, following starts once the runner
    // is between 280 and 320.
    if (first != nullptr && Player::Instance() != nullptr &&
        std::fabs(RunnerZ() - first->transform().position().z) <= EndlessFollowDistance) {
        updateSegmentPos = true;
    }
}

TrackSegment* Track::At(int index) const
{
    // Null covers both an index outside the list and a piece that no longer exists, so callers
    // check the result.
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return _segments[static_cast<std::size_t>(index)].get();
}

void Track::SetSegmentActive(int index, bool active) const
{
    if (TrackSegment* segment = At(index)) {
        segment->gameObject().SetActive(active);
    }
}

void Track::OnSegmentPass(float z)
{
    const int n = Count();
    if (n == 0 || IsWinSegment()) {
        return;
    }
    const int next = Next(_deactivateSegmentNo);
    const Player* player = Player::Instance();
    // The flag limits this to one report per death; ContinueLevel and ActivateMaxSegments clear
    // it.
    if (!_isPlayerDead && player != nullptr && player->IsDead()) {
        ReportDeath(next);
        return;
    }
    TrackSegment* nextSegment = At(next);
    if (nextSegment == nullptr) {
        return;
    }
    const bool reachedNext = z >= nextSegment->transform().position().z;
    // This comes before the piece-count test so that a track too short to recycle still hides its
    // revive piece.
    if (TrackSegment* revive = _saveMeSegment.get();
        revive != nullptr && reachedNext && revive->gameObject().activeSelf()) {
        revive->gameObject().SetActive(false);
    }
    if (n <= MaxActiveSegmentCount || !reachedNext) {
        return;
    }

    TrackSegment* old = At(_deactivateSegmentNo);
    // The newest piece sits just before the oldest in the ring. If it stands at z 100 with end
    // distance 30 and the old piece has start distance 10, the old piece moves to 140.
    TrackSegment* newest = At(_deactivateSegmentNo == 0 ? n - 1 : _deactivateSegmentNo - 1);
    if (old != nullptr && newest != nullptr) {
        // A piece goes back to the front as it was built: obstacles and enemies in their places.
        old->ResetObstacles();
        old->ResetEnemies();
        UpdateZPos(old, newest->transform().position().z + _lastSegmentEndDistance + old->startDistance, newest);
    }
    // One piece goes on and one goes off, so the active count stays the same. With a limit of 3
    // and five pieces, 0, 1, 2 becomes 1, 2, 3, while piece 0 waits inactive at the far end.
    SetSegmentActive(_activateSegmentNo, true);
    _activateSegmentNo = Next(_activateSegmentNo);
    SetSegmentActive(_deactivateSegmentNo, false);
    _deactivateSegmentNo = Next(_deactivateSegmentNo);

    // The oldest index has just come round to piece 0, so once per lap the whole ring is laid
    // again from z 0 and the runner's origin is reset with it.
    if (next == 0) {
        ResetSegments(0.0f);
        ResetOrigin();
    }
}

void Track::ReportDeath(int next)
{
    _isPlayerDead = true;
    const TrackSegment* segment = At(next);
    QVR::Core::Analytics::Analytics_Core::Custom.Log(
        "player_die", {{"spot", "gameplay"},
                       {"level", "Level_" + Engine::TextForm::Int(PlayerData::CurrentLevel())},
                       {"segment_name", segment != nullptr ? segment->gameObject().name() : std::string()},
                       {"segment_index", next}});
}

void Track::UpdateZPos(TrackSegment* segment, float z, TrackSegment* previous)
{
    if (segment == nullptr) {
        return;
    }
    Engine::Transform& piece = segment->transform();
    const Engine::Vector3 position = piece.position();
    // A recycled piece takes the height of the one it follows; without a previous piece it keeps
    // its own. Its x never changes here.
    const float y = previous != nullptr ? previous->transform().position().y : position.y;
    piece.SetPosition(Engine::Vector3(position.x, y, z));
    _lastSegmentEndDistance = segment->endDistance;
}

void Track::ResetSegments(float distance)
{
    const int n = Count();
    if (n == 0) {
        return;
    }
    const int first = std::clamp(_deactivateSegmentNo, 0, n - 1);
    // Only the first two pieces of the new layout get their obstacles and enemies back; the others
    // are just moved.
    for (const int i : {first, Next(first)}) {
        if (TrackSegment* segment = At(i)) {
            segment->ResetObstacles();
            segment->ResetEnemies();
        }
    }
    int i = first;
    // UpdateZPos must run before the sum, since it sets the end distance used there: a piece at 0
    // with end 30, followed by one with start 10, puts the latter at 40. After the loop the stored
    // value belongs to the newest piece, as OnSegmentPass expects.
    for (int laid = 0; laid < n; ++laid) {
        UpdateZPos(At(i), distance, nullptr);
        i = Next(i);
        const TrackSegment* following = At(i);
        distance += _lastSegmentEndDistance + (following != nullptr ? following->startDistance : 0.0f);
    }
}

Engine::Vector3 Track::GetSegmentPos(const TrackSegment& segment) const
{
    const TrackSegment* oldest = At(_deactivateSegmentNo);
    const float y = oldest != nullptr ? oldest->transform().position().y : 0.0f;
    const float length = segment.startDistance + segment.endDistance;
    // With the runner at 100, start 10 and end 30, the piece goes to 100 + 10 - 10 = 100. Its
    // start edge is then at 90, a quarter of its length of 40 behind the runner.
    return Engine::Vector3(0.0f, y, RunnerZ() + segment.startDistance - RevivePlacement * length);
}

void Track::ContinueLevel(TrackSegment* saveMeSegment)
{
    // The first revive piece given is kept for later revivals; another argument is ignored while
    // it exists.
    if (!_saveMeSegment) {
        _saveMeSegment.Reset(saveMeSegment);
    }
    const TrackSegment* oldest = At(_deactivateSegmentNo);
    const float oldestStart = oldest != nullptr ? oldest->startDistance : 0.0f;
    if (TrackSegment* revive = _saveMeSegment.get()) {
        revive->gameObject().SetActive(true);
        revive->transform().SetPosition(GetSegmentPos(*revive));
        // The ring resumes right behind the revive piece, so that piece has to be positioned
        // first.
        ResetSegments(revive->transform().position().z + revive->endDistance + oldestStart);
    } else if (oldest != nullptr) {
        // Without a revive piece the runner goes on from a quarter into the oldest active piece.
        ResetSegments(GetSegmentPos(*oldest).z);
    }
    _isPlayerDead = false;
    if (Player* player = Player::Instance()) {
        player->SaveMe();
    }
}

void Track::AddWinSegment(TrackSegment* winSegment)
{
    const int n = Count();
    if (winSegment == nullptr || n == 0) {
        return;
    }
    winSegment->gameObject().SetActive(true);
    int k = _deactivateSegmentNo;
    int i = _deactivateSegmentNo;
    // Starting at the oldest piece, k stops on the third one, or on the last if there are fewer.
    // With six pieces and the oldest at 4, pieces 4, 5 and 0 are left alone and 1, 2, 3 go off.
    for (int walked = 0; walked < n; ++walked, i = Next(i)) {
        if (walked < PiecesBeforeFinish) {
            k = i;
        } else {
            SetSegmentActive(i, false);
        }
    }
    const TrackSegment* last = At(k);
    const TrackSegment* after = At(Next(k));
    if (last == nullptr || after == nullptr) {
        return;
    }
    // Only x and y come from the piece after the last kept one; z follows from the kept piece's
    // end.
    const Engine::Vector3 side = after->transform().position();
    const float z = last->transform().position().z + last->endDistance + winSegment->startDistance;
    winSegment->transform().SetPosition(Engine::Vector3(side.x, side.y, z));
}

void Track::ActivateMaxSegments()
{
    // The ring starts over from its first piece, as after ActivateAllSegments.
    _deactivateSegmentNo = 0;
    _activateSegmentNo = MaxActiveSegmentCount;
    _isPlayerDead = false;
    for (int i = 0; i < Count(); ++i) {
        SetSegmentActive(i, i < MaxActiveSegmentCount);
    }
    if (!_segments.empty() && _segments.back()) {
        _lastSegmentEndDistance = _segments.back()->endDistance;
    }
}

void Track::ActivateAllSegments()
{
    _deactivateSegmentNo = 0;
    ResetSegments(0.0f);
    ResetOrigin();
    // Switching off this object comes last; the pieces' own active states and _activateSegmentNo
    // are left for ActivateMaxSegments to set.
    gameObject().SetActive(false);
}

void Track::ResetOrigin()
{
    Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    // Callers have already laid the pieces from z 0. The flag makes this track's own listener skip
    // the reset, which would otherwise shift them a second time.
    _isResettingOrigin = true;
    player->ResetOrigin();
    _isResettingOrigin = false;
}

// Listeners still see the runner at its old z.
void Track::OnResetOrigin()
{
    if (!followsOrigin || _isResettingOrigin) {
        return;
    }
    // Subtracting the runner's old z keeps distances to the runner: with the runner at 500, a
    // piece at 520 moves to 20.
    const float dz = RunnerZ();
    for (const auto& segment : _segments) {
        if (segment) {
            Engine::Transform& piece = segment->transform();
            const Engine::Vector3 position = piece.position();
            piece.SetPosition(Engine::Vector3(position.x, position.y, position.z - dz));
        }
    }
}
