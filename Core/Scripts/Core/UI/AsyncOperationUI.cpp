#include "Core/Scripts/Core/UI/AsyncOperationUI.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <utility>

namespace QVR::Core::UI {

namespace {

const bool resetRegistered = [] {
    Engine::World::AddResetHook([] { AsyncOperationUI::cacheUI = true; });
    return true;
}();

} // namespace

AsyncOperationUI& AsyncOperationUI::Show(Engine::Routine operation, Engine::Transform* parent, float timeLimit)
{
    if (!ui) {
        auto& overlay = Engine::GameObject::Create("AsyncOpUI", parent);
        ui.Reset(&overlay.AddComponent<AsyncOperationUI>());
    }
    AsyncOperationUI& shown = *ui;
    shown.gameObject().SetActive(true);
    shown._operation = std::move(operation);
    shown._timeLimit = timeLimit;
    shown._timeCount = 0.0f;
    shown.StopAllCoroutines();
    ++shown.showId_;
    return shown;
}

Engine::Routine AsyncOperationUI::Run()
{
    const Engine::Ref<AsyncOperationUI> self(this);
    const std::uint64_t showId = showId_;
    Engine::Routine operation = std::move(_operation);
    co_await operation;
    if (AsyncOperationUI* overlay = self.get(); overlay != nullptr && overlay->showId_ == showId) {
        overlay->_timeLimit = 0.0f;
    }
}

bool AsyncOperationUI::IsShowing() const { return gameObject().activeInHierarchy() && !IsPendingDestroy(); }

void AsyncOperationUI::Update()
{
    _timeCount += Engine::Time::unscaledDeltaTime();
    if (_timeCount > _timeLimit) {
        Engine::Debug::Log("Time's up");
        Dismiss();
    }
}

void AsyncOperationUI::Dismiss()
{
    if (cacheUI) {
        StopAllCoroutines();
        gameObject().SetActive(false);
        return;
    }
    Engine::Object::Destroy(&gameObject());
    ui.Reset();
}

} // namespace QVR::Core::UI
