#pragma once

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Fuzz {

// Once per process: the engine log goes nowhere (a fuzzer's millions of bad inputs each log why)
// and the data folder is one of this process's own.
inline const std::string& DataFolder()
{
    static const std::string folder = [] {
        Engine::Debug::SetSink([](const Engine::LogEntry&) {});
        const auto path = std::filesystem::temp_directory_path() / ("qvr-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        Engine::Application::SetPersistentDataPath(path.string());
        return path.string();
    }();
    return folder;
}

} // namespace Fuzz
