#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

#include <vector>

class TrackSegment;

// The ring of pieces of one level track, boss-phase track or endless theme track. Four pieces are
// active at a time; as the runner passes a piece, the oldest one moves to the front. When the ring
// wraps, every piece is laid out again from z = 0 and the runner goes back to z = 0 (a floating
// origin), so coordinates stay small in runs of any length. It also places the revive piece and the
// finish piece, and reports the runner's death with the piece it happened on ("player_die").
class Track : public Engine::Component {
public:
    static constexpr int MaxActiveSegmentCount = 4;

    // The ring follows the runner: set before the first frame in a story level; an endless theme
    // track sets it once the runner comes within 20 units of its first piece.
    bool updateSegmentPos = false;
    // Moves with the runner when another track resets the floating origin. A portal sets it on the
    // theme track it makes live, which must keep its place ahead of the runner while the old track
    // wraps or retires.
    bool followsOrigin = false;

    // Every piece under the track, inactive ones too, by world z at wake: the ring order.
    const std::vector<Engine::Ref<TrackSegment>>& Segments() const { return _segments; }
    int ActivateSegmentNo() const { return _activateSegmentNo; }
    int DeactivateSegmentNo() const { return _deactivateSegmentNo; }
    // The revive piece remembered at the first revive; null before.
    TrackSegment* SaveMeSegment() const { return _saveMeSegment.get(); }
    bool IsPlayerDeadReported() const { return _isPlayerDead; }

    // A revive: the first revive piece given is used for every revive of this track. It is placed so
    // that the runner stands a quarter of its length past its "Start", the ring follows it, the death
    // latch clears and the runner is revived.
    void ContinueLevel(TrackSegment* saveMeSegment);
    // The finish piece goes after the third active piece; the pieces after that switch off.
    void AddWinSegment(TrackSegment* winSegment);
    // A theme track going live: pieces 0 to 3 on, all others off.
    void ActivateMaxSegments();
    // Retires the track: the ring re-laid from z = 0, the runner's origin reset, the root switched off.
    void ActivateAllSegments();

    // Lays every piece out from `distance`, starting at the oldest active one in ring order, after
    // resetting the obstacles and enemies of it and of the piece after it.
    void ResetSegments(float distance);
    // The piece's z becomes `z`; its y becomes `previous`'s y when one is given; its x is kept.
    void UpdateZPos(TrackSegment* segment, float z, TrackSegment* previous);
    // Where the revive piece stands so that the runner is a quarter of its length past its "Start".
    Engine::Vector3 GetSegmentPos(const TrackSegment& segment) const;
    // One frame of the ring with the runner at `z`: the death report, the revive piece switching
    // off, recycling and the wrap.
    void OnSegmentPass(float z);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    int Count() const { return static_cast<int>(_segments.size()); }
    int Next(int index) const { return index + 1 >= Count() ? 0 : index + 1; }
    TrackSegment* At(int index) const;
    void SetSegmentActive(int index, bool active) const;
    void ReportDeath(int next);
    // Player::ResetOrigin on behalf of this track, which has laid itself out for it already.
    void ResetOrigin();
    void OnResetOrigin();

    std::vector<Engine::Ref<TrackSegment>> _segments;
    int _activateSegmentNo = MaxActiveSegmentCount;
    int _deactivateSegmentNo = 0;
    Engine::Ref<TrackSegment> _saveMeSegment;
    float _lastSegmentEndDistance = 0.0f;
    bool _isPlayerDead = false;
    bool _isResettingOrigin = false;
    Engine::Subscription _resetOriginSubscription;
};
