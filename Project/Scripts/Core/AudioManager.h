#pragma once

#include "Project/Scripts/Core/Manager.h"
#include "Project/Scripts/Core/TrackSource.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <vector>

namespace Engine {
class AudioSource;
} // namespace Engine

class AudioTrack;

// The persistent sound player: one music source with volume fades, one source for one-shot
// effects, and a pool of track players for looping or pitch-varying effects. It applies the saved
// music and sound settings.
class AudioManager : public Manager<AudioManager> {
public:
    // The first and the second audio source on the manager's object.
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> soundSource;
    // The last values given to EnableSound / EnableMusic.
    bool enableSound = true;
    bool enableMusic = true;

    // Music of the main menu and map, the run, the finish, the witch chase, the boss phase and the
    // two story boards (scene data).
    Engine::Ref<Engine::AudioClip> menuMusic;
    Engine::Ref<Engine::AudioClip> gameplayMusic;
    Engine::Ref<Engine::AudioClip> winMusic;
    Engine::Ref<Engine::AudioClip> witchMusic;
    Engine::Ref<Engine::AudioClip> bossLevelMusic;
    Engine::Ref<Engine::AudioClip> storyBoardBgMusicSequence1;
    Engine::Ref<Engine::AudioClip> storyBoardBgMusicSequence2;
    // The run-start landing, the villain's laugh at the end of the tutorial, the endless theme portal.
    Engine::Ref<Engine::AudioClip> landingSfx;
    Engine::Ref<Engine::AudioClip> zhurikLaugh;
    Engine::Ref<Engine::AudioClip> teleportalSfx;

    // The pooled track players, from their first play until the next level load.
    std::vector<TrackSource> trackSources;

    // Saved as "EnableMusic" / "EnableSound"; the source is muted while its saved setting is off.
    void EnableMusic(bool enable);
    void EnableSound(bool enable);

    // The music source plays `clip` from its start at `volume`.
    void PlayMusic(Engine::AudioClip* clip, float volume);
    void StopMusic();
    void StopSound();
    // A new effect cuts the one playing; nothing without a clip.
    void PlaySound(Engine::AudioClip* clip);

    float GetMusicVolume() const;
    // Clamped to 0..1.
    void SetMusicVolume(float volume);

    // A music change with a fade from the present volume to `targetVolume` over `duration` scaled
    // seconds; `startVolume` is not used. Nothing when `clip` already plays at or above the target
    // and no decrease is asked. A new fade replaces the one running.
    void PlayMusicEffect(Engine::AudioClip* clip, float startVolume, float targetVolume, bool decreaseEffect,
                         float duration);
    // The fade itself; stands still while the time scale is 0.
    Engine::Routine VolumeEffect(float startVolume, float targetVolume, float duration);

    // Plays `track` on its pooled player, made on first use (on `src` when given); nothing while the
    // sound setting is off. A track without clips logs "No clips assigned to AudioTrack" and plays
    // nothing.
    void PlayTrack(AudioTrack* track, Engine::AudioSource* src = nullptr);
    // One looping play of `track` counted down; a track never played is left alone.
    void StopLoopTrack(AudioTrack* track);
    // Every pooled track player cleaned up and the pool emptied; at the start of each level load.
    void ResetTracks();

protected:
    void Awake() override;

private:
    TrackSource* FindTrackSource(const AudioTrack& track);

    Engine::RoutineHandle _volumeEffect;
};
