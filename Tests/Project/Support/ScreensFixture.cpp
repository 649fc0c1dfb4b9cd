/*
 * Builds a small user interface under one canvas and keeps pointers to its parts for the tests.
 * Build goes in a fixed order: the container, the screens, the bars and panels, then the filler,
 * dialog and loading overlay beside the container, and last the manager. The Add methods that are
 * virtual let a derived fixture put other screens in the same places without touching that order.
 * Parts made by Content::Ui are looked up by name or path afterwards, so those names are part of
 * the contract.
 */
#include "Project/Support/ScreensFixture.h"

#include "Content/Scenes/UiBuilder.h"
#include "Support/ComponentAt.h"

namespace Testing {

void ScreensFixture::Build()
{
    // Build can run twice in one test; entries from the earlier screens must not mix with the new
    // ones.
    journal.clear();
    // A returning player who gave consent: the main menu sets up without the consent panel.
    PlayerData::SetPrivacyPoilcy(1);
    Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
        auto& go = Engine::GameObject::Create("QVRManager");
        go.AddComponent<QVR::QVRManager>();
        return go;
    });
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    input = &Engine::GameObject::Create("InputManager").AddComponent<InputManager>();

    Engine::GameObject& ui = Engine::GameObject::Create("UI");
    ui.AddComponent<Engine::Canvas>();
    scaler = &ui.AddComponent<Engine::CanvasScaler>();
    // Screen and Panel create their objects under this transform, so it has to be set before the
    // first Add call.
    container = &Engine::GameObject::Create("Screens", &ui.transform()).transform();

    AddMenuScreens();
    gameplay = Screen<Gameplay>("Gameplay", true);
    pauseMenu = Screen<PauseMenu>("PauseMenu");
    AddStoryAndMapScreens();
    // The three share the fixture's journal, so their lines stand in the order of the calls, such
    // as "B enter from A".
    screenA = Recording("A");
    screenB = Recording("B");
    screenC = Recording("C");

    AddBars();
    AddStoryAndMapPanels();
    privacyPolicy = Panel<PrivacyPolicy>("PrivacyPolicy");
    panelP = Panel<RecordingPanel>("P");
    // Panel does not wire the journal as Recording does, and OnShow and OnBack write through this
    // pointer unchecked, so it is set before anything can show the panel.
    panelP->journal = &journal;

    filler = &Engine::GameObject::Create("FillerImage", &ui.transform());
    filler->SetActive(false);
    AddDialogAndLoading(ui.transform());

    // The two references come from the steps above, and no frame runs in Build before they are
    // set.
    manager = &ui.AddComponent<ScreenManager>();
    manager->fillerImage.Reset(filler);
    manager->_dialogBox.Reset(dialog);
}

void ScreensFixture::AddMenuScreens()
{
    mainMenu = Screen<MainMenu>("MainMenu", true);
    // As in the scene: the menu's set-up scales its foreground in for a second before it shows
    // its own buttons and bars.
    mainMenu->foreground.Reset(&Engine::GameObject::Create("Foreground", &mainMenu->transform()));
    characterSelect = Screen<CharacterSelect>("CharacterSelect");
    dailyTask = Screen<DailyTask>("DailyTask");
    settings = Screen<Settings>("Settings");
    credits = Screen<Credits>("Credits");
    endLessLevelSelector = Screen<EndLessLevelSelector>("EndLessLevelSelector");
}

// Takes the place of AddMenuScreens rather than following it: both put the same names under the
// container, and the lookups go by name.
void ScreensFixture::AddContentMenuScreens()
{
    Content::Ui::AddMenuScreens(*container);
    mainMenu = ComponentAt<MainMenu>(*container, "MainMenu");
    characterSelect = ComponentAt<CharacterSelect>(*container, "CharacterSelect");
    dailyTask = ComponentAt<DailyTask>(*container, "DailyTask");
    settings = ComponentAt<Settings>(*container, "Settings");
    credits = ComponentAt<Credits>(*container, "Credits");
    endLessLevelSelector = ComponentAt<EndLessLevelSelector>(*container, "EndLessLevelSelector");
}

void ScreensFixture::AddStoryAndMapScreens()
{
    levelSelect = Screen<LevelSelect>("LevelSelect");
    storySequence = Screen<StorySequence>("StorySequence");
}

void ScreensFixture::AddStoryAndMapPanels()
{
    transition = Panel<Transition>("Transition");
    uiTutorial = Panel<UiTutorial>("UiTutorial");
    characterRelease = Panel<CharacterRelease>("CharacterRelease");
}

void ScreensFixture::AddBars()
{
    Content::Ui::AddHeader(*container);
    header = ComponentAt<Header>(*container, "Header");
    headerRect = &Engine::RectTransform::Of(header->gameObject());
    headerGroup = header->GetComponent<Engine::CanvasGroup>();
    highScorePanel = header->highScorePanel.get();

    // The controller is loaded by name on the next line, so it must be registered first.
    Content::Ui::RegisterFooterTabController();
    tabController = Engine::Resources::Load<Engine::RuntimeAnimatorController>("FooterTab");
    Content::Ui::AddFooter(*container);
    footer = ComponentAt<Footer>(*container, "Footer");
    footerGroup = footer->GetComponent<Engine::CanvasGroup>();
    // The footer's rectangle is that of its "Bar" child, while its group sits on the footer
    // itself; the header has both on its own object.
    footerRect = &Engine::RectTransform::Of(container->Find("Footer/Bar")->gameObject());
}

void ScreensFixture::AddDialogAndLoading(Engine::Transform& canvas)
{
    dialog = &Content::Ui::AddDialog(canvas);
    // These four are read from the dialog's own references, so they follow its wiring and not a
    // path.
    popUp = dialog->popUp.get();
    loadingIcon = dialog->loadingIcon.get();
    okButton = dialog->defaultButton.get();
    ctaButton = dialog->ctaButton.get();
    Content::Ui::AddLoadingScreen(canvas);
    loading = ComponentAt<LoadingScreen>(canvas, "LoadingScreen");
}

} // namespace Testing
