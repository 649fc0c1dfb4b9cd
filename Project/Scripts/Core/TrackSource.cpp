/*
 * Plays one AudioTrack's clips through a single audio source, given or made. Play settles clip and
 * pitch before starting the source, then notes the time for the next pitch choice. Plays of a
 * looping source are counted, and StopLoopTrack silences it when the count reaches 0. CleanUp
 * releases the id and destroys only a source object made here.
 */
#include "Project/Scripts/Core/TrackSource.h"

#include "Project/Scripts/Core/AudioTrack.h"

#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

TrackSource::TrackSource(int id, AudioTrack& owner, Engine::AudioSource* src, Engine::Transform& parent) : Id(id)
{
    track.Reset(&owner);
    owner.SetId(id);
    // A given source keeps its own loop setting; the track's setting is applied only to one made
    // below.
    if (src != nullptr) {
        source.Reset(src);
        return;
    }
    Engine::GameObject& go = Engine::GameObject::Create("TrackSource", &parent);
    Engine::AudioSource& made = go.AddComponent<Engine::AudioSource>();
    made.SetPlayOnAwake(false);
    made.SetLoop(owner.loop);
    source.Reset(&made);
    isExternalSource = true;
}

void TrackSource::Play()
{
    Engine::AudioSource* player = source.get();
    AudioTrack* owner = track.get();
    if (player == nullptr || owner == nullptr) {
        return;
    }
    // Checked before the count, so a play that never sounds needs no stop.
    if (owner->clips.empty()) {
        Engine::Debug::LogError("No clips assigned to AudioTrack");
        return;
    }
    // The source's loop setting decides this, not the track's.
    if (player->loop()) {
        ++playCount;
    }
    ChooseClip();
    ChoosePitch();
    player->Play();
    // Stored after ChoosePitch, which needs the time of the previous play.
    lastPlayedTime = static_cast<float>(Engine::Time::time());
}

void TrackSource::ChooseClip()
{
    const auto& clips = track->clips;
    const int count = static_cast<int>(clips.size());
    // The index can outlive a longer clip list: index 3 with two clips left goes back to 0.
    if (currentClip >= count) {
        currentClip = 0;
    }
    if (track->shouldRandomize) {
        currentClip = Engine::Random::Range(0, count);
    }
    source->SetClip(clips[static_cast<std::size_t>(currentClip)].get());
}

void TrackSource::ChoosePitch()
{
    const AudioTrack& t = *track;
    switch (t.pitchType) {
    // With minimum 1.0, step 0.1 and maximum 1.2, quick plays give 1.0, 1.1, 1.2, 1.2. The upper
    // bound is raised to minPitch if it lies below, since clamp needs ordered bounds.
    case AudioTrack::PitchType::Linear:
        // Quick repeats rise in pitch; a quiet spell starts the series again.
        currentPitch = static_cast<float>(Engine::Time::time()) - lastPlayedTime >= t.duration
                           ? t.minPitch
                           : std::clamp(currentPitch + t.pitchStep, t.minPitch, std::max(t.minPitch, t.maxPitch));
        break;
    case AudioTrack::PitchType::Random: currentPitch = Engine::Random::Range(t.minPitch, t.maxPitch); break;
    case AudioTrack::PitchType::None: currentPitch = source->pitch(); break;
    default: currentPitch = 1.0f; break;
    }
    source->SetPitch(currentPitch);
}

void TrackSource::StopLoopTrack()
{
    // Extra stops leave the count at 0, so the next play starts the loop again.
    playCount = std::max(playCount - 1, 0);
    // A source that does not loop never raises the count, so its first stop call silences it.
    if (playCount == 0) {
        if (Engine::AudioSource* player = source.get()) {
            player->Stop();
        }
    }
}

void TrackSource::CleanUp()
{
    if (AudioTrack* owner = track.get()) {
        owner->SetId(-1);
    }
    Engine::AudioSource* player = source.get();
    if (player == nullptr) {
        return;
    }
    player->Stop();
    // A given source lives on after this, so it is left stopped and without the track's clip.
    player->SetClip(nullptr);
    if (isExternalSource) {
        Engine::Object::Destroy(&player->gameObject());
    }
}
