#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/SpriteRenderer.h"

#include <vector>

class Track;

// The endless-mode trigger that hands the run from one theme track to the next. Its two public
// operations are bound to the portal's trigger volumes in the scene data.
class ThemePortal : public Engine::Component {
public:
    // Design data: the portal's sprite takes one of these at random each time it is enabled.
    std::vector<Engine::Color> colors;
    Engine::Ref<Engine::SpriteRenderer> portal;
    // The theme track that follows this one when the run manager names none (design data).
    Engine::Ref<Track> nextTrack;

    // The next theme track (the run manager's, else nextTrack) goes live where it stands, waiting for
    // the runner, and keeps its place relative to the runner across origin resets. Without a next
    // track, or when it is the track the portal stands on, the portal leaves the run as it is.
    void ActivateTrack();
    // Retires `track` in this frame's late step, once this portal has made a next track live.
    void DeactivateTrack(Track* track);

    Track* CurrentTrack() const { return _currentTrack.get(); }
    Track* NextTrack() const { return _nextTrack.get(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Ref<Track> _currentTrack;
    Engine::Ref<Track> _nextTrack;
    bool _canReset = false;
};
