/*
 * Resets a world entry to its playable look each time it is enabled, and passes its button's click
 * on to the selector's shared start routine.
 */
#include "Project/Scripts/UI/EndlessItem.h"

#include "Project/Scripts/UI/EndLessLevelSelector.h"

#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"

namespace {

constexpr std::size_t PlayableSprite = 1;

void ShowPlayable(const Engine::Ref<Engine::Image>& image, const std::vector<Engine::SpriteRef>& sprites)
{
    Engine::Image* live = image.get();
    // Index 1 needs at least two sprites; with a shorter list the image keeps its current art.
    if (live != nullptr && sprites.size() > PlayableSprite) {
        live->SetSprite(sprites[PlayableSprite]);
    }
}

} // namespace

void EndlessItem::OnEnable()
{
    if (Engine::Text* text = buttonText.get()) {
        text->SetText(" PLAY ");
    }
    ShowPlayable(buttonImage, buttonSprites);
    ShowPlayable(frameImage, frameSprites);
    if (Engine::GameObject* coin = coinIcon.get()) {
        coin->SetActive(false);
    }
}

void EndlessItem::PlayEndLessTheme(int themeNum) { EndLessLevelSelector::StartEndlessWorld(themeNum); }
