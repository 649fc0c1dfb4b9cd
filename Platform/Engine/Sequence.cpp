/*
 * Plays tweens and callbacks from one time-ordered list. The builder calls reach the SequenceCore
 * behind the handle and put items into it through Place, which also keeps the total duration; they
 * take effect only until the core has started. Playback enters at GotoTime and goes through
 * Forward, which splits the time into loops and has RenderItems bring the items to each loop's
 * local time. Going back in time is done by rewinding to zero and replaying without events.
 */
#include "Platform/Engine/Sequence.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TweenCore.h"
#include "Platform/Engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

using detail::TweenCore;

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween; // or a callback
        std::function<void()> callback;
        bool fired = false;
    };

    std::vector<Item> items; // by start time, then by insertion
    // Start of the item placed last; Join reads it, so the callback methods put the old value back
    // after Place.
    double lastStart = 0.0;

    bool IsSequence() const override { return true; }

    // Keeps the list sorted, with equal starts in insertion order. The duration only grows: a
    // 3-second tween placed at 1 in a 2-second sequence makes it 4, while one that ends earlier
    // leaves it at 2.
    void Place(double start, std::shared_ptr<TweenCore> tween, std::function<void()> callback)
    {
        const double end = start + (tween != nullptr ? tween->FullDuration() : 0.0);
        auto at = std::upper_bound(items.begin(), items.end(), start,
                                   [](double value, const Item& item) { return value < item.start; });
        items.insert(at, Item{start, std::move(tween), std::move(callback), false});
        duration = static_cast<float>(std::max(static_cast<double>(duration), end));
        lastStart = start;
    }

    void GotoTime(double to, bool events) override
    {
        if (TargetGone() || killed) {
            return;
        }
        // A backward jump from 3 to 1 restores the starting values and then plays 0 to 1 silently,
        // so callbacks already passed are marked as fired without being called again.
        if (to < position - Tolerance) {
            RewindState();
            Forward(to, false);
            return;
        }
        Forward(to, events);
    }

    void RewindState() override
    {
        // The started flag is left set, so replaying after a rewind doesn't fire onStart a second
        // time.
        RewindItems();
        position = 0.0;
        completedLoops = 0;
        complete = false;
    }

    void KillNested() override
    {
        for (Item& item : items) {
            if (item.tween != nullptr) {
                // Children are flagged one by one, and the recursion carries this down into
                // sequences within sequences.
                item.tween->killed = true;
                item.tween->KillNested();
            }
        }
    }

private:
    void Forward(double to, bool events)
    {
        to = std::clamp(to, 0.0, FullDuration());
        // Still inside the delay: only the position is recorded, so onStart and the items wait
        // until the delay has passed.
        if (!started && to < delay - Tolerance) {
            position = to;
            return;
        }
        // Both ends must be taken without the delay, and the old position read before it is
        // overwritten.
        const double fromLocal = std::max(0.0, position - delay);
        const double toLocal = std::max(0.0, to - delay);
        position = to;
        if (!started) {
            started = true;
            if (events && !Fire(onStart)) {
                return;
            }
        }

        const int rounds = EffectiveLoops();
        int loopsDone = 0;
        bool done = false;
        // Without a length there are no loops to walk, so everything is rendered once at 0 and
        // counts as one finished loop, unless the sequence was already complete.
        if (duration <= 0.0f) {
            RenderItems(0.0, 0.0, events);
            done = true;
            loopsDone = complete ? 0 : 1;
        } else {
            int loop = completedLoops;
            // A loop may be counted as finished up to Tolerance early, so the old position can lie
            // just before the current loop; the maximum keeps the cursor inside it.
            double cursor = std::max(fromLocal, static_cast<double>(loop) * duration);
            // Each pass renders the part of the move that falls in one loop. With a duration of 2,
            // going from 1.5 to 4.5 renders 1.5 to 2, then 0 to 2, then 0 to 0.5, and leaves two
            // loops done.
            while (!killed) {
                const double loopStart = static_cast<double>(loop) * duration;
                const double loopEnd = loopStart + duration;
                const double segmentEnd = std::min(toLocal, loopEnd);
                const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
                const double a = cursor - loopStart;
                const double b = segmentEnd - loopStart;
                // Odd Yoyo loops are mirrored: with a duration of 2, the stretch 0 to 0.5 is
                // rendered as 2 to 1.5.
                RenderItems(backwards ? duration - a : a, backwards ? duration - b : b, events);
                if (segmentEnd < loopEnd - Tolerance || killed) {
                    break;
                }
                ++loop;
                ++loopsDone;
                // A negative round count never ends the sequence here.
                if (rounds >= 0 && loop >= rounds) {
                    done = true;
                    break;
                }
                // Callbacks must be armed again, or they would run in the first loop only.
                for (Item& item : items) {
                    item.fired = false;
                }
                // Other loop types start over from the initial values; Yoyo keeps the end values,
                // as its next loop plays back from them.
                if (loopType != LoopType::Yoyo) {
                    RewindItems();
                }
                cursor = loopEnd;
                // Landing on a loop boundary stops here, so the next loop's first render waits for
                // a later call.
                if (toLocal <= cursor + Tolerance) {
                    break;
                }
            }
            completedLoops = loop;
        }
        if (killed) {
            return;
        }
        if (events && !Fire(onUpdate)) {
            return;
        }
        // One jump can finish several loops, and onStepComplete fires once for each of them, after
        // the items have been rendered.
        for (int k = 0; events && k < loopsDone; ++k) {
            if (!Fire(onStepComplete)) {
                return;
            }
        }
        // The flag is updated before onComplete runs, and only the change to complete fires it.
        const bool wasComplete = complete;
        complete = done;
        if (done && !wasComplete && events) {
            Fire(onComplete);
        }
    }

    // The order of the two times gives the direction, and equal times count as forward. The killed
    // flag is tested before each item because a callback may kill the sequence midway.
    void RenderItems(double from, double to, bool events)
    {
        if (to >= from) {
            for (std::size_t i = 0; i < items.size() && !killed; ++i) {
                Item& item = items[i];
                if (to + Tolerance < item.start) {
                    continue;
                }
                if (item.tween == nullptr) {
                    if (!item.fired) {
                        // Marked before the call and also when events are off, so a silently
                        // skipped callback doesn't run late.
                        item.fired = true;
                        if (events) {
                            Fire(item.callback);
                        }
                    }
                    continue;
                }
                TweenCore& t = *item.tween;
                // For an item that starts at 1 and lasts 2, a time of 1.5 gives 0.5, and a time of
                // 5 gives 2, its end.
                const double local = std::clamp(to - item.start, 0.0, t.FullDuration());
                // A tween already at its time is left alone, except when it still has to start or
                // to register its completion, as one of zero length does.
                if (!t.started || local != t.position || (local >= t.FullDuration() && !t.complete)) {
                    t.GotoTime(local, events);
                }
            }
            return;
        }
        // Backwards runs latest first, so where two tweens share a property the earlier one writes
        // last and wins.
        for (std::size_t i = items.size(); i-- > 0 && !killed;) {
            Item& item = items[i];
            if (item.tween == nullptr) {
                if (!item.fired && to <= item.start + Tolerance) {
                    item.fired = true;
                    if (events) {
                        Fire(item.callback);
                    }
                }
                continue;
            }
            TweenCore& t = *item.tween;
            // A tween that never started has changed nothing and needs no stepping back.
            if (t.started) {
                const double local = std::clamp(to - item.start, 0.0, t.FullDuration());
                if (local != t.position) {
                    t.GotoTime(local, false);
                }
            }
        }
    }

    // Latest first, so each property ends at the value it had before the sequence touched it.
    void RewindItems()
    {
        for (std::size_t i = items.size(); i-- > 0;) {
            Item& item = items[i];
            item.fired = false;
            if (item.tween != nullptr && item.tween->started) {
                item.tween->RewindState();
            }
        }
    }
};

