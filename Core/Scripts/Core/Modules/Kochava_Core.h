#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include <string>
#include <vector>

namespace QVR::Core::Modules {

// Base of an attribution-SDK module. It keeps no state of its own.
class Kochava_Core : public Module {
public:
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<std::string>& parameters) = 0;
};

} // namespace QVR::Core::Modules
