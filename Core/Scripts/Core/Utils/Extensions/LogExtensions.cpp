/*
 * Forwards each severity to the method of the same name on the shared QVLog::GamePlay channel. The
 * component arrives by reference and is passed on as a pointer, so these entries carry a context
 * and callers need not choose a channel.
 */
#include "Core/Scripts/Core/Utils/Extensions/LogExtensions.h"

#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Platform/Engine/Component.h"

namespace QVR::Core::Utils::Extension {

using Logging::QVLog;

void LogExtensions::Log(const Engine::Component& component, const std::string& text)
{
    QVLog::GamePlay.Log(text, &component);
}

void LogExtensions::LogWarning(const Engine::Component& component, const std::string& text)
{
    QVLog::GamePlay.LogWarning(text, &component);
}

void LogExtensions::LogError(const Engine::Component& component, const std::string& text)
{
    QVLog::GamePlay.LogError(text, &component);
}

void LogExtensions::LogException(const Engine::Component& component, const std::exception& exception)
{
    QVLog::GamePlay.LogException(exception, &component);
}

} // namespace QVR::Core::Utils::Extension
