#pragma once

#include "Platform/Engine/Addressables/AsyncOperationHandle.h"
#include "Platform/Engine/Addressables/SceneInstance.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"

#include <memory>
#include <string>

// One scene load as the scene loader sees it, whether the scene is built into the app or delivered
// by the asset system. Either way activation is held until the loader asks for it, so the bar can
// reach 0.9 before the old scene goes.
class AsyncOp {
public:
    // Built into the app when remote content is off or the scene is listed as in-built; else the
    // asset system's load, replacing every loaded scene.
    explicit AsyncOp(const std::string& sceneName);

    // The scene is in: loaded and activated.
    bool IsComplete() const;
    // The load can never complete: the engine knows no such scene, or the asset system's load failed.
    bool IsFailed() const;
    // 0..1. Both kinds rise to 1 over their load; the asset system's 0.9 of a held scene reads 1.
    float Progress() const;

    // Lets the loaded scene in at the end of the frame; asking again is harmless.
    void Activate();
    // Activate, then wait for the activation.
    Engine::Routine ActivateAsync();

    bool IsDelivered() const { return _isDelivered; }

private:
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
    Engine::AddressableAssets::AsyncOperationHandle<Engine::AddressableAssets::SceneInstance> _asyncOperationHandle;
    bool _isDelivered = false;
};
