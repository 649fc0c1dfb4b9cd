/*
 * Runs the home menu: its world stage and showcase model, the tutorial's gate on the controls, and
 * the ways into play. EnterAsync locks the footer and header and starts MainMenuAnimation without
 * waiting for it; that routine loads the model, then unlocks the controls or opens the tutorial
 * panel according to the saved step. ExitAsync stops the routine and hides the stage and model.
 * Update keeps those world objects on a UI anchor, and the play buttons hide them before a level
 * load or a dialog.
 */
#include "Project/Scripts/UI/MainMenu.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Tweens.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <optional>

namespace {

constexpr float MenuMusicVolume = 0.6f;
constexpr float MenuMusicFadeSeconds = 2.0f;
constexpr float ForegroundScaleSeconds = 1.0f;
// Only a starting place: once worldStageAnchor is set, Update moves the stage to the anchor every
// frame.
const Engine::Vector3 StagePosition{0.0f, 0.0f, -99.0f};

// The size of the character-select image for costumes whose name contains `part`; the match is
// case-sensitive.
struct CharacterButtonSize {
    const char* part;
    float width;
    float height;
};

// Tested in this order: a costume name holding two of these parts takes the first one's size.
constexpr CharacterButtonSize CharacterButtonSizes[] = {
    {"Toran", 350.0f, 560.0f}, {"Nessa", 220.0f, 420.0f}, {"Grub", 381.0f, 530.0f}, {"Zep", 570.0f, 430.0f},
    {"Pip", 170.0f, 380.0f},   {"Oriel", 240.0f, 500.0f}, {"Koko", 170.0f, 400.0f},
};

// Accepts a null panel, so callers can pass a BasePanel lookup without checking it first.
void ShowPanel(BasePanel* panel)
{
    if (ScreenManager* screens = ScreenManager::Instance(); screens != nullptr && panel != nullptr) {
        screens->ShowPanel(panel);
    }
}

void HidePanel(BasePanel* panel)
{
    if (ScreenManager* screens = ScreenManager::Instance(); screens != nullptr && panel != nullptr) {
        screens->HidePanel(panel);
    }
}

void FooterInteractable(bool interactable)
{
    if (::Footer* footer = BasePanel::Footer()) {
        footer->Interactable(interactable);
    }
}

void HeaderInteractable(bool interactable)
{
    if (::Header* header = BasePanel::Header()) {
        header->Interactable(interactable);
    }
}

// An empty reference is ignored, which lets the menu hide or show the stage and model before they
// have been made.
void SetActive(const Engine::Ref<Engine::Transform>& transform, bool active)
{
    if (Engine::Transform* live = transform.get()) {
        live->gameObject().SetActive(active);
    }
}

} // namespace

void MainMenu::Awake() { _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>()); }

void MainMenu::Start()
{
    if (Engine::GameObject* image = characterSelectBtnImage.get()) {
        characterSelectImageRect.Reset(&Engine::RectTransform::Of(*image));
    }
}

// Any stored value other than 1 counts as no consent.
bool MainMenu::ConsentGiven() { return PlayerData::PrivacyPoilcy() == 1; }

Engine::Routine MainMenu::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    PlayerData::RepairUiTutorialStep();
    if (Engine::Button* button = defaultButton.get()) {
        button->gameObject().SetActive(true);
    }
    // Without consent this entry starts no menu music.
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && ConsentGiven()) {
        audio->PlayMusicEffect(audio->menuMusic.get(), 0.0f, MenuMusicVolume, false, MenuMusicFadeSeconds);
    }
    // Both bars stay locked until MainMenuAnimation finds the tutorial complete. Locking comes
    // before the routine starts, so the routine's unlock has the last word.
    FooterInteractable(false);
    HeaderInteractable(false);
    SetMainMenuObjects();
    co_await Engine::NextFrame{};
    // Play is accepted from here on, one frame after entry, even if the showcase model is still
    // loading.
    _isMainMenuSet = true;
}

