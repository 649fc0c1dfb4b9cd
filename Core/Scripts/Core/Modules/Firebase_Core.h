/*
 * Declares the contract through which events and ad impressions reach an analytics SDK. A concrete
 * module implements the logging calls and passes itself to SetInstance, which is protected so that
 * outside code can only read the pointer.
 */
#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

namespace QVR::Core::Modules {

// Base of an analytics-SDK module; a concrete module publishes itself as Instance.
class Firebase_Core : public Module {
public:
    // Null until a module has been published, so callers must check the result.
    static Firebase_Core* Instance();

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<std::string>& args) = 0;
    virtual void LogAdImpression(const std::string& _adPlatform, const std::string& _adUnitName,
                                 const std::string& _adFormat, double _value, const std::string& _currency,
                                 const std::string& _adSource) = 0;

protected:
    static void SetInstance(Firebase_Core* instance);

private:
    static Engine::Ref<Firebase_Core> instance_;
};

} // namespace QVR::Core::Modules
