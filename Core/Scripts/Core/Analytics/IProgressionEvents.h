/*
 * Interface for level progress: a start, a completion or a failure, each reported with either a
 * score or a parameter map.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <string>

namespace QVR::Core::Analytics {

class IProgressionEvents {
public:
    virtual ~IProgressionEvents() = default;
    // The score form has no map, so extra data needs the other overload.
    virtual void Started(const std::string& levelName, int score) = 0;
    virtual void Started(const std::string& levelName, const ParameterMap& customParams) = 0;
    virtual void Completed(const std::string& levelName, int score) = 0;
    virtual void Completed(const std::string& levelName, const ParameterMap& customParams) = 0;
    virtual void Failed(const std::string& levelName, int score) = 0;
    virtual void Failed(const std::string& levelName, const ParameterMap& customParams) = 0;
};

} // namespace QVR::Core::Analytics
