/*
 * Looks up an element's rectangle and canvas on request; asking for the rectangle can add a
 * component.
 */
#include "Platform/Engine/UI/Graphic.h"

#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

} // namespace Engine
