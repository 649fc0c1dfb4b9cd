/*
 * Collects the model's animators and sprite renderers once in Awake, then on each enable compares
 * the current screen with three known ones and restyles the collected parts. Without a current
 * screen, or on a screen other than those three, the parts keep whatever look they had. The tap
 * handler is separate from this and hands the tap to the footer.
 */
#include "Project/Scripts/UI/Character Selection/ShowcaseCharacter.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/MainMenu.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SpriteRenderer.h"

namespace {

constexpr const char* HomeState = "HomeScreen";

} // namespace

void ShowcaseCharacter::Awake()
{
    // The true argument takes in inactive children too, so parts switched off at this moment are
    // still styled later.
    for (Engine::Animator* animator : gameObject().GetComponentsInChildren<Engine::Animator>(true)) {
        _animator.emplace_back(animator);
    }
    for (Engine::SpriteRenderer* shadow : gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        _spriteRenderer.emplace_back(shadow);
    }
}

void ShowcaseCharacter::OnEnable()
{
    const ScreenManager* screens = ScreenManager::Instance();
    const BaseScreen* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
    if (current == nullptr) {
        return;
    }
    const auto shadows = [this](bool shown, Engine::Color color) {
        for (const Engine::Ref<Engine::SpriteRenderer>& shadow : _spriteRenderer) {
            if (Engine::SpriteRenderer* live = shadow.get()) {
                live->SetEnabled(shown);
                live->color = color;
            }
        }
    };
    if (current == BaseScreen::MainMenu()) {
        for (const Engine::Ref<Engine::Animator>& animator : _animator) {
            if (Engine::Animator* live = animator.get()) {
                live->Play(HomeState);
            }
        }
        shadows(true, Constants::ShadowColorHome);
    } else if (current == BaseScreen::CharacterSelect()) {
        shadows(true, Constants::ShadowColorCharacterSelect);
    } else if (current == BaseScreen::EndlessLevelOver()) {
        // The colour is left alone here; the home and character-select branches set it together
        // with the enabled flag.
        for (const Engine::Ref<Engine::SpriteRenderer>& shadow : _spriteRenderer) {
            if (Engine::SpriteRenderer* live = shadow.get()) {
                live->SetEnabled(false);
            }
        }
    }
}

void ShowcaseCharacter::CharacterSelectScreen()
{
    // Uses the footer's own tab action instead of switching screens here; without a footer the tap
    // does nothing.
    if (::Footer* footer = BasePanel::Footer()) {
        footer->CharacterSelect();
    }
}
