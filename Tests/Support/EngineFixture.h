#pragma once

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace Testing {

// A fresh engine per test, stepped at a fixed frame time.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override { Engine::World::Reset(); }
    void TearDown() override { Engine::World::Reset(); }

    void Frames(int count, float dt = FrameTime) { Engine::World::StepFrames(count, dt); }
    void Frame(float dt = FrameTime) { Engine::World::Step(dt); }
    void Seconds(double seconds, float dt = FrameTime) { Engine::World::StepSeconds(seconds, dt); }

    Engine::LogCapture log;
};

} // namespace Testing
