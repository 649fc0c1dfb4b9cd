#include "Content/Content.h"

#include "Project/Scripts/Core/GameManager.h"
#include "Project/Scripts/Debug/DebugManager.h"
#include "Project/Scripts/Debug/InterCheck.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

namespace Content {

namespace {

// The music the debug toggle cycles through.
constexpr const char* DebugMusic[] = {"MenuMusic", "GameplayMusic", "BossLevelMusic"};

} // namespace

void AddGameManager()
{
    Engine::GameObject& root = Engine::GameObject::Create("GameManager");
    // Filled before it wakes; its children stay off until it switches them on.
    root.SetActive(false);
    Engine::GameObject& debug = Engine::GameObject::Create("DebugManager", &root.transform());
    debug.SetActive(false);
    auto& tools = debug.AddComponent<DebugManager>();
    for (const char* clip : DebugMusic) {
        if (auto* music = Engine::Resources::Load<Engine::AudioClip>(clip)) {
            tools.gameMusic.emplace_back(music);
        }
    }
    Engine::GameObject& check = Engine::GameObject::Create("InterCheck", &root.transform());
    check.SetActive(false);
    check.AddComponent<InterCheck>();
    root.AddComponent<GameManager>();
    root.SetActive(true);
}

} // namespace Content
