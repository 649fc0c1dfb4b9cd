/*
 * Guides a new player by showing the highlight that belongs to the saved tutorial step. Each show
 * first clears the markers, then hands over to one method per step, which sets the markers, the
 * dialog text and an animator state. The ability lesson goes on in a coroutine, and its
 * _doubleTapHintDue flag tells the resume handler whether a hint taken away by a pause may return.
 * The saved step is only read here, and scene references are tested before use, so an unset one
 * just leaves its part out.
 */
#include "Project/Scripts/UI/UiTutorial.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/Level Selection/LevelButton.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active)
{
    if (Engine::GameObject* object = go.get()) {
        object->SetActive(active);
    }
}

// Overload for raw pointers, needed for Level1Holder(), which answers null when no level-1 marker
// is set.
void SetActive(Engine::GameObject* go, bool active)
{
    if (go != nullptr) {
        go->SetActive(active);
    }
}

void ShowPanel(BasePanel* panel)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->ShowPanel(panel);
    }
}

void HidePanel(BasePanel* panel)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->HidePanel(panel);
    }
}

} // namespace

namespace {
constexpr auto UiTutorialUiTutorialStateNames =
    Engine::NamesOf<UiTutorial::UiTutorialState>({{UiTutorial::UiTutorialState::Run, "Run"},
                                                  {UiTutorial::UiTutorialState::Map, "Map"},
                                                  {UiTutorial::UiTutorialState::Level1, "Level1"},
                                                  {UiTutorial::UiTutorialState::Sweetorb, "Sweetorb"},
                                                  {UiTutorial::UiTutorialState::BossKill, "BossKill"},
                                                  {UiTutorial::UiTutorialState::over, "over"}});
} // namespace

std::string ToString(UiTutorial::UiTutorialState state)
{
    return Engine::TextForm::Enum(UiTutorialUiTutorialStateNames, state);
}

void UiTutorial::Start()
{
    if (::PauseMenu* pause = BaseScreen::PauseMenu()) {
        Engine::Ref<UiTutorial> self(*this);
        _resumeSubscription = pause->OnGameplayResume.Listen([self] {
            if (UiTutorial* live = self.get()) {
                live->OnResume();
            }
        });
    }
}

void UiTutorial::OnShow()
{
    // The level-1 holder and the progress object are not in this list; each of the five step
    // methods sets them itself.
    for (const auto* marker : {&instruction, &runLocation, &mapLocation, &doubleTapInstruction, &weapon}) {
        SetActive(*marker, false);
    }
    if (Engine::RectTransform* meter = powerUp.get()) {
        meter->gameObject().SetActive(false);
    }
    // Cleared on every show, so a resume that comes before the lesson's delays have run does not
    // bring up the hint early.
    _doubleTapHintDue = false;
    Engine::Debug::Log("Show was called ");
    // The step is stored as a plain number, so renumbering the enum would change what existing
    // saves mean: a stored 3 opens the ability lesson. The value 5 (over) and numbers outside the
    // enum reach the default and show no highlight.
    switch (static_cast<UiTutorialState>(PlayerData::UiTotorialState())) {
    case UiTutorialState::Run:
        RunHighlight();
        Play("RunBtnPanelBased");
        break;
    case UiTutorialState::Map:
        // Both panels come up before MapHighlight, which locks them and places its marker by the
        // footer's map tab. The Run step hides them.
        ShowPanel(BasePanel::Footer());
        ShowPanel(BasePanel::Header());
        Play("MapBtnPanelBased");
        MapHighlight();
        break;
    case UiTutorialState::Level1: Level1Highlight(); break;
    case UiTutorialState::Sweetorb: AbilityLesson(); break;
    case UiTutorialState::BossKill: BossLesson(); break;
    default: break;
    }
}

void UiTutorial::RunHighlight()
{
    // Clears away the other controls of the home screen, here the two bars and further down the
    // menu's primary buttons, so that the overlay's own Run button remains to be pressed.
    HidePanel(BasePanel::Footer());
    HidePanel(BasePanel::Header());
    SetActive(instruction, true);
    SetActive(runLocation, true);
    SetActive(mapLocation, false);
    SetActive(Level1Holder(), false);
    SetActive(progress, false);
    if (::MainMenu* menu = BaseScreen::MainMenu()) {
        if (Engine::RectTransform* buttons = menu->primaryButtons.get()) {
            buttons->gameObject().SetActive(false);
        }
    }
    if (Engine::Text* text = dialogText.get()) {
        text->SetText(" Press run to start the level ");
    }
}

void UiTutorial::MapHighlight()
{
    SetActive(instruction, true);
    SetActive(mapLocation, true);
    SetActive(runLocation, false);
    SetActive(Level1Holder(), false);
    SetActive(progress, false);
    if (::Footer* footer = BasePanel::Footer()) {
        // The bars and the menu are locked rather than hidden in this step. The overlay's map
        // button still works, because TutorialMapBtn calls the footer's LevelSelect directly.
        footer->Interactable(false);
    }
    if (::MainMenu* menu = BaseScreen::MainMenu()) {
        menu->Interactable(false);
    }
    if (::Header* header = BasePanel::Header()) {
        header->Interactable(false);
    }
    MoveMapLocationToFooter();
    if (Engine::Text* text = dialogText.get()) {
        text->SetText(" Click on Map ");
    }
}

