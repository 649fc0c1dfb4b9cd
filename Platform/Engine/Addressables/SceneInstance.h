#pragma once

#include "Platform/Engine/Scene.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine::AddressableAssets {

// A scene loaded through the addressable-asset system. With activation held, the scene waits on the
// device until ActivateAsync lets the engine swap it in (at the end of that frame).
class SceneInstance {
public:
    SceneInstance() = default;
    SceneInstance(std::shared_ptr<AsyncOperation> operation, std::string sceneName)
        : operation_(std::move(operation)), sceneName_(std::move(sceneName))
    {}

    // The scene once it is active; an invalid scene before that.
    Engine::Scene Scene() const;
    const std::string& sceneName() const { return sceneName_; }
    bool IsActivated() const { return operation_ != nullptr && operation_->isDone(); }

    // Lets the held scene in; asking again is harmless. The engine's operation is done once the scene is
    // active. Null for an empty instance.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;

private:
    std::shared_ptr<AsyncOperation> operation_;
    std::string sceneName_;
};

} // namespace Engine::AddressableAssets
