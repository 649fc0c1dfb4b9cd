/*
 * Builds the module's process-state layer once, on the first call, tying its static reset to a
 * name and placing it above the core layer.
 */
#include "RemoteConfig/RemoteConfigState.h"

#include "Core/CoreState.h"
#include "RemoteConfig/Scripts/RemoteConfig.h"

namespace QVR::RemoteConfig {

const Engine::ProcessState::Layer& RemoteConfigState()
{
    static const Engine::ProcessState::Layer layer{
        "RemoteConfig",
        {
            {"RemoteConfig", &RemoteConfig::ResetStatics},
        },
        {&QVR::Core::CoreState()},
    };
    return layer;
}

} // namespace QVR::RemoteConfig
