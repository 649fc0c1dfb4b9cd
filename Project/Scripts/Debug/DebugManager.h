#pragma once

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <vector>

// Debug controls bound in scene data: jump to a story level, reset or restart the run, and cycle
// through test music.
class DebugManager : public Engine::Component {
public:
    // Design data.
    std::vector<Engine::Ref<Engine::AudioClip>> gameMusic;

    // Story level `level` (an index of the level manager's levels), from a clean run.
    void LoadSelectedLevel(int level);
    // Time back to normal, the level cleaned up and the runner unloaded.
    void ResetGame();
    void RestartGame();
    // The next clip of gameMusic, from the second on, back to the first after the last.
    void ToggleMusic();

    int GameMusicIndex() const { return _gameMusicIndex; }

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    int _gameMusicIndex = 0;
};
