#pragma once

#include "Platform/Engine/Object.h"

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine

class AudioTrack;

// One pooled player of an AudioTrack.
class TrackSource {
public:
    int Id = 0;
    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<AudioTrack> track;
    // The player made its own source object.
    bool isExternalSource = false;
    int currentClip = 0;
    float currentPitch = 0.0f;
    // Game time of the last play.
    float lastPlayedTime = 0.0f;
    // Active plays of a looping track.
    int playCount = 0;

    // Takes id `id` for `track`; without `src` a source object "TrackSource" is made under `parent`.
    TrackSource(int id, AudioTrack& track, Engine::AudioSource* src, Engine::Transform& parent);

    // A track without clips logs "No clips assigned to AudioTrack" and plays nothing.
    void Play();
    // A looping track sounds until every owner has stopped it; the count never goes below 0.
    void StopLoopTrack();
    void CleanUp();

private:
    void ChooseClip();
    void ChoosePitch();
};
