/*
 * Turns gestures into a queue of frames, each with its touches or a back key press, and plays one
 * frame per Feed. The gesture methods only append, so gestures asked for together run one after
 * another. Positions come from the screen size at the time of asking, not of feeding.
 */
#include "App/Finger.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Application.h"

namespace App {

namespace {

// A swipe travels a tenth of the screen's width, well past the game's swipe threshold; taps land
// lower on the screen than swipes start, so a swipe's touch-down never pairs with a tap.
constexpr float SwipeShare = 0.1f;
constexpr float TapHeightShare = 0.3f;

Engine::Touch At(Engine::TouchPhase phase, Engine::Vector2 position)
{
    Engine::Touch touch;
    // The same id in each phase makes Began, Moved and Ended one finger's touch.
    touch.fingerId = 0;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

} // namespace

namespace {
constexpr auto FingerSwipeTexts = Engine::TextsOf<Finger::Swipe>({{Finger::Swipe::Up, "up"},
                                                                  {Finger::Swipe::Down, "down"},
                                                                  {Finger::Swipe::Left, "left"},
                                                                  {Finger::Swipe::Right, "right"}});
} // namespace

std::string ToString(Finger::Swipe direction) { return Engine::TextForm::Enum(FingerSwipeTexts, direction, "up"); }

void Finger::SwipeTo(Swipe direction)
{
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    const Engine::Vector2 start{width * 0.5f, height * 0.5f};
    // The width sets the distance of vertical swipes too: on a 1000 by 2000 screen, up goes from
    // (500, 1000) to (500, 1100).
    const float d = width * SwipeShare;
    Engine::Vector2 end = start;
    switch (direction) {
    case Swipe::Up: end.y += d; break; // screen y grows upwards
    case Swipe::Down: end.y -= d; break;
    case Swipe::Left: end.x -= d; break;
    case Swipe::Right: end.x += d; break;
    }
    frames_.push_back({{At(Engine::TouchPhase::Began, start)}, false});
    frames_.push_back({{At(Engine::TouchPhase::Moved, end)}, false});
    frames_.push_back({{At(Engine::TouchPhase::Ended, end)}, false});
}

void Finger::DoubleTap()
{
    const Engine::Vector2 p{static_cast<float>(Engine::Screen::width()) * 0.5f,
                            static_cast<float>(Engine::Screen::height()) * TapHeightShare};
    // Each tap ends before the next begins, so a double tap takes four frames.
    for (int tap = 0; tap < 2; ++tap) {
        frames_.push_back({{At(Engine::TouchPhase::Began, p)}, false});
        frames_.push_back({{At(Engine::TouchPhase::Ended, p)}, false});
    }
}

void Finger::Back() { frames_.push_back({{}, true}); }

void Finger::Feed()
{
    if (frames_.empty()) {
        return;
    }
    // Moved out first, because pop_front destroys the element.
    Frame frame = std::move(frames_.front());
    frames_.pop_front();
    // A back frame passes an empty list here, so no finger is down while the key is tapped.
    Engine::InputSim::SetTouches(std::move(frame.touches));
    if (frame.back) {
        Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    }
}

} // namespace App
