#include "Core/Scripts/Core/Utils/NotificationManager.h"

#include "Platform/Engine/Log.h"

namespace QVR::Core::Utils {

NotificationManager& NotificationManager::Instance()
{
    static NotificationManager instance;
    return instance;
}

void NotificationManager::Init()
{
    Engine::Debug::Log("Notification Init called");
    Instance();
}

} // namespace QVR::Core::Utils