// Gives null for an empty handle or another kind of core, which turns the builder calls into
// no-ops.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core)
{
    return core != nullptr ? dynamic_cast<SequenceCore*>(core.get()) : nullptr;
}

// Only a sequence that has not run yet takes tweens, and only ones that run on their own.
std::shared_ptr<TweenCore> Acceptable(SequenceCore* sequence, const std::shared_ptr<TweenCore>& tween)
{
    if (sequence == nullptr) {
        return nullptr;
    }
    if (sequence->started) {
        Debug::LogWarning("Tween: a sequence that has started takes no more tweens");
        return nullptr;
    }
    if (tween == nullptr || tween->killed || tween->nested || tween->started || tween.get() == sequence) {
        Debug::LogWarning("Tween: only a tween that is alive, not started and in no sequence can be added");
        return nullptr;
    }
    // Claims the tween, so a second attempt to add it anywhere is refused by the check above.
    tween->nested = true;
    return tween;
}

} // namespace

std::shared_ptr<TweenCore> Sequence::MakeCore() { return std::make_shared<SequenceCore>(); }

Sequence& Sequence::Append(const Tween& tween)
{
    SequenceCore* s = AsSequence(Any());
    if (auto child = Acceptable(s, tween.Any())) {
        s->Place(s->duration, std::move(child), nullptr);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    SequenceCore* s = AsSequence(Any());
    if (auto child = Acceptable(s, tween.Any())) {
        // After appending A with 2 seconds and then B, a joined tween starts at 2 together with B.
        s->Place(s->lastStart, std::move(child), nullptr);
    }
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween)
{
    SequenceCore* s = AsSequence(Any());
    if (auto child = Acceptable(s, tween.Any())) {
        s->Place(std::max(0.0f, atPosition), std::move(child), nullptr);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (SequenceCore* s = AsSequence(Any()); s != nullptr && !s->started) {
        // Adds no item; the longer duration alone moves the next Append, for example from 2 to
        // 2.5.
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (SequenceCore* s = AsSequence(Any()); s != nullptr && !s->started) {
        const double at = s->duration;
        const double lastStart = s->lastStart;
        s->Place(at, nullptr, std::move(callback));
        s->lastStart = lastStart;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback)
{
    if (SequenceCore* s = AsSequence(Any()); s != nullptr && !s->started) {
        const double lastStart = s->lastStart;
        // A callback beyond the end extends the sequence: placed at 5 in one of 3 seconds, it
        // makes the duration 5.
        s->Place(std::max(0.0f, atPosition), nullptr, std::move(callback));
        s->lastStart = lastStart;
    }
    return *this;
}

} // namespace Engine
