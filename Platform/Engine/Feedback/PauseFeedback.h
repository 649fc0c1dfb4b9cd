#pragma once

#include "Platform/Engine/Feedback/Feedback.h"

namespace Engine::Feedbacks {

// Holds every later item of the sequence back by its duration.
class PauseFeedback : public Feedback {
public:
    explicit PauseFeedback(float seconds = 1.0f) { SetPauseDuration(seconds); }

    float PauseDuration() const { return pause_; }
    void SetPauseDuration(float seconds) { pause_ = seconds < 0.0f ? 0.0f : seconds; }
    float Duration() const override { return pause_; }
    float HoldDuration() const override { return pause_; }

private:
    float pause_ = 1.0f;
};

} // namespace Engine::Feedbacks
