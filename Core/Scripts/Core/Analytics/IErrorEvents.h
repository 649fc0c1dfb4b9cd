/*
 * Interface for messages sorted by severity, where the method called carries the level and the
 * arguments carry the content.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <string>

namespace QVR::Core::Analytics {

class IErrorEvents {
public:
    virtual ~IErrorEvents() = default;
    // No level has a default body, so a concrete listener must implement all five.
    virtual void LogCritical(const std::string& message, const ParameterMap& customParams) = 0;
    virtual void LogDebug(const std::string& message, const ParameterMap& customParams) = 0;
    virtual void LogError(const std::string& message, const ParameterMap& customParams) = 0;
    virtual void LogWarning(const std::string& message, const ParameterMap& customParams) = 0;
    virtual void LogInfo(const std::string& message, const ParameterMap& customParams) = 0;
};

} // namespace QVR::Core::Analytics
