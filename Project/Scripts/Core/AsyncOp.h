#pragma once

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"

#include <memory>
#include <string>

// One scene load as the scene loader sees it. Only scenes built into the application are served:
// the engine's asynchronous load, with activation held until the loader asks for it, so the bar can
// reach 0.9 before the old scene goes.
class AsyncOp {
public:
    // Starts the load; a scene the engine does not know logs the engine's error and never completes.
    explicit AsyncOp(const std::string& sceneName);

    bool IsComplete() const;
    // 0..1: the engine's progress, which holds at 0.9 until activation is allowed.
    float Progress() const;

    // Lets the loaded scene replace the current one at the end of the frame; asking again is harmless.
    void Activate();
    // Activate, then wait one frame.
    Engine::Routine ActivateAsync();

private:
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
};
