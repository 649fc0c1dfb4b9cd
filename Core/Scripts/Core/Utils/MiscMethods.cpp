#include "Core/Scripts/Core/Utils/MiscMethods.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/EventSystem.h"

namespace QVR::Core::Utils {

namespace {
bool LiveAndActive(const Engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
} // namespace

bool MiscMethods::SelectActiveButton(Engine::GameObject* object)
{
    if (!QVRManager::IsTV()) {
        return false;
    }
    Engine::EventSystem* system = Engine::EventSystem::current();
    if (system == nullptr) {
        return false;
    }
    // The engine has no UI raycast, so there is no fallback search of the screen for a selectable.
    Engine::GameObject* candidate = LiveAndActive(object) ? object : system->currentSelectedGameObject();
    if (!LiveAndActive(candidate)) {
        return false;
    }
    system->SetSelectedGameObject(candidate);
    return true;
}

} // namespace QVR::Core::Utils
