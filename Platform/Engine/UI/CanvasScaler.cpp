/*
 * Works out a canvas's scale afresh on each call, from the settings of the chosen mode and, in two
 * of the modes, from what Screen reports. Inputs that would lead to a division by zero give 1
 * instead.
 */
#include "Platform/Engine/UI/CanvasScaler.h"

#include "Platform/Engine/Application.h"

#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactor() const
{
    switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize: return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: return ScaleForScreenSize();
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI_;
        // With the default 96, a 192 dpi screen gives 2.
        return defaultSpriteDPI_ > 0.0f ? dpi / defaultSpriteDPI_ : 1.0f;
    }
    }
    return 1.0f;
}

float CanvasScaler::ScaleForScreenSize() const
{
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // A zero size on either side has no meaningful ratio.
    if (width <= 0.0f || height <= 0.0f || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = width / referenceResolution_.x;
    const float byHeight = height / referenceResolution_.y;
    switch (screenMatchMode_) {
    case ScreenMatchMode::Expand: return Mathf::Min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return Mathf::Max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blended in log space, so halving one side and doubling the other at 0.5 comes to 1.
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    // A 1600 by 600 screen against the default 800 by 600 gives logs 1 and 0; a match of 0.5
    // blends them to 0.5, so the scale is about 1.41.
    return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

} // namespace Engine
