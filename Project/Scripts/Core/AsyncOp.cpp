/*
 * Wraps one scene load of either kind, chosen once in the constructor, so just one of the two
 * handles is in use and each method branches on _isDelivered. The load starts with activation held
 * back: the caller polls Progress and IsFailed, then has to call Activate or ActivateAsync before
 * IsComplete can turn true.
 */
#include "Project/Scripts/Core/AsyncOp.h"

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"

#include "Platform/Engine/Addressables/Addressables.h"

#include <algorithm>

using Engine::AddressableAssets::Addressables;
using Engine::AddressableAssets::AsyncOperationStatus;
using QVR::Core::Modules::RemoteContent_Core;

namespace {

// The asset system holds a scene at 0.9 until it is let in.
constexpr float HeldSceneProgress = 0.9f;
constexpr int ScenePriority = 100;

} // namespace

AsyncOp::AsyncOp(const std::string& sceneName)
    : _isDelivered(RemoteContent_Core::IsEnabled() && !RemoteContent_Core::IsInBuiltScene(sceneName))
{
    if (_isDelivered) {
        // The false argument holds the loaded scene back until it is activated through the handle.
        _asyncOperationHandle =
            Addressables::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single, false, ScenePriority);
        return;
    }
    _asyncOperation = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (_asyncOperation) {
        _asyncOperation->SetAllowSceneActivation(false);
    }
}

bool AsyncOp::IsComplete() const
{
    if (_isDelivered) {
        // The order matters: the result is read only once the load is done and has succeeded.
        return _asyncOperationHandle.IsDone() && _asyncOperationHandle.Status() == AsyncOperationStatus::Succeeded &&
               _asyncOperationHandle.Result().IsActivated();
    }
    return _asyncOperation && _asyncOperation->isDone();
}

bool AsyncOp::IsFailed() const
{
    if (_isDelivered) {
        return _asyncOperationHandle.IsDone() && _asyncOperationHandle.Status() != AsyncOperationStatus::Succeeded;
    }
    return _asyncOperation == nullptr;
}

float AsyncOp::Progress() const
{
    if (_isDelivered) {
        // Rescales the held range to the full bar: 0.45 reads 0.5 and 0.9 reads 1. The clamp keeps
        // values above 0.9, reached once the scene is let in, at 1.
        return std::clamp(_asyncOperationHandle.PercentComplete() / HeldSceneProgress, 0.0f, 1.0f);
    }
    return _asyncOperation ? _asyncOperation->progress() : 0.0f;
}

void AsyncOp::Activate()
{
    if (_isDelivered) {
        // A request made before the load is done has no effect and is not remembered, so it must
        // be repeated. The built-in kind keeps its flag and may be asked early.
        if (_asyncOperationHandle.IsDone()) {
            _asyncOperationHandle.Result().ActivateAsync();
        }
        return;
    }
    if (_asyncOperation) {
        _asyncOperation->SetAllowSceneActivation(true);
    }
}

Engine::Routine AsyncOp::ActivateAsync()
{
    if (!_isDelivered) {
        Activate();
        co_await Engine::NextFrame{};
        co_return;
    }
    // Taken by value: the routine may outlive this object.
    const auto handle = _asyncOperationHandle;
    while (!handle.IsDone()) {
        co_await Engine::NextFrame{};
    }
    const auto activation = handle.Result().ActivateAsync();
    while (activation && !activation->isDone()) {
        co_await Engine::NextFrame{};
    }
}
