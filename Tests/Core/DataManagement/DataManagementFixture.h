#pragma once

#include "Support/EngineFixture.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Testing {

// A fresh engine whose preferences file lives in a folder of the test's own; Boot() starts the
// process again with only what reached that file.
class DataManagementFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        folder_ = std::filesystem::temp_directory_path() / ("qvr-prefs-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        UseFolder();
    }

    void TearDown() override
    {
        EngineFixture::TearDown();
        Engine::PlayerPrefs::Reset();
        std::filesystem::remove_all(folder_);
    }

    void Boot()
    {
        Engine::World::Reset();
        UseFolder();
    }

private:
    void UseFolder()
    {
        Engine::Application::SetPersistentDataPath(folder_.string());
        Engine::PlayerPrefs::Reset();
    }

    std::filesystem::path folder_;
};

} // namespace Testing
