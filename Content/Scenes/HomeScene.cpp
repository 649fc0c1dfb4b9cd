#include "Content/Content.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Content {

void RegisterHomeScene()
{
    Engine::SceneManager::RegisterScene("Home", [] {
        Engine::GameObject::Create("Main Camera").SetTag("MainCamera");
        Engine::GameObject::Create("UI");
    });
}

} // namespace Content
