#pragma once

#include "Project/Scripts/UI/ResultScreen.h"

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Sprite.h"

#include <vector>

namespace Engine {
class Image;
}

// The result screen after a run that ends without a revive, story level or endless world: the
// level-complete screen's reward animation and double reward, a retry button in place of the
// next-level button, and a map button that leads to the level map or, after an endless run, home.
class LevelFailed : public ResultScreen {
public:
    // Scene data. Each coin icon's world rotation, recorded with its position.
    std::vector<Engine::Quaternion> initialRotation;
    // The map button's sprite: index 0 for story runs, 1 for endless runs.
    std::vector<Engine::SpriteRef> replacementImages;
    Engine::Ref<Engine::Image> buttonImage;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;

    // Buttons: the same level or world again; the map.
    void Run();
    void LevelSelect();

    // Positions and rotations back.
    void Reset() override;

protected:
    void OnEnable() override;

    const char* SceneLocation() const override;
};
