#include "Core/Scripts/Core/Utils/Extensions/StringExtensions.h"

#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Platform/Engine/Log.h"

namespace QVR::Core::Utils::Extension {

void StringExtensions::Log(const std::string& text, const Logging::QVLog* channel) { Log(text, channel, nullptr); }

void StringExtensions::Log(const std::string& text, const Logging::QVLog* channel, const Engine::Object* context)
{
    if (channel != nullptr) {
        channel->Log(text, context);
    } else {
        Engine::Debug::Log(text, context);
    }
}

void StringExtensions::LogWarning(const std::string& text, const Logging::QVLog* channel, const Engine::Object* context)
{
    if (channel != nullptr) {
        channel->LogWarning(text, context);
    } else {
        Engine::Debug::LogWarning(text, context);
    }
}

void StringExtensions::LogError(const std::string& text, const Logging::QVLog* channel, const Engine::Object* context)
{
    if (channel != nullptr) {
        channel->LogError(text, context);
    } else {
        Engine::Debug::LogError(text, context);
    }
}

} // namespace QVR::Core::Utils::Extension
