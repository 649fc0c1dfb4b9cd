/*
 * Copies the sprite's size into sizeDelta, which is the full size only when the anchors coincide.
 */
#include "Platform/Engine/UI/Image.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

void Image::SetNativeSize()
{
    if (!sprite_) {
        return;
    }
    rectTransform().SetSizeDelta(sprite_->rect().size());
}

} // namespace Engine
