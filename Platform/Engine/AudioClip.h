#pragma once

#include "Platform/Engine/DataAsset.h"

#include <string>

namespace Engine {

// A sound asset reduced to what playback needs: its name and length in seconds.
class AudioClip : public DataAsset {
public:
    explicit AudioClip(float length = 0.0f) : length_(length < 0.0f ? 0.0f : length) {}

    // Loads a clip asset under `name`.
    static AudioClip& Create(const std::string& name, float length);

    float length() const { return length_; }

private:
    float length_;
};

} // namespace Engine
