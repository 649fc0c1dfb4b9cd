/*
 * Assembles the home scene: its managers, event system and one UI canvas holding the screens,
 * bars, dialog and loading overlay. RegisterHomeScene stores the footer's animator controller at
 * once and leaves the rest to a scene callback. The canvas is put together while inactive and
 * woken last, so ScreenManager finds its children and references ready. The builders for the bars,
 * dialog and overlay also belong to the Ui namespace and are called from AddPanels and AddCanvas.
 */
#include "Content/Content.h"
#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/DialogBox.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Slider.h"

namespace Content {

namespace {

using Ui::Add;
using Ui::Bound;
using Ui::Child;
using Ui::Inactive;
using Ui::Label;

// Shared by the registration and by AddFooter's lookup, so the two cannot drift apart.
constexpr const char* FooterTabController = "FooterTab";

// Where the bars wait off screen before they slide in.
constexpr float HeaderHiddenY = 300.0f;
// Mirrors the header's value: the header waits 300 above its place and the footer bar 300 below.
constexpr float FooterHiddenY = -300.0f;

} // namespace

// Builds the controller all footer tabs share. AddFooter loads it by name, so this has to run
// before the footer is built.
void Ui::RegisterFooterTabController()
{
    auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>(FooterTabController);
    using Type = Engine::AnimatorControllerParameterType;
    // Each trigger has the same name as the state it leads to, which is why the names return in
    // the transitions below.
    for (const char* trigger : {"Selected", "Normal", "Pressed"}) {
        controller.AddParameter(trigger, Type::Trigger);
    }
    Engine::AnimatorControllerLayer& layer = controller.AddLayer("Base Layer");
    layer.AddState("Normal", 1.0f, true);
    layer.AddState("Selected", 1.0f, true);
    layer.AddState("Pressed", 0.2f);
    // Starting from any state, a tab can change its look straight away, without passing through
    // another state first. The If condition only asks whether the trigger is set, so the 0
    // threshold plays no part.
    layer.AddAnyStateTransition("Normal").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "Normal");
    layer.AddAnyStateTransition("Selected").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "Selected");
    layer.AddAnyStateTransition("Pressed").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "Pressed");
}

// The bar itself is moved off screen before it is first shown, so it can slide in without a flash
// at its final place.
void Ui::AddHeader(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("Header", container);
    Engine::Transform& t = go.transform();
    Engine::RectTransform::Of(go).SetAnchoredPosition({0.0f, HeaderHiddenY});
    go.AddComponent<Engine::CanvasGroup>();
    auto& header = go.AddComponent<Header>();
    // The panel is created as an argument, so the label hangs under CoinsPanel while the header
    // keeps a reference to the label alone.
    header.coins.Reset(&Label("Coins", Child("CoinsPanel", t).transform(), "0"));
    header.gems.Reset(&Label("Gems", Child("GemsPanel", t).transform(), "0"));
    Engine::GameObject& highScore = Child("HighScorePanel", t);
    header.highScorePanel.Reset(&highScore);
    header.highScoreText.Reset(&Label("HighScore", highScore.transform(), "0"));
    Bound<Header>("SettingsButton", t, header, [](Header& bar) { bar.SettingsBtn(); });
}

// The footer root stays in place and only its Bar child is moved off screen, so the slide has to
// act on the child.
void Ui::AddFooter(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("Footer", container);
    go.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& bar = Child("Bar", go.transform());
    Engine::RectTransform::Of(bar).SetAnchoredPosition({0.0f, FooterHiddenY});
    auto& footer = go.AddComponent<Footer>();
    auto* controller = Engine::Resources::Load<Engine::RuntimeAnimatorController>(FooterTabController);
    // Creates one tab and fills the footer's matching image and animator references. Capturing by
    // reference is fine for this helper, as it is only called inside AddFooter.
    const auto tab = [&](const char* name, Engine::Ref<Engine::Image>& image, Engine::Ref<Engine::Animator>& animator,
                         void (Footer::*press)()) {
        // The press handler outlives this function, so it takes the member pointer by value. For
        // "Map", pressing the button calls LevelSelect on the footer.
        Engine::Button& button =
            Bound<Footer>(name, bar.transform(), footer, [press](Footer& tabs) { (tabs.*press)(); });
        image.Reset(&button.gameObject().AddComponent<Engine::Image>());
        auto& tabAnimator = button.gameObject().AddComponent<Engine::Animator>();
        tabAnimator.SetRuntimeAnimatorController(controller);
        animator.Reset(&tabAnimator);
    };
    // The object names and the method names differ in places, such as Task with DailyTask and Map
    // with LevelSelect, so follow the pointer rather than the name.
    tab("Task", footer.task, footer.taskAnimator, &Footer::DailyTask);
    tab("Map", footer.map, footer.mapAnimator, &Footer::LevelSelect);
    tab("Home", footer.home, footer.homeAnimator, &Footer::Home);
    tab("Characters", footer.characters, footer.charactersAnimator, &Footer::CharacterSelect);
    tab("EndLess", footer.endLess, footer.endLessAnimator, &Footer::EndLess);
}

