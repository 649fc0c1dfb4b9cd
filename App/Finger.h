#pragma once

#include "Platform/Engine/Input.h"

#include <deque>
#include <string>
#include <vector>

namespace App {

// The player's finger on the glass: gestures become per-frame touches through the engine's input
// stand-in, one gesture at a time. Feed() is called once before every frame.
class Finger {
public:
    enum class Swipe { Up, Down, Left, Right };

    void SwipeTo(Swipe direction);
    void DoubleTap();
    void Back();

    bool Busy() const { return !frames_.empty(); }
    // Hands the next frame's touches to the input stand-in.
    void Feed();
    void Clear() { frames_.clear(); }

private:
    struct Frame {
        std::vector<Engine::Touch> touches;
        bool back = false;
    };

    std::deque<Frame> frames_;
};

std::string ToString(Finger::Swipe direction);

} // namespace App
