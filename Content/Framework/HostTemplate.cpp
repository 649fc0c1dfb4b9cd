#include "Content/Content.h"

#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"
#include "RemoteConfig/Scripts/RemoteConfig.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <string>

namespace Content {

namespace {

// A module asset is loaded once per world, when the host template first references it.
template <typename T>
T& LoadModule(const std::string& name)
{
    if (T* loaded = Engine::Resources::Load<T>(name)) {
        return *loaded;
    }
    return Engine::Resources::AddAsset<T>(name);
}

} // namespace

void RegisterFramework()
{
    Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
        auto& root = Engine::GameObject::Create("QVRManager");
        auto& host = root.AddComponent<QVR::QVRManager>();
        // The host's module list, in start-up order.
        host.modules.emplace_back(&LoadModule<QVR::CoreConfig>("CoreConfig"));
        host.modules.emplace_back(&LoadModule<QVR::RemoteConfig::RemoteConfig>("RemoteConfig"));
        return root;
    });
}

} // namespace Content
