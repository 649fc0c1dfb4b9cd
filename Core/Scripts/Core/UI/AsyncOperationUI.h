#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>

namespace Engine {
class Transform;
}

namespace QVR::Core::UI {

// A modal please-wait overlay around a step-wise task: a black screen at 0.4 alpha that takes every
// tap, "<i>Please Wait...</i>" and five bobbing dots. It hides when the task ends or when its limit
// in real seconds has passed, whichever comes first; only the overlay goes at the limit, the task
// runs on in its caller:
//     co_await AsyncOperationUI::Show(task, &host.transform(), 5).Run();
class AsyncOperationUI : public Engine::Component {
public:
    static constexpr const char* Text = "<i>Please Wait...</i>";
    static constexpr int DotCount = 5;

    // One Show's task, run by its own caller: overlapping Shows each step their own task once a
    // frame, and a task outlives the overlay object (destroyed when cacheUI is off).
    class Shown {
    public:
        // Steps this Show's task to its end; then the overlay hides unless a later Show took it.
        Engine::Routine Run();
        AsyncOperationUI* overlay() const { return overlay_.get(); }

    private:
        friend class AsyncOperationUI;
        Shown(AsyncOperationUI& overlay, Engine::Routine task, std::uint64_t showId)
            : overlay_(&overlay), task_(std::move(task)), showId_(showId)
        {}
        static Engine::Routine RunTask(Engine::Ref<AsyncOperationUI> overlay, Engine::Routine task,
                                       std::uint64_t showId);

        Engine::Ref<AsyncOperationUI> overlay_;
        Engine::Routine task_;
        std::uint64_t showId_;
    };

    // When set a dismissed overlay is hidden and kept for the next Show, else destroyed.
    static inline bool cacheUI = true;

    // Builds the overlay under `parent` on first use (it keeps that parent), shows it with the new
    // limit and restarts the dots; a Show while one is showing takes the picture over.
    static Shown Show(Engine::Routine operation, Engine::Transform* parent, float timeLimit);

    float timeLimit() const { return _timeLimit; }
    float timeCount() const { return _timeCount; }
    bool IsShowing() const;
    static AsyncOperationUI* Current() { return ui.get(); }
    static void ResetStatics();

protected:
    void Update() override;

private:
    static AsyncOperationUI& Build(Engine::Transform* parent);
    Engine::Routine AnimateDots();
    static Engine::Routine DotsRoutine(Engine::Ref<AsyncOperationUI> self);
    void Dismiss();

    float _timeLimit = 0.0f;
    float _timeCount = 0.0f;
    // Which Show the picture belongs to: a task that ends after a later Show took it over leaves it.
    std::uint64_t showId_ = 0;

    static inline Engine::Ref<AsyncOperationUI> ui;
};

} // namespace QVR::Core::UI
