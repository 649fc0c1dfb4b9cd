#include "Project/Scripts/Core/LoadSceneAsync.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"

namespace {

constexpr float SmoothingRate = 0.5f; // of the bar per second of scaled time
constexpr float ActivationProgress = 0.9f;
constexpr float CompleteProgress = 0.99f;

} // namespace

LoadSceneAsync::LoadSceneAsync(std::optional<std::string> sceneName) : _sceneName(std::move(sceneName))
{
    const std::string name = _sceneName.value_or("");
    _sceneLoadedToken = Engine::SceneManager::sceneLoaded.Subscribe([name](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() == name) {
            Engine::Debug::Log("LoadSceneAsync : OnSceneLoaded Scene Load Complete " + name);
        }
    });
}

LoadSceneAsync::~LoadSceneAsync() { Engine::SceneManager::sceneLoaded.Unsubscribe(_sceneLoadedToken); }

float LoadSceneAsync::Progress() const { return _progress; }

bool LoadSceneAsync::IsComplete() const
{
    return _asyncOperation && _asyncOperation->IsComplete() && _progress >= CompleteProgress;
}

bool LoadSceneAsync::MoveNext()
{
    if (!_asyncOperation) {
        if (!_sceneName || _sceneName->empty()) {
            Engine::Debug::LogError("Scene name is null or empty.");
            return false;
        }
        _asyncOperation = std::make_unique<AsyncOp>(*_sceneName);
    }
    SmoothToward(_asyncOperation->Progress());
    if (_progress >= ActivationProgress) {
        _asyncOperation->Activate();
    }
    if (_asyncOperation->IsComplete() && _progress >= CompleteProgress) {
        return StepOnComplete();
    }
    return false;
}

void LoadSceneAsync::Reset()
{
    _asyncOperation.reset();
    _onCompleteWaiting = false;
    _onCompleteDone = false;
}

void LoadSceneAsync::SmoothToward(float target)
{
    _progress = Engine::Mathf::MoveTowards(_progress, target, SmoothingRate * Engine::Time::deltaTime());
}

bool LoadSceneAsync::StepOnComplete()
{
    if (_onCompleteDone) {
        return false;
    }
    if (!_onCompleteWaiting) {
        _onCompleteWaiting = true;
        return true;
    }
    _onCompleteDone = true;
    return false;
}
