#include "Project/Scripts/UI/Credits.h"

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace {

// Far past the top: the first frame's clamp puts the list at its very top, whatever its length.
constexpr float StartPosition = 4599.0f;

} // namespace

Engine::Routine Credits::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    if (Engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->SetNormalizedPosition({0.0f, StartPosition});
    }
    co_await Engine::NextFrame{};
}

Engine::Routine Credits::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_await Engine::NextFrame{};
}

void Credits::Update()
{
    Engine::ScrollRect* scroll = scrollRect.get();
    if (scroll == nullptr) {
        return;
    }
    const float y = scroll->verticalNormalizedPosition() - scrollSpeed * Engine::Time::deltaTime();
    scroll->SetVerticalNormalizedPosition(Engine::Mathf::Clamp01(y));
}
