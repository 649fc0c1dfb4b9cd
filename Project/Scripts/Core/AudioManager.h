#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

// The persistent sound player: one music source, one source for one-shot effects, and (later) the
// pooled track players. So far it plays effects and applies the saved sound and music settings;
// music fades and the track pool come with the rest of the sound work.
class AudioManager : public Manager<AudioManager> {
public:
    // The first and the second audio source on the manager's object.
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> soundSource;
    bool enableSound = true;
    bool enableMusic = true;

    // Saved as "EnableMusic" / "EnableSound"; the source is muted while its setting is off.
    void EnableMusic(bool enable);
    void EnableSound(bool enable);

    // A new effect cuts the one playing; nothing without a sound source or a clip.
    void PlaySound(Engine::AudioClip* clip);

    // Every pooled track player cleaned up and the pool emptied; at the start of each level load.
    // No track has a pooled player yet, so the pool is always empty.
    void ResetTracks();

protected:
    void Awake() override;
};
