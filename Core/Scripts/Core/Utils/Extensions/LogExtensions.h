/*
 * Gives components a short way to log at four severities. Callers supply just the component and a
 * text or exception, while the choice of channel stays in the implementation.
 */
#pragma once

#include <exception>
#include <string>

namespace Engine {
class Component;
}

namespace QVR::Core::Utils::Extension {

// Gameplay-channel logging with the component as the entry's context.
class LogExtensions {
public:
    static void Log(const Engine::Component& component, const std::string& text);
    static void LogWarning(const Engine::Component& component, const std::string& text);
    static void LogError(const Engine::Component& component, const std::string& text);
    static void LogException(const Engine::Component& component, const std::exception& exception);
};

} // namespace QVR::Core::Utils::Extension