void UiTutorial::Level1Highlight()
{
    SetActive(instruction, true);
    SetActive(Level1Holder(), true);
    SetActive(progress, true);
    SetActive(runLocation, false);
    SetActive(mapLocation, false);
    if (LevelButton* marker = level1Location.get()) {
        marker->SetButton(0);
        const ::LevelSelect* map = BaseScreen::LevelSelect();
        // Lays the overlay's marker over the real level-1 button of the map. Without the map
        // screen or its reference, the marker keeps the position it already has.
        if (map != nullptr && map->level1ref) {
            marker->transform().SetPosition(map->level1ref->transform().position());
        }
    }
    if (Engine::Text* text = dialogText.get()) {
        text->SetText(" Select Level 1 ");
    }
    Play("Level1BtnPanelBased");
}

void UiTutorial::AbilityLesson()
{
    SetActive(panel, false);
    if (Engine::RectTransform* meter = powerUp.get()) {
        const Engine::Vector2 at = meter->anchoredPosition();
        meter->SetAnchoredPosition({at.x, at.y - Engine::Screen::safeArea().y});
    }
    SetActive(runLocation, false);
    SetActive(mapLocation, false);
    SetActive(Level1Holder(), false);
    SetActive(progress, false);
    SetActive(instruction, true);
    if (Engine::RectTransform* meter = powerUp.get()) {
        meter->gameObject().SetActive(true);
    }
    // A repeated show would otherwise leave two hint routines running, and the older one would
    // reveal the hint before the new delays are over.
    StopCoroutine(doubleTapCoroutine);
    doubleTapCoroutine = StartCoroutine(DoubleTapHint());
}

// Real time: the lesson runs while the tutorial has slowed the game almost to a stop.
Engine::Routine UiTutorial::DoubleTapHint()
{
    Engine::Debug::Log("coroutine started for double tap");
    // Counted from the start of the lesson, the text changes after 2 s and the hint appears after
    // 2 + 1 = 3 s.
    co_await Engine::WaitForSecondsRealtime(DoubleTapTextDelay);
    if (Engine::Text* text = dialogText.get()) {
        text->SetText("now double tap to activate special ability ");
    }
    Play("Level1BtnPanelBased");
    co_await Engine::WaitForSecondsRealtime(DoubleTapHintDelay);
    SetActive(doubleTapInstruction, true);
    // Set together with the first appearance of the hint; from here on OnResume may show it again.
    _doubleTapHintDue = true;
}

void UiTutorial::BossLesson()
{
    SetActive(instruction, true);
    // This is the only step that shows the weapon marker; OnShow hides it for the others.
    SetActive(weapon, true);
    SetActive(runLocation, false);
    SetActive(mapLocation, false);
    if (Engine::RectTransform* meter = powerUp.get()) {
        meter->gameObject().SetActive(false);
    }
    SetActive(Level1Holder(), false);
    SetActive(progress, false);
    if (Engine::Text* text = dialogText.get()) {
        text->SetText(" pick arrow to attack zhurik");
    }
    Play("BossKill");
}

void UiTutorial::RunGame()
{
    // Starts the run through the menu's own Play, so the overlay needs no start logic and does
    // nothing when there is no main menu.
    if (::MainMenu* menu = BaseScreen::MainMenu()) {
        menu->Play();
    }
}

void UiTutorial::TutorialMapBtn()
{
    if (::Footer* footer = BasePanel::Footer()) {
        footer->LevelSelect();
    }
}

void UiTutorial::OnResume()
{
    // The flag stays set after the lesson until the next OnShow, so it is not enough alone. The
    // step test keeps the hint from returning once the saved step has moved on, and the activity
    // test covers a hidden overlay.
    if (_doubleTapHintDue && gameObject().activeInHierarchy() &&
        PlayerData::UiTotorialState() == static_cast<int>(UiTutorialState::Sweetorb)) {
        SetActive(doubleTapInstruction, true);
    }
}

void UiTutorial::OnApplicationPause(bool paused)
{
    // Only the pause itself is handled. The return of the application leaves the hint hidden until
    // the pause menu reports that gameplay resumes.
    if (paused) {
        SetActive(doubleTapInstruction, false);
    }
}

void UiTutorial::MoveMapLocationToFooter()
{
    Engine::GameObject* marker = mapLocation.get();
    const ::Footer* footer = BasePanel::Footer();
    // Without the marker, the footer or its map tab there is nothing to align, and the marker
    // stays where it is.
    if (marker == nullptr || footer == nullptr || !footer->map) {
        return;
    }
    // Copied once per call: if the footer's layout changes later, the marker does not follow until
    // this runs again.
    marker->transform().SetPosition(footer->map->transform().position());
}

// State names are plain strings that must match the states of the assigned animator; the compiler
// cannot check them, so rename both together.
void UiTutorial::Play(const std::string& state)
{
    if (Engine::Animator* states = animator.get()) {
        states->Play(state);
    }
}

Engine::GameObject* UiTutorial::Level1Holder() const
{
    const LevelButton* marker = level1Location.get();
    if (marker == nullptr) {
        return nullptr;
    }
    Engine::Transform* holder = marker->transform().parent();
    // Prefers the parent, so whatever sits beside the marker under the holder shows and hides with
    // it. A marker without a parent stands in for its own holder.
    return holder != nullptr ? &holder->gameObject() : &marker->gameObject();
}
