#include "Core/Scripts/Core/Utils/NexoUtils.h"

#include "Core/Scripts/Core/Logging/QVLog.h"

#include "Platform/Engine/World.h"

#include <memory>

namespace QVR::Core::Utils {

namespace {

std::unique_ptr<NexoUtils>& Slot()
{
    static std::unique_ptr<NexoUtils> instance;
    return instance;
}

const bool resetRegistered = [] {
    Engine::World::AddResetHook([] { Slot().reset(); });
    return true;
}();

} // namespace

NexoUtils& NexoUtils::Instance()
{
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<NexoUtils>();
    }
    return *slot;
}

void NexoUtils::Init() { Instance().GetPreConfigMetadata(); }

void NexoUtils::GetPreConfigMetadata()
{
    // This build has no HTTP client for the backend, so the request ends as a failed one: logged as
    // an error, and the reply is null so every field keeps its default and callers fall back.
    Logging::QVLog::QVR.LogError("NexoUtils: pre-configuration request not sent: no HTTP client in this build");
    OnPreConfigMetadata();
}

void NexoUtils::OnPreConfigMetadata()
{
    preConfigMetadata_.emplace();
    IsInitialized = true;
}

} // namespace QVR::Core::Utils
