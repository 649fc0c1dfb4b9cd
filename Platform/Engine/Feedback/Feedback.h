#pragma once

#include <string>
#include <utility>

namespace Engine::Feedbacks {

class FeedbackPlayer;

// One item of a feedback player's sequence. It starts InitialDelay seconds after the items before it
// (pauses included) and lasts Duration seconds; it may repeat a number of times, or until stopped.
class Feedback {
public:
    virtual ~Feedback() = default;

    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }
    // Inactive items are skipped when the sequence plays.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    float InitialDelay() const { return initialDelay_; }
    void SetInitialDelay(float seconds) { initialDelay_ = seconds < 0.0f ? 0.0f : seconds; }
    bool RepeatForever() const { return repeatForever_; }
    void SetRepeatForever(bool repeat) { repeatForever_ = repeat; }
    int NumberOfRepeats() const { return numberOfRepeats_; }
    void SetNumberOfRepeats(int repeats) { numberOfRepeats_ = repeats < 0 ? 0 : repeats; }
    float DelayBetweenRepeats() const { return delayBetweenRepeats_; }
    void SetDelayBetweenRepeats(float seconds) { delayBetweenRepeats_ = seconds < 0.0f ? 0.0f : seconds; }

    // Seconds one play lasts; 0 for an item that acts at once.
    virtual float Duration() const { return 0.0f; }
    // Seconds by which this item holds back every item after it.
    virtual float HoldDuration() const { return 0.0f; }

    // Between its start and its end (or the player's stop).
    bool IsPlaying() const { return playing_; }

protected:
    friend class FeedbackPlayer;

    virtual void OnInitialize(FeedbackPlayer& owner) { (void)owner; }
    // At the start of every play (the first and each repeat).
    virtual void OnPlay() {}
    // Each frame while it plays, with the seconds since this play started.
    virtual void OnUpdate(float time) { (void)time; }
    // When a play ends by itself or the player stops it.
    virtual void OnStop() {}

private:
    enum class Step { Idle, Waiting, Running, Done };

    std::string label_;
    bool active_ = true;
    float initialDelay_ = 0.0f;
    bool repeatForever_ = false;
    int numberOfRepeats_ = 0;
    float delayBetweenRepeats_ = 0.0f;

    // Kept by the player.
    bool initialized_ = false;
    bool playing_ = false;
    Step step_ = Step::Idle;
    double startAt_ = 0.0;
    int repeatsDone_ = 0;
};

} // namespace Engine::Feedbacks
