#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

#include <string>

namespace Testing {

// The object at `path` below `root`, as a scene file names it; null when it is missing.
inline Engine::GameObject* ObjectAt(Engine::Transform& root, const std::string& path)
{
    Engine::Transform* found = root.Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

// The component on the object at `path` below `root`, as a scene file names it; null when either is
// missing.
template <typename T>
T* ComponentAt(Engine::Transform& root, const std::string& path)
{
    Engine::GameObject* found = ObjectAt(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

} // namespace Testing
