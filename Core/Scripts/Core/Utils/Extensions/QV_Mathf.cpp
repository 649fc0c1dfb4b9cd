#include "Core/Scripts/Core/Utils/Extensions/QV_Mathf.h"

#include "Platform/Engine/Transform.h"

namespace QVR::Core::Utils::Extension {

Engine::Transform* QV_Mathf::GetChild(Engine::Transform& transform, const std::vector<int>& indices)
{
    Engine::Transform* at = &transform;
    for (const int index : indices) {
        if (index < 0 || index >= at->childCount()) {
            return nullptr;
        }
        at = &at->GetChild(index);
    }
    return at;
}

} // namespace QVR::Core::Utils::Extension
