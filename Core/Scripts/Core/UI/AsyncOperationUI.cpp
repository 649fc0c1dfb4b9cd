/*
 * Builds a single shared please-wait overlay, animates its dots and hides it again. Show reuses or
 * builds the overlay, resets its clock and gives back a Shown that carries the task; awaiting Run
 * steps that task apart from the overlay. Two ways lead to the end and both go through Update: the
 * clock passes the limit, or the finished task sets the limit to 0. showId_ ties the two sides
 * together, so a task acts only on an overlay its own Show still holds.
 */
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"

#include "Core/Scripts/Core/Utils/EasingLerps.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace QVR::Core::UI {

namespace {

using Utils::EasingLerps;

constexpr float OverlayAlpha = 0.4f;
constexpr float FontSize = 100.0f;
constexpr float DotSpacing = 120.0f;
constexpr float DotsLeft = -300.0f;
constexpr float DotSpeed = 1.0f;
constexpr const char* DotTexture = "dot";
constexpr const char* DefaultFont = "LegacyRuntime.ttf";

// 0 -> 1 -> 0 over two units of u.
float PingPong(float u)
{
    // u = 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 wraps to 0; a negative u is clamped to 0.
    const float m = std::clamp(std::fmod(u, 2.0f), 0.0f, 2.0f);
    return 1.0f - std::abs(m - 1.0f);
}

Engine::Image& Dot(Engine::Transform& overlay, int index)
{
    const std::string name = "Dot " + std::to_string(index);
    // A cached overlay already has its dots, so they are found by name instead of being added
    // again at each Show.
    if (Engine::Transform* found = overlay.Find(name)) {
        if (auto* image = found->gameObject().GetComponent<Engine::Image>()) {
            return *image;
        }
    }
    auto& dot = Engine::GameObject::Create(name, &overlay);
    auto& image = dot.AddComponent<Engine::Image>();
    if (const auto texture = Engine::Resources::LoadTexture(DotTexture)) {
        image.SetSprite(Engine::Sprite::Create(
            *texture,
            Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            {0.5f, 0.5f}));
        image.SetNativeSize();
    }
    dot.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return image;
}

} // namespace

void AsyncOperationUI::ResetStatics() { cacheUI = true; }

AsyncOperationUI& AsyncOperationUI::Build(Engine::Transform* parent)
{
    auto& overlay = Engine::GameObject::Create("AsyncOpUI", parent);
    Engine::RectTransform::Of(overlay).Stretch();
    overlay.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto& screen = overlay.AddComponent<Engine::Image>();
    screen.SetColor({0.0f, 0.0f, 0.0f, OverlayAlpha});
    screen.SetRaycastTarget(true);
    Engine::UI::AddModalBlocker(overlay);

    auto& label = Engine::GameObject::Create("Text", &overlay.transform());
    Engine::RectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<Engine::Text>();
    text.SetSupportRichText(true);
    text.SetText(Text);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetFontSize(FontSize);
    text.SetFont(DefaultFont);
    return overlay.AddComponent<AsyncOperationUI>();
}

AsyncOperationUI::Shown AsyncOperationUI::Show(Engine::Routine operation, Engine::Transform* parent, float timeLimit)
{
    if (!ui) {
        ui.Reset(&Build(parent));
    }
    AsyncOperationUI& shown = *ui;
    shown.gameObject().SetActive(true);
    shown._timeLimit = timeLimit;
    shown._timeCount = 0.0f;
    // The old dot loop must stop before a new one starts, or both would move the same dots. The
    // clock is set first because the loop runs only while the limit is above the count.
    shown.StopAllCoroutines();
    shown.StartCoroutine(shown.AnimateDots());
    // On a kept overlay the second Show gets id 2, so the first one's task, still holding 1, no
    // longer closes it.
    ++shown.showId_;
    return Shown(shown, std::move(operation), shown.showId_);
}

Engine::Routine AsyncOperationUI::Shown::Run() { return RunTask(overlay_, std::move(task_), showId_); }

Engine::Routine AsyncOperationUI::Shown::RunTask(Engine::Ref<AsyncOperationUI> overlay, Engine::Routine task,
                                                 std::uint64_t showId)
{
    co_await std::move(task);
    if (AsyncOperationUI* shown = overlay.get(); shown != nullptr && shown->showId_ == showId) {
        // Does not hide the overlay itself: with the limit at 0, Update finds the count above it
        // and dismisses.
        shown->_timeLimit = 0.0f;
    }
}

bool AsyncOperationUI::IsShowing() const { return gameObject().activeInHierarchy() && !IsPendingDestroy(); }

Engine::Routine AsyncOperationUI::AnimateDots() { return DotsRoutine(Engine::Ref<AsyncOperationUI>(this)); }

Engine::Routine AsyncOperationUI::DotsRoutine(Engine::Ref<AsyncOperationUI> self)
{
    Engine::RectTransform* dots[DotCount] = {};
    for (int i = 0; i < DotCount; ++i) {
        auto& dot = Engine::RectTransform::Of(Dot(self->transform(), i).gameObject());
        dot.SetAnchoredPosition({DotSpacing * static_cast<float>(i) + DotsLeft, 0.0f});
        dots[i] = &dot;
    }
    float phase = 0.0f;
    // The Ref is tested first in each pass, since the raw pointers in `dots` are valid only as
    // long as the overlay exists.
    while (self && self->_timeLimit > self->_timeCount) {
        phase += DotSpeed * Engine::Time::unscaledDeltaTime();
        for (int i = 0; i < DotCount; ++i) {
            // Dot i runs i / 5 ahead: 0, 0.2, 0.4, 0.6 and 0.8. The cast keeps the division from
            // giving 0 for every dot. At DotSpeed 1 a full bob takes two seconds.
            const float t = PingPong(phase + static_cast<float>(i) / DotCount);
            const float y = EasingLerps::EasingLerp(EasingLerps::EasingLerpsType::Sine,
                                                    EasingLerps::EasingInOutType::EaseInOut, t, 150.0f, -150.0f, 1.0f) -
                            300.0f;
            dots[i]->SetAnchoredPosition({dots[i]->anchoredPosition().x, y});
        }
        co_await Engine::NextFrame{};
    }
}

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
    // Clearing the reference makes the next Show build a new overlay.
    ui.Reset();
}

} // namespace QVR::Core::UI