// Builds the menu in stages across many frames: consent panel, world stage, showcase model,
// foreground scale, then the controls for the saved tutorial step. ExitAsync can stop it at any
// wait, so nothing after a wait is certain to run.
Engine::Routine MainMenu::MainMenuAnimation()
{
    if (!ConsentGiven()) {
        ShowPanel(BasePanel::PrivacyPolicy());
    }
    // The stage is made on the first run only and survives scene loads; later entries find the
    // reference set and just show it again.
    if (!worldStageTransform && worldStage.IsValid()) {
        if (Engine::GameObject* stage = Engine::Resources::Instantiate(worldStage)) {
            stage->transform().SetPosition(StagePosition);
            stage->transform().SetRotation(Engine::Quaternion::identity());
            Engine::Object::DontDestroyOnLoad(stage);
            worldStageTransform.Reset(&stage->transform());
        }
    }

    const AssetManager* catalogue = AssetManager::Instance();
    const std::string character = catalogue != nullptr ? catalogue->CurrentCharacter() : PlayerData::CurrentCharacter();
    if (AssetManager* assets = AssetManager::Instance()) {
        // The load runs on the persistent manager: leaving the menu mid-load must not strand the
        // model's entry half made, or the character would never show here again.
        const Engine::Ref<AssetManager> manager(assets);
        const Engine::RoutineHandle load = assets->StartCoroutine(assets->LoadShowcaseCharacters(character));
        // Polls the load instead of owning it, and gives up waiting if the manager itself is
        // destroyed.
        while (manager && manager->IsRoutineRunning(load)) {
            co_await Engine::NextFrame{};
        }
    }
    Engine::GameObject* showcase = nullptr;
    if (AssetManager* assets = AssetManager::Instance()) {
        showcase = assets->GetShowcaseCharacter(character);
    }
    // Clears the reference when no model was found, so Update and SetMenuObjectsActive do not go
    // on handling the previous character.
    showcaseTransform.Reset(showcase != nullptr ? &showcase->transform() : nullptr);
    CharacterIdentifier();

    const Engine::GameObject* consentPanel = privacyPolicy.get();
    // The stage and model stay hidden while the consent panel is open; a missing panel counts as
    // closed.
    SetMenuObjectsActive(consentPanel == nullptr || !consentPanel->activeInHierarchy());

    if (Engine::GameObject* front = foreground.get()) {
        Engine::Tween scaleIn =
            Engine::Tweens::Scale(front->transform(), Engine::Vector3::one(), ForegroundScaleSeconds);
        // Holds back the controls and the tutorial panel until the foreground has reached full
        // scale. Without a foreground they follow at once.
        while (scaleIn.IsActive()) {
            co_await Engine::NextFrame{};
        }
    }

    // Read after the waits above, so a step saved during the load is the one acted on. A step that
    // is neither Run nor Map leaves the bars locked as EnterAsync set them.
    const bool tutorialComplete = PlayerData::IsUiTutorialComplete();
    const int step = PlayerData::UiTotorialState();
    if (tutorialComplete) {
        FooterInteractable(true);
        Interactable(true);
        HeaderInteractable(true);
        ShowPanel(BasePanel::Footer());
        ShowPanel(BasePanel::Header());
        if (Engine::RectTransform* buttons = primaryButtons.get()) {
            buttons->gameObject().SetActive(true);
        }
    } else if (step == static_cast<int>(UiTutorial::UiTutorialState::Run)) {
        SetMenuObjectsActive(false);
        HidePanel(BasePanel::Footer());
        HidePanel(BasePanel::Header());
        ShowPanel(BasePanel::UiTutorial());
    } else if (step == static_cast<int>(UiTutorial::UiTutorialState::Map)) {
        // Unlike the Run step, this one does not hide the footer, because the tutorial's marker
        // points at its map tab; the footer is only locked.
        SetMenuObjectsActive(false);
        FooterInteractable(false);
        ShowPanel(BasePanel::UiTutorial());
    }

    while (privacyPolicy && privacyPolicy->activeInHierarchy()) {
        co_await Engine::NextFrame{};
    }
    // Asks again instead of using the earlier answer, since the tutorial may have been completed
    // while the consent panel was open. The location is registered only once that panel has
    // closed.
    if (PlayerData::IsUiTutorialComplete()) {
        QVR::QVRManager::RegisterSceneLocation("MainMenu");
    }
}

Engine::Routine MainMenu::ExitAsync(BaseScreen* next)
{
    (void)next;
    if (Engine::Button* button = defaultButton.get()) {
        button->gameObject().SetActive(true);
    }
    _isMainMenuSet = false;
    SetMenuObjectsActive(false);
    // Stopped before the controls are unlocked and the location is cleared below, so a
    // half-finished run cannot lock, show or register anything after the menu is left. A model
    // load under way carries on, as it belongs to the asset manager.
    StopCoroutine(_animation);
    _animation = {};
    FooterInteractable(true);
    Interactable(true);
    QVR::QVRManager::RegisterSceneLocation(std::nullopt);
    co_await Engine::NextFrame{};
}

