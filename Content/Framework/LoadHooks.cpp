#include "Content/Content.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"
#include "Project/Scripts/Core/QVLogPrefs.h"

#include "Platform/Engine/World.h"

namespace Content {

void RegisterLoadHooks(std::optional<int> logMaskOverride)
{
    // Fixed order: the log mask first, so that the environment lines already obey it.
    Engine::World::RegisterLoadHook("QVLogPrefs.Init", [logMaskOverride] {
        QVLogPrefs::Init();
        if (logMaskOverride.has_value()) {
            QVR::Core::Logging::QVLog::SetContextMask(*logMaskOverride);
        }
    });
    Engine::World::RegisterLoadHook("QVRManager.DetectEnvironment", [] { QVR::QVRManager::DetectEnvironment(); });
    Engine::World::RegisterLoadHook("Analytics_Core.Init", [] { QVR::Core::Analytics::Analytics_Core::Init(); });
}

} // namespace Content
