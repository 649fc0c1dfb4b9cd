#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

class AudioTrack;

namespace Engine {
class AudioSource;
}

// A sound check: plays its track in bursts through the audio manager's track players, then puts
// the players back.
class TestAudio : public Engine::Component {
public:
    Engine::Ref<AudioTrack> testTrack;

protected:
    void Start() override;

private:
    Engine::Routine PlayBursts();
    Engine::Routine Burst();

    Engine::Ref<Engine::AudioSource> _source;
};
