#pragma once

#include "Platform/Engine/Input.h"
#include "Platform/Engine/World.h"

namespace Testing::Finger {

// Touches as a finger makes them on the screen's centre, one frame for each phase.
inline constexpr float FrameTime = 1.0f / 60.0f;

// Down, dragged by `delta` pixels, lifted.
inline void Swipe(Engine::Vector2 delta)
{
    const Engine::Vector2 from{540.0f, 960.0f};
    Engine::InputSim::SetTouches({Engine::Touch{1, Engine::TouchPhase::Began, from, {}, 1}});
    Engine::World::Step(FrameTime);
    Engine::InputSim::SetTouches({Engine::Touch{1, Engine::TouchPhase::Moved, from + delta, delta, 1}});
    Engine::World::Step(FrameTime);
    Engine::InputSim::SetTouches({Engine::Touch{1, Engine::TouchPhase::Ended, from + delta, {}, 1}});
    Engine::World::Step(FrameTime);
}

inline void Tap()
{
    const Engine::Vector2 at{540.0f, 960.0f};
    Engine::InputSim::SetTouches({Engine::Touch{1, Engine::TouchPhase::Began, at, {}, 1}});
    Engine::World::Step(FrameTime);
    Engine::InputSim::SetTouches({Engine::Touch{1, Engine::TouchPhase::Ended, at, {}, 1}});
    Engine::World::Step(FrameTime);
}

inline void DoubleTap()
{
    Tap();
    Tap();
}

} // namespace Testing::Finger
