#pragma once

#include "Platform/Engine/Component.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. Headless it draws nothing; it keeps what the game sets and tells the
// scale at which its reference units meet screen pixels.
class Canvas final : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Higher orders draw on top of lower ones.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas sorts by its own order only when this is set.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // Screen pixels per reference unit: the CanvasScaler's on the same object when there is one,
    // else the value set here (1 by default).
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    // The outermost canvas above this one, or this one.
    bool isRootCanvas() const;
    Canvas& rootCanvas();

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

} // namespace Engine
