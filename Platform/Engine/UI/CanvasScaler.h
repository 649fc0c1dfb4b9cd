#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine {

// How a canvas's reference units grow with the screen. The scale is worked out when asked, from
// the screen size of that moment, so nothing runs per frame.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    // ConstantPixelSize: the scale itself.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // ScaleWithScreenSize: the screen the layout was made for.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 follows the width, 1 the height, between them a blend; held within 0..1.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = Mathf::Clamp01(match); }
    // ConstantPhysicalSize: the dots per inch that the layout's units stand for.
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void SetDefaultSpriteDPI(float dpi) { defaultSpriteDPI_ = dpi; }
    // Used when the screen reports no dpi.
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void SetFallbackScreenDPI(float dpi) { fallbackScreenDPI_ = dpi; }

    // Screen pixels per reference unit for the current screen size.
    float ScaleFactor() const;

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    float ScaleForScreenSize() const;

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float defaultSpriteDPI_ = 96.0f;
    float fallbackScreenDPI_ = 96.0f;
};

} // namespace Engine
