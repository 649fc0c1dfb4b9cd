#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Sprite.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

// One world's entry on the endless-world selector: its button starts the world at `mapNum`. Every
// time it is shown it reads as playable: " PLAY " on the button, the playable art, no coin price.
class EndlessItem : public Engine::Component {
public:
    // The world's index among the level manager's endless worlds (design data).
    int mapNum = 0;
    Engine::Ref<Engine::Text> buttonText;
    // Two button images, each with its art list; the second entry of each list is the playable look.
    Engine::Ref<Engine::Image> buttonImage;
    std::vector<Engine::SpriteRef> buttonSprites;
    Engine::Ref<Engine::Image> frameImage;
    std::vector<Engine::SpriteRef> frameSprites;
    Engine::Ref<Engine::GameObject> coinIcon;

    // Bound to the item's button with its own `mapNum`.
    void PlayEndLessTheme(int themeNum);

protected:
    void OnEnable() override;
};
