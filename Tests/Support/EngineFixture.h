#pragma once

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Testing {

// A fresh engine per test, stepped at a fixed frame time, with a data folder of the test's own so
// that tests running side by side never share a preferences file.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override
    {
        Engine::World::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        testDataFolder =
            std::filesystem::temp_directory_path() / ("qvr-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(testDataFolder);
        UseTestDataFolder();
    }

    void TearDown() override
    {
        Engine::World::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(testDataFolder, ignored);
    }

    // A world reset puts the default data folder back; a test that resets mid-way calls this again.
    void UseTestDataFolder() { Engine::Application::SetPersistentDataPath(testDataFolder.string()); }

    void Frames(int count, float dt = FrameTime) { Engine::World::StepFrames(count, dt); }
    void Frame(float dt = FrameTime) { Engine::World::Step(dt); }
    void Seconds(double seconds, float dt = FrameTime) { Engine::World::StepSeconds(seconds, dt); }

    std::filesystem::path testDataFolder;
    Engine::LogCapture log;
};

} // namespace Testing
