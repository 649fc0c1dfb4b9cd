/*
 * Tab presses and screen changes both end in SetSpriteAndAnimation, which keeps one tab
 * highlighted at a time. A tab handler highlights its own tab first and then asks the screen
 * manager for the matching screen. OnShow works the other way round: it reads the current screen
 * and picks the tab to fit. The map tab has an extra step while the menu tutorial is unfinished,
 * and Interactable locks the bar during it.
 */
#include "Project/Scripts/UI/Footer.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace {

void Switch(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}

BaseScreen* Current()
{
    // Null both without a manager and without a current screen; OnShow then slides the bar in but
    // leaves the highlight alone.
    const ScreenManager* screens = ScreenManager::Instance();
    return screens != nullptr ? screens->CurrentScreen() : nullptr;
}

} // namespace

void Footer::Awake()
{
    // The slide moves the first child, not the bar's own transform. Without a child the reference
    // stays empty and OnShow skips the slide.
    if (transform().childCount() > 0) {
        _rectTransform.Reset(transform().GetChild(0).gameObject().GetComponent<Engine::RectTransform>());
    }
    _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
    SetSpriteAndAnimation(home.get(), homeAnimator.get());
}

void Footer::SetSpriteAndAnimation(Engine::Image* image, Engine::Animator* animator)
{
    // Clearing all five tabs first means the caller need not know which one was selected before.
    // The chosen tab is cleared too, and gets its highlight and "Selected" trigger afterwards, so
    // this order matters.
    for (Engine::Image* tab : {task.get(), map.get(), home.get(), characters.get(), endLess.get()}) {
        if (tab != nullptr) {
            tab->SetColor(Constants::ResetFade);
        }
    }
    for (Engine::Animator* tab :
         {taskAnimator.get(), mapAnimator.get(), homeAnimator.get(), charactersAnimator.get(), endLessAnimator.get()}) {
        if (tab != nullptr) {
            tab->SetTrigger("Normal");
        }
    }
    if (image != nullptr) {
        image->SetColor(Constants::HighLight);
    }
    if (animator != nullptr) {
        animator->SetTrigger("Selected");
    }
}

void Footer::OnShow()
{
    if (Engine::RectTransform* rect = _rectTransform.get()) {
        // The tween's callbacks hold this reference and test it on each step, so a slide that
        // outlives the rect does nothing.
        Engine::Ref<Engine::RectTransform> target(rect);
        Engine::Tweens::To(
            *rect, [target] { return target ? target->anchoredPosition().y : 0.0f; },
            [target](float y) {
                if (target) {
                    target->SetAnchoredPosition({target->anchoredPosition().x, y});
                }
            },
            ShownY, SlideSeconds);
    }
    const BaseScreen* current = Current();
    if (current == nullptr) {
        return;
    }
    // Other screens keep the highlight that their tab handler set on the way there.
    if (current == BaseScreen::MainMenu()) {
        SetSpriteAndAnimation(home.get(), homeAnimator.get());
    } else if (current == BaseScreen::LevelSelect()) {
        SetSpriteAndAnimation(map.get(), mapAnimator.get());
    }
}

void Footer::DailyTask()
{
    SetSpriteAndAnimation(task.get(), taskAnimator.get());
    Switch(BaseScreen::DailyTask());
}

void Footer::LevelSelect()
{
    SetSpriteAndAnimation(map.get(), mapAnimator.get());
    if (!PlayerData::IsUiTutorialComplete()) {
        // The tutorial step is stored and both the footer and the main menu are locked before the
        // tutorial panel is shown; the switch to the level map comes last.
        PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Level1));
        Interactable(false);
        if (::MainMenu* menu = BaseScreen::MainMenu()) {
            menu->Interactable(false);
        }
        // The leading :: is needed because BasePanel has a function with the same name, which
        // would hide the class here.
        if (::UiTutorial* tutorial = BasePanel::UiTutorial()) {
            tutorial->OnShow();
        }
    }
    Switch(BaseScreen::LevelSelect());
}

void Footer::Home()
{
    SetSpriteAndAnimation(home.get(), homeAnimator.get());
    Switch(BaseScreen::MainMenu());
}

void Footer::CharacterSelect()
{
    SetSpriteAndAnimation(characters.get(), charactersAnimator.get());
    Switch(BaseScreen::CharacterSelect());
}

void Footer::EndLess()
{
    SetSpriteAndAnimation(endLess.get(), endLessAnimator.get());
    Switch(BaseScreen::EndLessLevelSelector());
}

void Footer::Interactable(bool interactable)
{
    Engine::Debug::Log("Footer Interactale : " + Engine::TextForm::Bool(interactable));
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(interactable);
    }
}
