#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>

namespace Engine {
class Transform;
}

namespace QVR::Core::UI {

// A modal please-wait overlay around a step-wise task. The overlay hides when the task ends or when
// its limit in real seconds has passed, whichever comes first; only the overlay goes at the limit,
// the task runs on in its caller:
//     co_await AsyncOperationUI::Show(task, &host.transform(), 5).Run();
class AsyncOperationUI : public Engine::Component {
public:
    // When set a dismissed overlay is hidden and kept for the next Show, else destroyed.
    static inline bool cacheUI = true;

    // Builds the overlay under `parent` on first use, shows it and takes `operation` over; a Show
    // while one is showing takes the same overlay over with the new task and limit.
    static AsyncOperationUI& Show(Engine::Routine operation, Engine::Transform* parent, float timeLimit);

    // Steps the task taken over by the last Show to its end.
    Engine::Routine Run();

    float timeLimit() const { return _timeLimit; }
    float timeCount() const { return _timeCount; }
    bool IsShowing() const;
    static AsyncOperationUI* Current() { return ui.get(); }

protected:
    void Update() override;

private:
    void Dismiss();

    Engine::Routine _operation;
    float _timeLimit = 0.0f;
    float _timeCount = 0.0f;
    // Tells a task that finishes after a later Show took the overlay over that it no longer owns it.
    std::uint64_t showId_ = 0;

    static inline Engine::Ref<AsyncOperationUI> ui;
};

} // namespace QVR::Core::UI