void MainMenu::Play()
{
    // Ignores presses before EnterAsync has finished and after ExitAsync has begun.
    if (!_isMainMenuSet) {
        return;
    }
    QVR::QVRManager::RegisterSceneLocation(std::nullopt);
    // Until the tutorial is complete the play button leads to the intro story instead of a level.
    if (!PlayerData::IsUiTutorialComplete()) {
        Tutorial();
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Engine::Debug::LogError("No level manager to start the level");
        return;
    }
    levels->currentMode = GameMode::Level;
    SetMenuObjectsActive(false);
    // Story play always takes the unlocked level, replacing whichever level was last chosen on the
    // map; it is saved before LoadGame starts.
    PlayerData::SetCurrentLevel(PlayerData::UnlockedLevel());
    levels->LoadGame();
}

void MainMenu::Tutorial()
{
    ::StorySequence* story = BaseScreen::StorySequence();
    ScreenManager* screens = ScreenManager::Instance();
    if (story == nullptr || screens == nullptr) {
        return;
    }
    // The story is chosen before the screen is set, so the screen is entered with Intro already in
    // place.
    story->story = ::StorySequence::Story::Intro;
    screens->SetScreen(story);
    screens->HidePanel(BasePanel::UiTutorial());
}

void MainMenu::PlayEndless()
{
    // Clears the stage and model away for the dialog; its "ok" callback brings them back through
    // TurnOnMenuObjects.
    SetMenuObjectsActive(false);
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr) {
        return;
    }
    const std::string message =
        "Unlock ENDLESS RUSH MODE after <color=#FF5E00>Level 5! </color>   \n" + std::string(62, ' ') +
        "Enjoy this <color=#FF5E00> endless runner </color> with non-stop running, jumping, and dodging";
    // The dialog can outlast the menu, so the callback holds a checked reference and does nothing
    // once the menu is gone.
    Engine::Ref<MainMenu> self(this);
    screens->ShowDialogBoxMessage("RUSH MODE", message, "ok",
                                  [self] {
                                      if (MainMenu* menu = self.get()) {
                                          menu->TurnOnMenuObjects();
                                      }
                                  },
                                  std::nullopt, {}, {});
}

void MainMenu::TurnOnMenuObjects() { SetMenuObjectsActive(true); }

void MainMenu::SetMainMenuObjects()
{
    // Ends an earlier run first, so two runs never show panels or change the controls against each
    // other.
    StopCoroutine(_animation);
    _animation = StartCoroutine(MainMenuAnimation());
}

void MainMenu::Interactable(bool interactable)
{
    if (Engine::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(interactable);
    }
}

void MainMenu::ExclamationBtn()
{
    // Uses the footer's own CharacterSelect, so this button and the footer lead to the same place
    // by one path.
    if (::Footer* footer = BasePanel::Footer()) {
        footer->CharacterSelect();
    }
}

void MainMenu::endlessscreen()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::EndlessLevelOver());
    }
}

// Sizes the character-select image for the saved character. A name containing "Nessa" gives 220 by
// 420; a name that matches no entry leaves the size as it was.
void MainMenu::CharacterIdentifier()
{
    // The first set-up can run before the menu's first frame has taken the rectangle.
    if (!characterSelectImageRect) {
        Start();
    }
    const std::string character = PlayerData::CurrentCharacter();
    for (const CharacterButtonSize& size : CharacterButtonSizes) {
        if (character.find(size.part) == std::string::npos) {
            continue;
        }
        Engine::Debug::Log("Character identified : " + character);
        if (Engine::RectTransform* rect = characterSelectImageRect.get()) {
            rect->SetSizeDelta({size.width, size.height});
        }
        return;
    }
}

// Carries the stage, the model and the character-select image to the same anchor point every
// frame, so they follow it when the layout moves. Each is optional and is skipped while missing.
void MainMenu::Update()
{
    Engine::Transform* stage = worldStageTransform.get();
    if (const Engine::RectTransform* anchor = worldStageAnchor.get()) {
        const Engine::Vector3 anchorPosition = anchor->transform().position();
        if (stage != nullptr) {
            stage->SetPosition(anchorPosition);
        }
        if (Engine::Transform* showcase = showcaseTransform.get()) {
            showcase->SetPosition(anchorPosition);
        }
        if (Engine::GameObject* image = characterSelectBtnImage.get()) {
            image->transform().SetPosition(anchorPosition);
        }
    }
    // The waterfall is taken to be the stage's second child, so the order of children in the stage
    // prefab matters. The count check keeps GetChild(1) in range.
    if (stage != nullptr && stage->childCount() > 1) {
        if (const Engine::Transform* waterFall = waterFallLocation.get()) {
            stage->GetChild(1).SetPosition(waterFall->position());
        }
    }
}

// Switches the stage and model together; the menu's own UI is not touched.
void MainMenu::SetMenuObjectsActive(bool active)
{
    SetActive(worldStageTransform, active);
    SetActive(showcaseTransform, active);
}
