/*
 * Sets up application-wide behaviour once, when the surviving instance wakes: the frame rate, the
 * memory log listeners and the activation of its child objects.
 */
#include "Project/Scripts/Core/GameManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

namespace {

constexpr int TargetFrameRate = 60;

} // namespace

void GameManager::Awake()
{
    Manager<GameManager>::Awake();
    // The base step decides which object is the instance; a copy stops here, so it neither
    // registers a second pair of listeners nor switches its children on.
    if (Instance() != this) {
        return;
    }
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    _lowMemory = Engine::Application::lowMemory.Listen([] { Engine::Debug::Log("<<MAYDAY>> Low Memory Detected!"); });
    _memoryUsageChanged = Engine::Application::memoryUsageChanged.Listen([](Engine::ApplicationMemoryUsage usage) {
        Engine::Debug::Log("<<MAYDAY>> Memory Usage Changed: " + Engine::ToString(usage));
    });
    Engine::Debug::Log("<<MAYDAY>> Total Memory : " + Engine::TextForm::Int(Engine::SystemInfo::graphicsMemorySize()));
    Engine::Transform& own = transform();
    // Only direct children are switched on.
    for (int i = 0; i < own.childCount(); ++i) {
        own.GetChild(i).gameObject().SetActive(true);
    }
}

void GameManager::Quit() { Engine::World::Quit(); }
