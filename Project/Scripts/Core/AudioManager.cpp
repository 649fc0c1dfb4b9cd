/*
 * Plays music and effects through two audio sources and a pool of track players, muted by the
 * saved settings. Awake binds the sources and then applies the settings; the music and sound calls
 * skip a missing source. Music changes with a fade go through PlayMusicEffect, which keeps a
 * single VolumeEffect routine writing the volume each frame.
 */
#include "Project/Scripts/Core/AudioManager.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"

#include <algorithm>

void AudioManager::Awake()
{
    Manager<AudioManager>::Awake();
    if (Instance() != this) {
        return;
    }
    const auto sources = gameObject().GetComponents<Engine::AudioSource>();
    musicSource.Reset(!sources.empty() ? sources[0] : nullptr);
    soundSource.Reset(sources.size() > 1 ? sources[1] : nullptr);
    // Must come after the sources are bound, because the mute is applied only to a source that is
    // already set.
    EnableMusic(PlayerData::EnableMusic());
    EnableSound(PlayerData::EnableSound());
}

void AudioManager::EnableMusic(bool enable)
{
    enableMusic = enable;
    PlayerData::SetEnableMusic(enable);
    if (musicSource) {
        musicSource->SetMute(!PlayerData::EnableMusic());
    }
}

void AudioManager::EnableSound(bool enable)
{
    enableSound = enable;
    PlayerData::SetEnableSound(enable);
    if (soundSource) {
        soundSource->SetMute(!PlayerData::EnableSound());
    }
}

void AudioManager::PlayMusic(Engine::AudioClip* clip, float volume)
{
    if (!musicSource) {
        return;
    }
    musicSource->SetClip(clip);
    musicSource->SetVolume(volume);
    musicSource->Play();
}

void AudioManager::StopMusic()
{
    if (musicSource) {
        musicSource->Stop();
    }
}

void AudioManager::StopSound()
{
    if (soundSource) {
        soundSource->Stop();
    }
}

void AudioManager::PlaySound(Engine::AudioClip* clip)
{
    if (!soundSource || clip == nullptr) {
        return;
    }
    soundSource->SetClip(clip);
    soundSource->Play();
}

float AudioManager::GetMusicVolume() const { return musicSource ? musicSource->volume() : 0.0f; }

void AudioManager::SetMusicVolume(float volume)
{
    if (musicSource) {
        musicSource->SetVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

void AudioManager::PlayMusicEffect(Engine::AudioClip* clip, float startVolume, float targetVolume, bool decreaseEffect,
                                   float duration)
{
    (void)startVolume; // the fade always starts from the present volume
    if (!musicSource) {
        return;
    }
    // Tested before the running fade is stopped, so a request that changes nothing leaves that
    // fade going.
    if (musicSource->clip() == clip && GetMusicVolume() >= targetVolume && !decreaseEffect) {
        return;
    }
    // Two fades at once would fight over the volume each frame: a duck at pause would be undone by
    // the fade-in still running under it.
    if (_volumeEffect) {
        StopCoroutine(_volumeEffect);
        _volumeEffect = {};
    }
    // The new clip starts at the volume the old one had reached, so there is no jump when a fade
    // is cut short.
    const float volume = GetMusicVolume();
    SetMusicVolume(volume);
    PlayMusic(clip, volume);
    _volumeEffect = StartCoroutine(VolumeEffect(volume, targetVolume, duration));
}

Engine::Routine AudioManager::VolumeEffect(float startVolume, float targetVolume, float duration)
{
    // Linear in elapsed time: from 0.8 to 0.2 over 2 seconds, 0.5 seconds in gives 0.8 + 0.25 *
    // (-0.6) = 0.65. A duration of 0 or less skips the loop, and with it the division, and goes
    // straight to the target.
    float elapsed = 0.0f;
    while (elapsed < duration) {
        SetMusicVolume(startVolume + std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetVolume - startVolume));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The last step in the loop falls short of the end, so the exact target is set here.
    SetMusicVolume(targetVolume);
}

// The pointer leads into the vector, so it holds only until the pool next grows or is cleared.
TrackSource* AudioManager::FindTrackSource(const AudioTrack& track)
{
    const auto found = std::find_if(trackSources.begin(), trackSources.end(),
                                    [&track](const TrackSource& t) { return t.Id == track.Id(); });
    return found == trackSources.end() ? nullptr : &*found;
}

void AudioManager::PlayTrack(AudioTrack* track, Engine::AudioSource* src)
{
    if (track == nullptr || !soundSource || soundSource->mute()) {
        return;
    }
    TrackSource* player = FindTrackSource(*track);
    if (player == nullptr) {
        // Ids run 1, 2, 3 in order of first play. They stay unique because players are only ever
        // removed all together, and they never equal the -1 of a track without a player.
        const int id = static_cast<int>(trackSources.size()) + 1;
        player = &trackSources.emplace_back(id, *track, src, transform());
    }
    player->Play();
}

void AudioManager::StopLoopTrack(AudioTrack* track)
{
    if (track == nullptr) {
        return;
    }
    if (TrackSource* player = FindTrackSource(*track)) {
        player->StopLoopTrack();
    }
}

void AudioManager::ResetTracks()
{
    for (TrackSource& player : trackSources) {
        // Each player is cleaned up before the pool drops it; the next PlayTrack then starts again
        // at id 1.
        player.CleanUp();
    }
    trackSources.clear();
}
