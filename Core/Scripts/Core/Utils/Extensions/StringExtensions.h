#pragma once

#include <string>

namespace Engine {
class Object;
}
namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Utils::Extension {

// Logs a text on a channel, or straight to the engine log when no channel is given.
class StringExtensions {
public:
    static void Log(const std::string& text, const Logging::QVLog* channel);
    static void Log(const std::string& text, const Logging::QVLog* channel, const Engine::Object* context);
    static void LogWarning(const std::string& text, const Logging::QVLog* channel, const Engine::Object* context);
    static void LogError(const std::string& text, const Logging::QVLog* channel, const Engine::Object* context);
};

} // namespace QVR::Core::Utils::Extension
