/*
 * Keeps playback as numbers that are brought up to date on demand rather than each frame. Sync
 * adds the real time since its last call, scaled by pitch, to the clip position and takes it off
 * the one-shots. The time and playing queries call it first, and so do changes to pitch, loop or
 * pause, which would otherwise apply to time already gone. Play and PlayOneShot write to the
 * AudioPlayLog once their checks pass.
 */
#include "Platform/Engine/AudioSource.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioListener.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Ends compare with the tolerance the engine's waits use, so 0.5 s at 60 frames per second is 30 frames.
constexpr double EndTolerance = 1e-4;
} // namespace

void AudioSource::SetClip(AudioClip* clip)
{
    if (clip == clip_.get()) {
        return;
    }
    // Stop clears one-shots and the pause too, not just the old clip.
    Stop();
    clip_.Reset(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

void AudioSource::SetPitch(float pitch)
{
    Sync();
    pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetLoop(bool loop)
{
    Sync();
    loop_ = loop;
}

void AudioSource::SetIgnoreListenerPause(bool ignore)
{
    Sync();
    ignoreListenerPause_ = ignore;
}

bool AudioSource::Running() const { return !paused_ && (ignoreListenerPause_ || !AudioListener::pause()); }

void AudioSource::Sync() const
{
    const double now = Time::realtimeSinceStartup();
    // A source that is not running gets zero, yet syncedAt_ still moves on, so paused time is
    // dropped and not made up later. At pitch -2, 0.25 real seconds count as 0.5 forward, since
    // only the size of the pitch matters.
    const double elapsed = Running() ? (now - syncedAt_) * std::fabs(pitch_) : 0.0;
    syncedAt_ = now;
    if (elapsed <= 0.0) {
        return;
    }
    if (playing_) {
        position_ += elapsed;
        const AudioClip* c = clip_.get();
        const double length = c != nullptr ? c->length() : 0.0;
        if (loop_ && length > 0.0) {
            // Keeps the overshoot: 2.5 s into a 1 s clip becomes 0.5 s.
            position_ = std::fmod(position_, length);
        } else if (!loop_ && position_ >= length - EndTolerance) {
            playing_ = false;
            position_ = 0.0;
        }
    }
    for (double& left : oneShots_) {
        left -= elapsed;
    }
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(), [](double left) { return left <= EndTolerance; }),
        oneShots_.end());
}

float AudioSource::time() const
{
    Sync();
    return playing_ ? static_cast<float>(position_) : 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    Sync();
    const AudioClip* c = clip_.get();
    position_ = Mathf::Clamp(seconds, 0.0f, c != nullptr ? c->length() : 0.0f);
}

bool AudioSource::isPlaying() const
{
    Sync();
    return !paused_ && (playing_ || !oneShots_.empty());
}

bool AudioSource::CanPlay()
{
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source", this);
        return false;
    }
    return true;
}

void AudioSource::Play()
{
    AudioClip* c = clip_.get();
    if (c == nullptr || !CanPlay()) {
        return;
    }
    Sync();
    playing_ = true;
    // Lifting the pause also lets held one-shots run on.
    paused_ = false;
    position_ = 0.0;
    // A clip without length has played already.
    if (!loop_ && c->length() <= EndTolerance) {
        playing_ = false;
    }
    AudioPlayLog::Record({name(), c->name(), false, volume_, pitch_, loop_, mute_});
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale)
{
    if (clip == nullptr) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.", this);
        return;
    }
    if (!CanPlay()) {
        return;
    }
    // Earlier time must be settled before the push, or the next Sync would take it off the new
    // one-shot.
    Sync();
    if (clip->length() > EndTolerance) {
        oneShots_.push_back(clip->length());
    }
    AudioPlayLog::Record({name(), clip->name(), true, volume_ * volumeScale, pitch_, false, mute_});
}

void AudioSource::Stop()
{
    Sync();
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause()
{
    Sync();
    // An idle source does not become paused, so a one-shot started later is not held.
    if (playing_ || !oneShots_.empty()) {
        paused_ = true;
    }
}

void AudioSource::UnPause()
{
    Sync();
    paused_ = false;
}

void AudioSource::OnEnable()
{
    syncedAt_ = Time::realtimeSinceStartup();
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

} // namespace Engine
