/*
 * Interface for free-form events identified by name; the two overloads send them with or without
 * parameters.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <string>

namespace QVR::Core::Analytics {

class ICustomEvents {
public:
    virtual ~ICustomEvents() = default;
    virtual void Log(const std::string& name) = 0;
    virtual void Log(const std::string& name, const ParameterMap& parameters) = 0;
};

} // namespace QVR::Core::Analytics