// Starts inactive with its slider and text already assigned, so showing it takes no further setup.
void Ui::AddLoadingScreen(Engine::Transform& canvas)
{
    Engine::GameObject& go = Inactive("LoadingScreen", canvas);
    auto& loading = go.AddComponent<LoadingScreen>();
    loading.sliderFill.Reset(&Add<Engine::Slider>("Slider", go.transform()));
    loading.loadingText.Reset(&Label("LoadingText", go.transform(), "LOADING..."));
}

namespace {

// Called after the screens are built, which makes the bars and panels later siblings in the same
// container; in the usual canvas order they are drawn above the screens.
void AddPanels(Engine::Transform& container)
{
    Ui::AddHeader(container);
    Ui::AddFooter(container);
    Ui::AddStoryAndMapPanels(container);
    Ui::AddMenuPanels(container);
}

// The UI canvas of the home scene: the screen manager on it, the screen container (its first child)
// with every screen and panel, the filler backdrop, the game's dialog and the loading overlay.
// The manager's delete-everything operation is bound to no control.
void AddCanvas()
{
    Engine::GameObject& canvas = Engine::GameObject::Create("UI");
    // Off while the tree grows, so that neither the screens nor the manager wake before everything
    // is attached.
    canvas.SetActive(false);
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::GraphicRaycaster>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A portrait layout: sizes are given as if the screen were 1080 by 1920 and scaled to the real
    // one.
    scaler.SetReferenceResolution({1080.0f, 1920.0f});

    // Must be created before the filler, dialog and loading overlay, because the container is
    // expected as the canvas's first child.
    Engine::Transform& container = Child("Screens", canvas.transform()).transform();
    Ui::AddMenuScreens(container);
    Ui::AddStoryAndMapScreens(container);
    Ui::AddRunScreens(container);
    AddPanels(container);

    Engine::GameObject& filler = Inactive("FillerImage", canvas.transform());
    filler.AddComponent<Engine::Image>();
    Project::Scripts::UI::DialogBox& dialog = Ui::AddDialog(canvas.transform());
    // Added last among the children, so the overlay comes after the dialog and the filler in
    // sibling order.
    Ui::AddLoadingScreen(canvas.transform());

    // Goes on once the whole tree exists, and both references are set before the canvas is
    // switched on.
    auto& screens = canvas.AddComponent<ScreenManager>();
    screens.fillerImage.Reset(&filler);
    screens._dialogBox.Reset(&dialog);
    canvas.SetActive(true);
}

} // namespace

// Active at launch with its spinner showing: the start-up check shows it until the screens are up.
Project::Scripts::UI::DialogBox& Ui::AddDialog(Engine::Transform& canvas)
{
    Engine::GameObject& go = Child("DialogBox", canvas);
    Engine::Transform& t = go.transform();
    auto& dialog = go.AddComponent<Project::Scripts::UI::DialogBox>();
    Engine::GameObject& popUp = Child("PopUp", t);
    dialog.popUp.Reset(&popUp);
    dialog.loadingIcon.Reset(&Child("LoadingIcon", t));
    dialog.title.Reset(&Label("Title", popUp.transform()));
    dialog.message.Reset(&Label("Message", popUp.transform()));
    // Neither dialog button is bound to an action here, unlike the tabs; the dialog only receives
    // references to them.
    auto& ok = Add<Engine::Button>("Default", popUp.transform());
    dialog.defaultButton.Reset(&ok);
    dialog.defaultBtnText.Reset(&Label("Text", ok.transform()));
    auto& cta = Add<Engine::Button>("Cta", popUp.transform());
    dialog.ctaButton.Reset(&cta);
    dialog.ctaText.Reset(&Label("Text", cta.transform()));
    // Only the default button is visible when the pop-up opens, until something switches this one
    // on.
    cta.gameObject().SetActive(false);
    // With the pop-up off and the dialog itself on, the loading icon is all that shows at first.
    popUp.SetActive(false);
    return dialog;
}

void RegisterHomeScene()
{
    // Kept outside the scene callback, so building the scene again does not add the controller a
    // second time.
    Ui::RegisterFooterTabController();
    Engine::SceneManager::RegisterScene("Home", [] {
        AddGameManager();
        Engine::GameObject::Create("Main Camera").SetTag("MainCamera");
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        // Comes last, since the canvas wakes inside this call and the game manager and event
        // system should already exist by then.
        AddCanvas();
    });
}

} // namespace Content
