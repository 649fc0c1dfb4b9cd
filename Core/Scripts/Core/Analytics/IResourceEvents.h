/*
 * Interface for resource events in two directions, each with an amount, an item, its type and
 * parameters.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <string>

namespace QVR::Core::Analytics {

class IResourceEvents {
public:
    virtual ~IResourceEvents() = default;
    // The item and its type are both strings, so a swapped pair still compiles.
    virtual void Sink(int amount, const std::string& item, const std::string& itemType,
                      const ParameterMap& customParams) = 0;
    virtual void Source(int amount, const std::string& item, const std::string& itemType,
                        const ParameterMap& customParams) = 0;
};

} // namespace QVR::Core::Analytics
