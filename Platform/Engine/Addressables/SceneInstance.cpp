/*
 * Looks up a loaded scene once its engine operation is done, and lets a held one activate.
 */
#include "Platform/Engine/Addressables/SceneInstance.h"

namespace Engine::AddressableAssets {

Engine::Scene SceneInstance::Scene() const
{
    if (!IsActivated()) {
        return {};
    }
    const Engine::Scene active = SceneManager::GetActiveScene();
    // Compares names because another scene may have become active since.
    return active.IsValid() && active.name() == sceneName_ ? active : Engine::Scene{};
}

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const
{
    if (operation_ != nullptr) {
        operation_->SetAllowSceneActivation(true);
    }
    return operation_;
}

} // namespace Engine::AddressableAssets
