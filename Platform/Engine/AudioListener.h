#pragma once

#include "Platform/Engine/Component.h"

namespace Engine {

// The ear of the scene. Its static pause is the engine's global audio pause: while set, sources
// (but those told to ignore it) hold their place and still count as playing.
class AudioListener : public Component {
public:
    static bool pause() { return pause_; }
    static void SetPause(bool paused);
    static float volume() { return volume_; }
    static void SetVolume(float volume);
    static void ResetStatics();

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    static inline bool pause_ = false;
    static inline float volume_ = 1.0f;
};

} // namespace Engine
