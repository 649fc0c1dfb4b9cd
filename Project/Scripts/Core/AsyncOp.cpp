#include "Project/Scripts/Core/AsyncOp.h"

AsyncOp::AsyncOp(const std::string& sceneName) : _asyncOperation(Engine::SceneManager::LoadSceneAsync(sceneName))
{
    if (_asyncOperation) {
        _asyncOperation->SetAllowSceneActivation(false);
    }
}

bool AsyncOp::IsComplete() const { return _asyncOperation && _asyncOperation->isDone(); }

float AsyncOp::Progress() const { return _asyncOperation ? _asyncOperation->progress() : 0.0f; }

void AsyncOp::Activate()
{
    if (_asyncOperation) {
        _asyncOperation->SetAllowSceneActivation(true);
    }
}

Engine::Routine AsyncOp::ActivateAsync()
{
    Activate();
    co_await Engine::NextFrame{};
}
