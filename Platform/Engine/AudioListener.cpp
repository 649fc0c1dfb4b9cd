#include "Platform/Engine/AudioListener.h"

#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/World.h"

namespace Engine {

void AudioListener::SetPause(bool paused)
{
    if (paused == pause_) {
        return;
    }
    // Sources take the time played so far before the pause changes what counts.
    for (AudioSource* source : World::FindObjectsOfType<AudioSource>(true)) {
        source->Sync();
    }
    pause_ = paused;
}

void AudioListener::SetVolume(float volume)
{
    volume_ = Mathf::Clamp01(volume);
}

void AudioListener::ResetStatics()
{
    pause_ = false;
    volume_ = 1.0f;
}

} // namespace Engine
