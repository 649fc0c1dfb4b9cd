/*
 * Presses the control at a path on behalf of a script and, when the press does not count, says
 * why. At finds the object and its button or toggle, asks CoveredBy whether something lies over
 * it, and then lets the engine press it; WhyNot is consulted after the engine has refused. The
 * result keeps a path that names nothing, which ends the script, apart from a press that did not
 * count, which is merely recorded.
 */
#include "App/ScriptPress.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UI.h"

namespace App {

namespace {

constexpr const char* DialogPath = "UI/DialogBox/PopUp";

// Climbs from the target itself, so an object also counts as within itself.
bool Within(const Engine::GameObject& target, const Engine::GameObject& root)
{
    for (const Engine::Transform* t = &target.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &root) {
            return true;
        }
    }
    return false;
}

std::string DialogTitle()
{
    const Engine::GameObject* title = Engine::UI::Find(std::string(DialogPath) + "/Title");
    const Engine::Text* text = title != nullptr ? title->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->visibleText() : "";
}

// What lies over the target: the dialog box, the loading screen, then any shown panel but the
// header and footer bars, which sit beside the screen rather than over it.
std::string CoveredBy(const Engine::GameObject& target)
{
    // A control inside the dialog is not covered by it, so the dialog's own buttons get past this
    // test.
    if (const Engine::GameObject* box = Engine::UI::Find(DialogPath);
        box != nullptr && Engine::UI::IsVisible(*box) && !Within(target, *box)) {
        return "covered by the dialog \"" + DialogTitle() + "\"";
    }
    // Without a screen manager neither the loading screen nor the panels can be looked up, so the
    // target counts as uncovered.
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr) {
        return "";
    }
    if (const ::LoadingScreen* loading = screens->LoadingScreen();
        loading != nullptr && loading->gameObject().activeInHierarchy() && !Within(target, loading->gameObject())) {
        return "covered by the loading screen";
    }
    for (const BasePanel* panel : screens->Panels()) {
        const bool bar = panel == BasePanel::Header() || panel == BasePanel::Footer();
        if (!bar && !Within(target, panel->gameObject())) {
            return "covered by the panel " + panel->gameObject().name();
        }
    }
    return "";
}

// The first reason that applies is given, starting with inactivity.
std::string WhyNot(const Engine::GameObject& target, const Engine::Selectable& control)
{
    if (!target.activeInHierarchy()) {
        // The climb does not stop at the first inactive object, so `off` ends as the topmost one.
        // For A/B/C with both A and C off, the reason names A, since turning on C alone would not
        // show it; with just C off it is plain "inactive".
        const Engine::GameObject* off = &target;
        for (const Engine::Transform* t = &target.transform(); t != nullptr; t = t->parent()) {
            if (!t->gameObject().activeSelf()) {
                off = &t->gameObject();
            }
        }
        return off == &target ? "inactive" : "inactive (" + Engine::UI::PathOf(*off) + " is off)";
    }
    if (!control.enabled()) {
        return "its control is disabled";
    }
    if (!control.interactable()) {
        return "not interactable";
    }
    for (const Engine::Transform* t = &target.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) {
            continue;
        }
        if (!group->interactable()) {
            return "not interactable under " + Engine::UI::PathOf(t->gameObject());
        }
        // A group that ignores its parents cuts off the groups above it, so a non-interactable
        // group higher up is not the reason and must not be named.
        if (group->ignoreParentGroups()) {
            break;
        }
    }
    return "not pressable now";
}

} // namespace

ScriptPress ScriptPress::At(const std::string& path)
{
    ScriptPress press;
    Engine::GameObject* target = Engine::UI::Find(path);
    if (target == nullptr) {
        return press;
    }
    press.found = true;
    const Engine::Selectable* control = target->GetComponent<Engine::Button>();
    if (control == nullptr) {
        control = target->GetComponent<Engine::Toggle>();
    }
    // `found` stays true here, so the script player records the press as not counted and goes on.
    if (control == nullptr) {
        press.reason = "no button or toggle there";
        return press;
    }
    // An inactive target skips the cover test, so that a refused press is explained by its
    // inactivity and not by a panel that happens to be open.
    if (target->activeInHierarchy()) {
        press.reason = CoveredBy(*target);
        if (!press.reason.empty()) {
            return press;
        }
    }
    // `reason` is still empty at this point and stays so when the press counts.
    press.counted = Engine::UI::Press(*target);
    if (!press.counted) {
        press.reason = WhyNot(*target, *control);
    }
    return press;
}

} // namespace App
