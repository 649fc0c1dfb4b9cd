/*
 * Runs a list of items against a single clock. PlayFeedbacks gives each active item an absolute
 * start time, and Advance then takes items from Waiting through Running to Done as elapsed_ grows.
 * Update adds the frame's time and calls Advance. Listeners and items can call back into the
 * player, so each play and stop moves generation_ on, which shows a caller that its run has been
 * replaced.
 */
#include "Platform/Engine/Feedback/FeedbackPlayer.h"

#include "Platform/Engine/Time.h"

namespace Engine::Feedbacks {

namespace {

// Slack in seconds for summed frame times: an item due at 0.3 already starts at 0.29995.
constexpr double Tolerance = 1e-4;

} // namespace

void FeedbackPlayer::Initialization()
{
    for (const auto& item : feedbacks_) {
        // The flag is set before the call, so a nested Initialization skips this item.
        if (!item->initialized_) {
            item->initialized_ = true;
            item->OnInitialize(*this);
        }
    }
}

void FeedbackPlayer::PlayFeedbacks()
{
    if (!isActiveAndEnabled()) {
        return;
    }
    if (playing_) {
        StopFeedbacks();
    }
    Initialization();
    // Only a holding item moves the cursor. A 1 s pause with delay 0.5 starts at 0.5 and leaves
    // the cursor at 1.5, so a following item with delay 0.2 starts at 1.7.
    double cursor = 0.0;
    for (const auto& item : feedbacks_) {
        Feedback& f = *item;
        f.repeatsDone_ = 0;
        f.playing_ = false;
        if (!f.Active()) {
            f.step_ = Feedback::Step::Done;
            continue;
        }
        f.step_ = Feedback::Step::Waiting;
        f.startAt_ = cursor + f.InitialDelay();
        if (f.HoldDuration() > 0.0f) {
            cursor = f.startAt_ + f.HoldDuration();
        }
    }
    playing_ = true;
    generation_ += 1;
    elapsed_ = 0.0;
    playFrame_ = Time::frameCount();
    const std::uint64_t generation = generation_;
    Played.Invoke();
    // A Played listener may have stopped or restarted the sequence; this call must then not
    // advance it.
    if (generation == generation_) {
        Advance();
    }
}

void FeedbackPlayer::StopFeedbacks()
{
    // Only Running items get OnStop. A second stop, such as OnDestroy after OnDisable, finds them
    // Idle and doesn't repeat it.
    const bool wasPlaying = playing_;
    playing_ = false;
    generation_ += 1;
    for (const auto& item : feedbacks_) {
        Feedback& f = *item;
        const bool running = f.step_ == Feedback::Step::Running;
        f.step_ = Feedback::Step::Idle;
        f.playing_ = false;
        if (running && wasPlaying) {
            f.OnStop();
        }
    }
}

void FeedbackPlayer::Update()
{
    if (!playing_ || Time::frameCount() == playFrame_) {
        return;
    }
    elapsed_ += timeMode_ == TimeMode::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
    Advance();
}

void FeedbackPlayer::Advance()
{
    const std::uint64_t generation = generation_;
    bool anyLeft = false;
    for (const auto& item : feedbacks_) {
        Feedback& f = *item;
        // Two passes, so an item that ends and is due again starts in the same frame.
        for (int pass = 0; pass < 2; ++pass) {
            if (f.step_ == Feedback::Step::Waiting && elapsed_ + Tolerance >= f.startAt_) {
                f.step_ = Feedback::Step::Running;
                f.playing_ = true;
                f.OnPlay();
                if (generation != generation_) {
                    return; // the item stopped or restarted the player
                }
            }
            if (f.step_ != Feedback::Step::Running) {
                break;
            }
            const double time = elapsed_ - f.startAt_;
            // With zero duration this fails at once, so the item gets OnPlay and OnStop without an
            // OnUpdate.
            if (time + Tolerance < f.Duration()) {
                f.OnUpdate(static_cast<float>(time));
                break;
            }
            f.playing_ = false;
            f.OnStop();
            if (f.RepeatForever() || f.repeatsDone_ < f.NumberOfRepeats()) {
                f.repeatsDone_ += 1;
                f.step_ = Feedback::Step::Waiting;
                // Repeats count from the planned start, so late frames don't add up: start 1.0,
                // duration 0.3 and gap 0.2 give 1.5, even if the play ended at 1.33.
                const double period = static_cast<double>(f.Duration()) + f.DelayBetweenRepeats();
                // An instant item that repeats comes back once a frame at most.
                f.startAt_ = period > Tolerance ? f.startAt_ + period : elapsed_ + Tolerance * 2.0;
            } else {
                f.step_ = Feedback::Step::Done;
            }
        }
        anyLeft = anyLeft || f.step_ == Feedback::Step::Waiting || f.step_ == Feedback::Step::Running;
    }
    if (!anyLeft && playing_) {
        // Cleared before the event, so a Completed listener can play the sequence again.
        playing_ = false;
        Completed.Invoke();
    }
}

void FeedbackPlayer::OnDisable() { StopFeedbacks(); }

void FeedbackPlayer::OnDestroy() { StopFeedbacks(); }

} // namespace Engine::Feedbacks
