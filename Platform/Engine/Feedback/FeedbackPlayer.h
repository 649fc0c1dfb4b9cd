#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Feedback/Feedback.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Feedbacks {

// Plays a designed sequence of feedback items (camera shakes, object switches, events, pauses).
// Items start at their delays, counted from the play and pushed back by the pauses before them, and
// run side by side. Time is scaled unless the player counts real time, which a sequence shown while
// the game stands still needs. The play call starts what is due at once; frame steps follow from the
// next frame on, whatever part of the frame the call came from.
class FeedbackPlayer : public Component {
public:
    enum class TimeMode { Scaled, Unscaled };

    template <typename T, typename... Args>
    T& AddFeedback(Args&&... args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        feedbacks_.push_back(std::move(item));
        return ref;
    }

    template <typename T>
    T* GetFeedbackOfType() const
    {
        for (const auto& item : feedbacks_) {
            if (auto* typed = dynamic_cast<T*>(item.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Feedback>>& Feedbacks() const { return feedbacks_; }

    TimeMode Timing() const { return timeMode_; }
    void SetTiming(TimeMode mode) { timeMode_ = mode; }

    // Prepares every item not yet prepared; runs by itself at the first play.
    void Initialization();
    // Starts the sequence from the beginning (a running one stops first). Does nothing while the
    // player is disabled or its object inactive.
    void PlayFeedbacks();
    // Ends every item now; Completed is not raised.
    void StopFeedbacks();
    // From the play until every item has ended (never, with an item that repeats until stopped).
    bool IsPlaying() const { return playing_; }
    // Seconds since the sequence started.
    double ElapsedTime() const { return elapsed_; }

    Event<> Played;
    Event<> Completed;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Advance();

    std::vector<std::unique_ptr<Feedback>> feedbacks_;
    TimeMode timeMode_ = TimeMode::Scaled;
    bool playing_ = false;
    double elapsed_ = 0.0;
    std::int64_t playFrame_ = -1;
    std::uint64_t generation_ = 0; // moves on at every play and stop
};

} // namespace Engine::Feedbacks
