#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <vector>

namespace Engine {

class AudioClip;

// Plays clips, as far as a test can tell: every play goes to the AudioPlayLog, and playback time
// runs in real time (not affected by the time scale) at the pitch's rate. A clip that does not loop
// stops playing once its length has passed; one-shots play beside the clip and keep the source
// playing until they end. Pause holds the place (not playing); the global AudioListener pause holds
// it too, but the source still reads as playing. Disabling the source stops it; enabling it plays
// its clip again when playOnAwake is set.
class AudioSource : public Component {
public:
    AudioClip* clip() const { return clip_.get(); }
    // A different clip stops what plays.
    void SetClip(AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore);

    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);
    bool isPlaying() const;

    // From the start of the clip; nothing without a clip.
    void Play();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesFrameSteps() const override { return false; }

private:
    friend class AudioListener;

    bool Running() const;
    // Brings the play position up to the present real time.
    void Sync() const;
    bool CanPlay();

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;

    mutable bool playing_ = false;
    mutable bool paused_ = false;
    mutable double position_ = 0.0;
    mutable double syncedAt_ = 0.0;
    mutable std::vector<double> oneShots_; // clip seconds left of each
};

} // namespace Engine
