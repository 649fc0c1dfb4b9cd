#pragma once

#include "Project/Scripts/Core/Manager.h"
#include "Project/Scripts/Core/TrackSource.h"

#include "Platform/Engine/Object.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

class AudioTrack;

// The persistent sound player: one music source, one source for one-shot effects, and the pooled
// track players. So far it plays effects and tracks and applies the saved sound and music settings;
// music fades come with the rest of the sound work.
class AudioManager : public Manager<AudioManager> {
public:
    // The first and the second audio source on the manager's object.
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> soundSource;
    bool enableSound = true;
    bool enableMusic = true;
    // The pooled track players, from their first play until the next level load.
    std::vector<TrackSource> trackSources;

    // Saved as "EnableMusic" / "EnableSound"; the source is muted while its setting is off.
    void EnableMusic(bool enable);
    void EnableSound(bool enable);

    // A new effect cuts the one playing; nothing without a sound source or a clip.
    void PlaySound(Engine::AudioClip* clip);

    // Plays `track` on its pooled player, made on first use (on `src` when given); nothing while the
    // sound setting is off. Throws when the track has no clips.
    void PlayTrack(AudioTrack* track, Engine::AudioSource* src = nullptr);
    // One looping play of `track` counted down; a track never played is left alone.
    void StopLoopTrack(AudioTrack* track);
    // Every pooled track player cleaned up and the pool emptied; at the start of each level load.
    void ResetTracks();

protected:
    void Awake() override;
};
