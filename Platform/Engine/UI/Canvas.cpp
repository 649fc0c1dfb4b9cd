/*
 * Answers a canvas's scale and its place among nested canvases by walking up the parent
 * transforms.
 */
#include "Platform/Engine/UI/Canvas.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/CanvasScaler.h"

namespace Engine {

float Canvas::scaleFactor() const
{
    // A disabled scaler is passed over, so the value set on the canvas applies again.
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
        return scaler->ScaleFactor();
    }
    return scaleFactor_;
}

bool Canvas::isRootCanvas() const
{
    const Transform* parent = transform().parent();
    return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::rootCanvas()
{
    Canvas* root = this;
    // The walk goes on to the top, so the last canvas found is the outermost.
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

} // namespace Engine
