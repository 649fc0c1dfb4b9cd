/*
 * Looks up scenes by handle and queues scene loads in the world's Contents(). A Scene holds only
 * its handle and searches for the data on each call, so one whose scene is gone reports invalid,
 * unloaded, an empty name and no roots. LoadSceneAsync only queues an operation, and LoadScene
 * reuses that queue when called inside a frame.
 */
#include "Platform/Engine/Scene.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/WorldState.h"

#include <algorithm>

namespace Engine {

using namespace detail;

bool Scene::IsValid() const { return FindScene(handle_) != nullptr; }

bool Scene::isLoaded() const
{
    const SceneData* scene = FindScene(handle_);
    return scene != nullptr && scene->loaded;
}

const std::string& Scene::name() const
{
    static const std::string none;
    const SceneData* scene = FindScene(handle_);
    return scene != nullptr ? scene->name : none;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    const SceneData* scene = FindScene(handle_);
    return scene != nullptr ? scene->roots : std::vector<GameObject*>{};
}

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    Contents().sceneBuilders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return Contents().sceneBuilders.count(name) != 0; }

void SceneManager::SetLoadFrames(const std::string& name, int frames)
{
    // At least one frame, because LoadSceneAsync divides by this number.
    Contents().sceneLoadFrames[name] = std::max(1, frames);
}

void SceneManager::LoadScene(const std::string& name)
{
    if (!World::InFrame()) {
        World::LoadSceneNow(name);
        return;
    }
    if (auto op = LoadSceneAsync(name)) {
        // A step of 1 covers the whole climb to 0.9 at once, replacing the per-scene step.
        op->step_ = 1.0f;
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
    auto& state = Contents();
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    const auto frames = state.sceneLoadFrames.find(name);
    // With the default 3 frames the step is 0.3; a scene set to 9 frames gets 0.1.
    op->step_ = 0.9f / static_cast<float>(frames != state.sceneLoadFrames.end() ? frames->second : 3);
    // The queue and the caller share the operation, so the caller can watch its progress or hold
    // back activation.
    state.sceneLoads.push_back(PendingSceneLoad{op});
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(ActiveSceneData().handle); }

int SceneManager::sceneCount()
{
    int count = 0;
    for (const auto& scene : Contents().scenes) {
        // The kept scene is left out of the count.
        if (scene.handle != Scene::KeptHandle) {
            ++count;
        }
    }
    return count;
}

} // namespace Engine
