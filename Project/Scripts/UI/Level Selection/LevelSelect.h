#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <vector>

namespace Engine {
class Image;
class ScrollRect;
class Text;
} // namespace Engine
class LevelButton;
class Level;

// The story level map (Home group, footer only): one button per story level in a vertical scroll,
// a bar toward the next character unlock and the next boss's portrait.
class LevelSelect : public BaseScreen {
public:
    static constexpr float MenuMusicVolume = 0.6f;
    static constexpr float MenuMusicFadeSeconds = 2.0f;

    Engine::Ref<Engine::Image> bg;
    // Where the level-1 button sits; the menu tutorial puts its highlighted copy there.
    Engine::Ref<Engine::GameObject> level1ref;
    Engine::Ref<Engine::ScrollRect> verticalScroll;
    Engine::Ref<Engine::Image> levelProgress;
    Engine::Ref<Engine::Image> bossImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> progressTaskText;

    // The buttons in level order (lowest on the map first), fixed when the screen wakes.
    const std::vector<Engine::Ref<LevelButton>>& LevelButtons() const { return _lvlButtons; }

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    void SetupButtons();
    // Keeps the task line above the device's bottom edge (scene-bound).
    void MoveInsideSafeArea();

protected:
    void Awake() override;

private:
    // The level whose character the bar counts toward: the unlocked one.
    static const Level* UnlockTarget();
    void ShowProgress();

    std::vector<Engine::Ref<LevelButton>> _lvlButtons;
};
