#pragma once

namespace Engine::Cameras {

// How the main camera moves from one live virtual camera to the next.
struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, Linear };

    Style style = Style::EaseInOut;
    float time = 2.0f; // seconds; 0 cuts

    bool IsCut() const { return style == Style::Cut || time <= 0.0f; }
    // The blend's weight of the incoming camera at fraction t of its time.
    float Weight(float t) const
    {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return style == Style::EaseInOut ? t * t * (3.0f - 2.0f * t) : t;
    }
};

} // namespace Engine::Cameras
