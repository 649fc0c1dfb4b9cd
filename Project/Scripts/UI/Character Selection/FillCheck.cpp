/*
 * Paints a copy of an image's picture each time the component is enabled and gives the image that
 * copy as a new sprite, so the source texture is read but not written.
 */
#include "Project/Scripts/UI/Character Selection/FillCheck.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Image.h"

#include <cmath>

namespace {

// Just under the fill level, so that a row the fill ends exactly on counts as filled.
constexpr float FillBias = 0.00005f;

} // namespace

void FillCheck::OnEnable()
{
    Engine::Image* target = image.get();
    const Engine::Sprite* picture = target != nullptr ? target->sprite().get() : nullptr;
    if (picture == nullptr) {
        Engine::Debug::LogWarning("Image component or object to instantiate not assigned!");
        return;
    }
    const Engine::Texture2D& source = picture->texture();
    const int width = source.width();
    const int height = source.height();
    Engine::Texture2D copy(source.name(), width, height);
    // Halves go to the even neighbour.
    const int firstRow =
        static_cast<int>(std::nearbyint((target->fillAmount() - FillBias) * static_cast<float>(height)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color pixel = source.GetPixel(x, y);
            // Fully transparent pixels keep their colour, so the picture's outline survives. With
            // a height of 100 and a fill of 0.5, (0.5 - 0.00005) * 100 = 49.995 rounds to 50, and
            // rows 50 to 99 are tinted.
            copy.SetPixel(x, y, y >= firstRow && pixel.a != 0.0f ? Engine::Color::red() : pixel);
        }
    }
    target->SetSprite(Engine::Sprite::Create(
        copy, Engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), {0.0f, 0.0f}));
}
