#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"

namespace Engine {

class GameObject;

// A loaded scene, by handle. The kept scene holds the objects kept across loads.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

    static constexpr int KeptHandle = -1;

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// The progress of an asynchronous scene load. Loading rises to 0.9 over a few frames; while
// `allowSceneActivation` is false it holds there; once allowed, the scene is swapped in at the end of
// a frame, progress becomes 1 and isDone true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

    Event<AsyncOperation&> completed;

private:
    friend class World;
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    float step_ = 0.3f;
    bool allowSceneActivation_ = true;
    bool isDone_ = false;
};

// Scene builders are registered by name (the content does that); loading a scene destroys every
// object that is not kept across loads and runs the builder.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // How many frames an asynchronous load of this scene takes to reach 0.9 (default 3).
    static void SetLoadFrames(const std::string& name, int frames);

    // Outside a frame the load happens at once; inside one, at the end of the frame.
    static void LoadScene(const std::string& name);
    // Empty when no scene of that name is registered (an error is logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    static int sceneCount();

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
};

} // namespace Engine
