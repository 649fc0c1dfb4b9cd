/*
 * Builds, on the first call, the one layer that ties the two reset functions of the remote-content
 * classes to the core layer beneath, and returns that same object on later calls.
 */
#include "RemoteContent/RemoteContentState.h"

#include "Core/CoreState.h"
#include "RemoteContent/Scripts/ContentGroupHandle.h"
#include "RemoteContent/Scripts/RemoteContent.h"

namespace QVR::RemoteContent {

const Engine::ProcessState::Layer& RemoteContentState()
{
    static const Engine::ProcessState::Layer layer{
        "RemoteContent",
        {
            {"RemoteContent", &RemoteContent::ResetStatics},
            {"ContentGroupHandle", &ContentGroupHandle::ResetStatics},
        },
        {&QVR::Core::CoreState()},
    };
    return layer;
}

} // namespace QVR::RemoteContent
