#pragma once

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/Object.h"

#include <vector>

// A sound played through the audio manager's pool of track players: looping or pitch-varying
// effects such as pickups, wind and running chasers.
class AudioTrack : public Engine::DataAsset {
public:
    enum class PitchType : int {
        None = 0,
        Random = 1,
        Linear = 2,
    };

    using Engine::DataAsset::DataAsset;

    // Candidates; at least one is required.
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    bool shouldRandomize = false;
    // The pooled source loops.
    bool loop = false;
    PitchType pitchType = PitchType::None;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    // Pitch step per quick repeat (Linear).
    float pitchStep = 1.0f;
    // Seconds within which a repeat counts as part of a series (Linear).
    float duration = 1.0f;

    // The pool id of the player of this track; -1 after clean-up.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

private:
    int _id = -1;
};
