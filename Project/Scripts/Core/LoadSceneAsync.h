#pragma once

#include "Project/Scripts/Core/AsyncOp.h"

#include "Platform/Engine/Event.h"

#include <memory>
#include <optional>
#include <string>

// Loads one scene behind the loading screen, stepped once per frame by its owner until IsComplete.
// The progress it reports is smoothed, so the bar fills at a steady rate whatever the engine's
// load does; the scene is let in once the bar shows 0.9, and the load counts as complete only when
// the bar has reached 0.99. One loader serves one load.
//
// Only scenes built into the application are loaded: the content phase that downloads a world's
// remote content group first comes with the asset manager that knows the groups.
class LoadSceneAsync {
public:
    explicit LoadSceneAsync(std::optional<std::string> sceneName);
    ~LoadSceneAsync();
    LoadSceneAsync(const LoadSceneAsync&) = delete;
    LoadSceneAsync& operator=(const LoadSceneAsync&) = delete;

    // The smoothed progress the loading screen shows, 0..1.
    float Progress() const;
    // The scene load exists, is done, and the shown progress has reached 0.99.
    bool IsComplete() const;

    // One step of the load. True while the step waits for the next frame (the completion step
    // takes one frame more); the owner steps again in the next frame either way.
    bool MoveNext();
    // Forgets the scene load, so the next step starts it again.
    void Reset();

private:
    void SmoothToward(float target);
    // The completion step: waits for the end of one frame, then ends.
    bool StepOnComplete();

    std::optional<std::string> _sceneName;
    std::unique_ptr<AsyncOp> _asyncOperation;
    float _progress = 0.0f;
    bool _onCompleteWaiting = false;
    bool _onCompleteDone = false;
    Engine::Event<Engine::Scene, Engine::LoadSceneMode>::Token _sceneLoadedToken = 0;
};
