/*
 * Plays a parsed script against the running game, one Tick per frame. Each Tick runs the steps
 * that have come due, in order, until one is not due yet, a wait is not met, the finger is busy or
 * the script ends. Presses take effect at once through ScriptPress, while gestures are handed to
 * the shared Finger, which the session feeds after Tick. What was done goes to the Account.
 */
#include "App/ScriptPlayer.h"

#include "App/Account.h"
#include "App/ScriptPress.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/ScreenManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/UI.h"

namespace App {

namespace {

// Gives an empty name while there is no screen manager or no current screen; a wait never matches
// that, since the parser demands a screen name.
std::string CurrentScreen()
{
    const ScreenManager* screens = ScreenManager::Instance();
    const BaseScreen* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
    return current != nullptr ? current->gameObject().name() : "";
}

// Up is the fallback, reached just for "up" because the parser lets no other word through.
Finger::Swipe Direction(const std::string& name)
{
    if (name == "down") return Finger::Swipe::Down;
    if (name == "left") return Finger::Swipe::Left;
    if (name == "right") return Finger::Swipe::Right;
    return Finger::Swipe::Up;
}

} // namespace

void ScriptPlayer::Tick()
{
    const double now = Engine::Time::unscaledTime();
    while (!ended_ && next_ < script_.steps.size() && !finger_.Busy()) {
        const ScriptStep& step = script_.steps[next_];
        // With an origin of 6, a step at 2 is due at 8. A following +1.5 is due at 9.5 if that
        // step ran on time, but at 21.5 if it was a wait met at 20.
        const double due = step.relative ? previous_ + step.seconds : origin_ + step.seconds;
        // The small tolerance absorbs rounding in a clock summed from frame times: eight additions
        // of 0.1 give slightly less than 0.8, which would delay the step by a frame.
        if (now + 1e-9 < due) {
            return;
        }
        const std::string where = "line " + std::to_string(step.line);
        using Action = ScriptStep::Action;
        switch (step.action) {
        case Action::Press: {
            const ScriptPress press = ScriptPress::At(step.argument);
            if (!press.found) {
                // A path that names nothing is a mistake in the script, not a state of the game.
                badStep_ = script_.fileName + ":" + std::to_string(step.line) + ": press " + step.argument +
                           ": no object has this path";
                ended_ = true;
                return;
            }
            nlohmann::ordered_json fields{{"path", step.argument}, {"counted", press.counted}, {"line", step.line}};
            if (!press.counted) {
                fields["reason"] = press.reason;
            }
            account_.Add("press",
                         step.argument + " [" + where + "]" + (press.counted ? "" : ": did not count, " + press.reason),
                         std::move(fields));
            break;
        }
        case Action::Swipe:
            finger_.SwipeTo(Direction(step.argument));
            account_.Add("gesture", "swipe " + step.argument + " [" + where + "]",
                         {{"gesture", "swipe"}, {"direction", step.argument}, {"line", step.line}});
            break;
        case Action::DoubleTap:
            finger_.DoubleTap();
            account_.Add("gesture", "double tap [" + where + "]", {{"gesture", "doubletap"}, {"line", step.line}});
            break;
        case Action::Back:
            finger_.Back();
            account_.Add("gesture", "back [" + where + "]", {{"gesture", "back"}, {"line", step.line}});
            break;
        // An unmet wait returns without moving `next_`, so the same step is tried again on the
        // next Tick. `waiting_` keeps the account to one entry per wait, and the wait has no time
        // limit of its own.
        case Action::Wait:
            if (CurrentScreen() != step.argument) {
                if (!waiting_) {
                    waiting_ = true;
                    account_.Add("script", "waiting for " + step.argument + " [" + where + "]",
                                 {{"wait", step.argument}, {"line", step.line}});
                }
                return;
            }
            waiting_ = false;
            break;
        case Action::End:
            account_.Add("script", "end [" + where + "]", {{"end", true}, {"line", step.line}});
            ended_ = true;
            break;
        }
        previous_ = now;
        ++next_;
    }
    // A script without an `end` step finishes here, but not before the finger is idle, so that its
    // last gesture is played out. An empty script finishes on the first Tick.
    if (next_ >= script_.steps.size() && !finger_.Busy()) {
        ended_ = true;
    }
}

} // namespace App
