#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

#include <string>

namespace Testing {

// The component on the object at `path` below `root`, as a scene file names it; null when either is
// missing.
template <typename T>
T* ComponentAt(Engine::Transform& root, const std::string& path)
{
    Engine::Transform* found = root.Find(path);
    return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
}

} // namespace Testing
