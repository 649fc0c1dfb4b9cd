#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Feedback/Feedback.h"

namespace Engine::Feedbacks {

// Raises its event when it plays: the scene's hook for any scripted step.
class EventFeedback : public Feedback {
public:
    Event<> PlayEvents;

protected:
    void OnPlay() override { PlayEvents.Invoke(); }
};

} // namespace Engine::Feedbacks
