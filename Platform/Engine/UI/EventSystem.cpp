/*
 * Finds the focus holder by searching the world's event systems on each call, with nothing cached
 * in between.
 */
#include "Platform/Engine/UI/EventSystem.h"

#include "Platform/Engine/World.h"

namespace Engine {

EventSystem* EventSystem::current()
{
    for (EventSystem* system : World::FindObjectsOfType<EventSystem>()) {
        if (system->isActiveAndEnabled()) {
            return system;
        }
    }
    return nullptr;
}

} // namespace Engine
