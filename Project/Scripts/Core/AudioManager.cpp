#include "Project/Scripts/Core/AudioManager.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/GameObject.h"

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

void AudioManager::PlaySound(Engine::AudioClip* clip)
{
    if (!soundSource || clip == nullptr) {
        return;
    }
    soundSource->SetClip(clip);
    soundSource->Play();
}

void AudioManager::PlayTrack(AudioTrack* track, Engine::AudioSource* src)
{
    if (track == nullptr || !soundSource || soundSource->mute()) {
        return;
    }
    auto player = std::find_if(trackSources.begin(), trackSources.end(),
                               [track](const TrackSource& t) { return t.Id == track->Id(); });
    if (player == trackSources.end()) {
        const int id = static_cast<int>(trackSources.size()) + 1;
        trackSources.emplace_back(id, *track, src, transform());
        player = trackSources.end() - 1;
    }
    player->Play();
}

void AudioManager::StopLoopTrack(AudioTrack* track)
{
    if (track == nullptr) {
        return;
    }
    for (TrackSource& player : trackSources) {
        if (player.Id == track->Id()) {
            player.StopLoopTrack();
            return;
        }
    }
}

void AudioManager::ResetTracks()
{
    for (TrackSource& player : trackSources) {
        player.CleanUp();
    }
    trackSources.clear();
}
