#include "Project/Scripts/Core/AudioManager.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/GameObject.h"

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

void AudioManager::ResetTracks() {}
