/*
 * Keeps an endless run going by overlapping two tracks: ActivateTrack brings up the next one, and
 * a later DeactivateTrack marks the old one. The retirement itself waits for LateUpdate, which
 * runs it once per request. DeactivateTrack does nothing until ActivateTrack has stored a next
 * track, so the order of the two calls matters.
 */
#include "Project/Scripts/Core/ThemePortal.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Track.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

void ThemePortal::OnEnable()
{
    if (portal && !colors.empty()) {
        portal->color = colors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(colors.size())))];
    }
}

void ThemePortal::ActivateTrack()
{
    if (!_currentTrack) {
        _currentTrack.Reset(GetComponentInParent<Track>());
    }
    Track* next = nullptr;
    if (LevelManager* level = LevelManager::Instance()) {
        if (Engine::GameObject* registered = level->SetEndlessTrack()) {
            next = registered->GetComponent<Track>();
        }
    }
    if (next == nullptr) {
        next = nextTrack.get();
    }
    // Re-activating the live track would throw its ring back to the first four pieces.
    if (next == nullptr || next == _currentTrack.get()) {
        Engine::Debug::Log("ThemePortal: no next track");
        return;
    }
    _nextTrack.Reset(next);
    next->updateSegmentPos = false;
    next->followsOrigin = true;
    // The object goes live first because a track fills its ring in Awake; with an empty ring
    // ActivateMaxSegments would switch nothing.
    next->gameObject().SetActive(true);
    next->ActivateMaxSegments();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(audio->teleportalSfx.get());
    }
}

void ThemePortal::DeactivateTrack(Track* track)
{
    // Retiring a track that no next track has taken over would leave the runner on nothing.
    if (track == nullptr || !_nextTrack || _nextTrack.get() == track) {
        return;
    }
    _currentTrack.Reset(track);
    _canReset = true;
}

void ThemePortal::LateUpdate()
{
    if (!_canReset) {
        return;
    }
    // The flag drops before the call, because retiring the track switches its object off, and this
    // portal with it when it sits beneath.
    _canReset = false;
    if (Track* track = _currentTrack.get()) {
        track->ActivateAllSegments();
    }
}
