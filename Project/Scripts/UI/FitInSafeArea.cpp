/*
 * Converts the screen's safe area from pixels to anchor fractions and writes them to up to three
 * rectangles. Awake finds the component's own rectangle, and Start logs the raw numbers before it
 * sets the anchors.
 */
#include "Project/Scripts/UI/FitInSafeArea.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace {

std::string Pair(float x, float y)
{
    return "(" + Engine::TextForm::Float(x) + ", " + Engine::TextForm::Float(y) + ")";
}

} // namespace

void FitInSafeArea::Awake() { rectTransform.Reset(&Engine::RectTransform::Of(gameObject())); }

void FitInSafeArea::Start()
{
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Engine::Rect safe = Engine::Screen::safeArea();
    Engine::Debug::Log("width safe,screen => " + Engine::TextForm::Float(safe.width) + "," +
                       Engine::TextForm::Int(Engine::Screen::width()));
    Engine::Debug::Log("height safe,screen => " + Engine::TextForm::Float(safe.height) + "," +
                       Engine::TextForm::Int(Engine::Screen::height()));
    Engine::Debug::Log("safe screen max => " + Pair(safe.xMax(), safe.yMax()));
    Engine::Debug::Log("safe screen min => " + Pair(safe.xMin(), safe.yMin()));
    // Guards the divisions below; on this path the anchors stay as they were.
    if (width <= 0.0f || height <= 0.0f) {
        Engine::Debug::LogWarning("FitInSafeArea: the screen has no size to fit to");
        return;
    }
    if (Engine::RectTransform* own = rectTransform.get()) {
        // On a 1000 x 2000 screen whose safe area runs from y 100 to y 1900, the height anchors
        // become 0.05 and 0.95; the top strip then covers 0.95 to 1 and the bottom strip 0 to
        // 0.05.
        own->SetAnchorMax({safe.xMax() / width, safe.yMax() / height});
        own->SetAnchorMin({safe.xMin() / width, safe.yMin() / height});
    }
    if (Engine::RectTransform* top = UnSafeTopCutOff.get()) {
        top->SetAnchorMax({1.0f, 1.0f});
        top->SetAnchorMin({0.0f, safe.yMax() / height});
    }
    if (Engine::RectTransform* bottom = UnSafeBottomCutOff.get()) {
        bottom->SetAnchorMax({1.0f, safe.yMin() / height});
        bottom->SetAnchorMin({0.0f, 0.0f});
    }
}
