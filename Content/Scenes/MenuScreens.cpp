/*
 * Builds the menu-side screens as object trees under one container and ties each screen component
 * to its children. Each builder makes a root, adds labels, images and buttons through the
 * UiBuilder helpers, and stores references to them in the component's fields, so the screens need
 * no lookups by name for those parts. AddMenuScreens has to run before AddMenuPanels on the same
 * container, because the privacy panel searches there for the finished main menu and registers
 * itself with it. The world stage is registered as a template, and the menu receives it as a
 * prefab.
 */
#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/EndlessItem.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/Settings.h"

#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

#include <memory>

namespace Content::Ui {

namespace {

// One constant serves as the template key, the name of the stage's root object and the name in the
// menu's prefab, so the three cannot drift apart.
constexpr const char* WorldStageTemplate = "WorldStage";

// Where the stage stands behind the menu; the water fall's spot sits further back on it.
const Engine::Vector3 StageAnchorPosition{0.0f, -1.0f, -99.0f};
// Compared with the anchor this is 3 higher in y (2 against -1) and 7 further along negative z
// (-106 against -99).
const Engine::Vector3 WaterFallPosition{0.0f, 2.0f, -106.0f};
// The foreground starts a little small and scales in as the menu sets up.
constexpr float ForegroundStartScale = 0.8f;

// The 3D world stage: its ground first, the water fall second (the menu moves that one).
void RegisterWorldStage()
{
    // Building the menu again finds the key taken and keeps the factory registered first, so this
    // function can be called repeatedly.
    if (Engine::Resources::HasTemplate(WorldStageTemplate)) {
        return;
    }
    // What is registered is a recipe. The lambda captures nothing, so it stays valid after this
    // function returns, and each call of it creates a new stage.
    Engine::Resources::RegisterTemplate(WorldStageTemplate, []() -> Engine::GameObject& {
        Engine::GameObject& stage = Engine::GameObject::Create(WorldStageTemplate);
        Child("Ground", stage.transform());
        Child("WaterFall", stage.transform());
        return stage;
    });
}

// The MainMenu component is added before its children because the button handlers are bound to it.
// Each child is then passed to the matching field as soon as it exists.
void AddMainMenu(Engine::Transform& container)
{
    RegisterWorldStage();
    Engine::GameObject& go = Inactive("MainMenu", container);
    Engine::Transform& t = go.transform();
    go.AddComponent<Engine::CanvasGroup>();
    auto& menu = go.AddComponent<MainMenu>();
    menu.worldStage = Engine::Prefab{WorldStageTemplate};

    Engine::GameObject& front = Child("Foreground", t);
    // Multiplying the unit vector gives 0.8 on x, y and z alike, so the foreground keeps its
    // proportions.
    front.transform().SetLocalScale(Engine::Vector3::one() * ForegroundStartScale);
    menu.foreground.Reset(&front);

    Engine::GameObject& anchor = Child("WorldStageAnchor", t);
    anchor.transform().SetPosition(StageAnchorPosition);
    // The menu takes this anchor as a RectTransform, while the water fall's spot below goes in as
    // a plain Transform.
    menu.worldStageAnchor.Reset(&Engine::RectTransform::Of(anchor));
    Engine::GameObject& waterFall = Child("WaterFallLocation", t);
    waterFall.transform().SetPosition(WaterFallPosition);
    menu.waterFallLocation.Reset(&waterFall.transform());

    Engine::GameObject& characterImage = Child("CharacterImage", t);
    characterImage.AddComponent<Engine::Image>();
    menu.characterSelectBtnImage.Reset(&characterImage);
    Bound<MainMenu>("ExclamationButton", t, menu, [](MainMenu& m) { m.ExclamationBtn(); });

    // Hidden until the set-up has scaled the foreground in (or for good while the menu tutorial runs).
    Engine::GameObject& buttons = Child("PrimaryButtons", t);
    menu.primaryButtons.Reset(&Engine::RectTransform::Of(buttons));
    Engine::Button& run = Bound<MainMenu>("Run", buttons.transform(), menu, [](MainMenu& m) { m.Play(); });
    Bound<MainMenu>("Endless", buttons.transform(), menu, [](MainMenu& m) { m.PlayEndless(); });
    // Switching off the parent hides both buttons with one call, so whoever shows them again has
    // just this one object to activate.
    buttons.SetActive(false);
    menu.defaultButton.Reset(&run);
}

// The panel is built whether or not a menu is found. Without one, nothing in this function passes
// the panel on, so the menu's privacyPolicy reference stays as it was.
void AddPrivacyPolicy(Engine::Transform& container)
{
    auto& consent = Screen<PrivacyPolicy>("PrivacyPolicy", container);
    Engine::Transform& t = consent.transform();
    Label("Message", t, "Please read and accept our <color=#FF5E00>Privacy Policy</color> to continue.");
    Bound<PrivacyPolicy>("Link", t, consent, [](PrivacyPolicy& p) { p.PrivacyPolicyLink(); });
    Bound<PrivacyPolicy>("Agree", t, consent, [](PrivacyPolicy& p) { p.AgreeBtn(); });
    // The search goes by object name, so renaming "MainMenu" in AddMainMenu means renaming it here
    // too. The component is checked separately, since an object of that name need not carry a
    // MainMenu.
    if (Engine::Transform* menuObject = container.Find("MainMenu")) {
        if (auto* menu = menuObject->gameObject().GetComponent<MainMenu>()) {
            menu->privacyPolicy.Reset(&consent.gameObject());
        }
    }
}

// Each switch is one button whose "On" and "Off" children show the stored value.
void AddSwitch(const std::string& name, Engine::Transform& parent, Settings& settings, void (Settings::*press)(),
               Engine::Ref<Engine::GameObject>& on, Engine::Ref<Engine::GameObject>& off)
{
    // The member pointer is captured by value because the parameter is gone by the time the button
    // is pressed. The Settings object comes in as the handler's argument.
    Engine::Button& button = Bound<Settings>(name, parent, settings, [press](Settings& s) { (s.*press)(); });
    // The two references belong to the caller. Taking them as parameters lets one function fill
    // the music, sound and vibration pairs.
    on.Reset(&Child("On", button.transform()));
    off.Reset(&Child("Off", button.transform()));
}

void AddSettings(Engine::Transform& container)
{
    auto& settings = Screen<Settings>("Settings", container);
    Engine::Transform& t = settings.transform();
    Label("Title", t, "SETTINGS");
    AddSwitch("Music", t, settings, &Settings::MusicSettings, settings.musicOn, settings.musicOff);
    AddSwitch("Sound", t, settings, &Settings::SoundSettings, settings.soundOn, settings.soundOff);
    AddSwitch("Vibration", t, settings, &Settings::VibrationSettings, settings.vibrationOn, settings.vibrationOff);
    // No text is given here; versionInfo is the handle through which the label can be filled
    // later.
    settings.versionInfo.Reset(&Label("Version", t));
    Bound<Settings>("Credits", t, settings, [](Settings& s) { s.CreditBtn(); });
    Bound<Settings>("PrivacyPolicy", t, settings, [](Settings& s) { s.OnPrivacyPolicy(); });
}

void AddCredits(Engine::Transform& container)
{
    auto& credits = Screen<Credits>("Credits", container);
    auto& scroll = Add<Engine::ScrollRect>("ScrollView", credits.transform());
    scroll.SetHorizontal(false);
    // The content object has to exist before SetContent can point to its RectTransform, and the
    // text lines go under it rather than directly under the scroll view.
    Engine::GameObject& content = Child("Content", scroll.transform());
    scroll.SetContent(&Engine::RectTransform::Of(content));
    const char* lines[] = {"A Quorvel game",    "Design",          "Programming",
                           "Art and animation", "Music and sound", "Thanks for playing!"};
    int i = 0;
    for (const char* line : lines) {
        // The counter is raised before it is used, so the names run from "Line1" to "Line6" for
        // the six texts. Adding a text to the array extends the numbering by itself.
        Label("Line" + std::to_string(++i), content.transform(), line);
    }
    credits.scrollRect.Reset(&scroll);
}

void AddDailyTask(Engine::Transform& container)
{
    auto& task = Screen<DailyTask>("DailyTask", container);
    Label("Title", task.transform(), "DAILY TASKS");
}

// Makes a new sprite on each call instead of sharing one per name: the five worlds get five
// separate "EndlessButtonLocked" sprites. The shared pointer keeps a sprite alive as long as an
// item's list holds it.
Engine::SpriteRef Art(const std::string& name) { return std::make_shared<const Engine::Sprite>(name); }

// One world's entry: its record label (the selector's), the Play button with its caption and art,
// the frame art and the coin icon of a price the worlds no longer ask.
void AddEndlessItem(const std::string& world, int mapNum, Engine::Transform& parent, Engine::Ref<Engine::Text>& best)
{
    Engine::GameObject& go = Child(world, parent);
    Engine::Transform& t = go.transform();
    auto& item = go.AddComponent<EndlessItem>();
    // The number is kept in the item, and the Play handler reads it from there on each press, so
    // the button follows the field and not a copy frozen at build time.
    item.mapNum = mapNum;
    Label("Name", t, world);
    best.Reset(&Label("HighScore", t, "BEST: 0"));
    Engine::Button& play =
        Bound<EndlessItem>("Play", t, item, [](EndlessItem& entry) { entry.PlayEndLessTheme(entry.mapNum); });
    item.buttonText.Reset(&Label("Text", play.transform(), "LOCKED"));
    item.buttonImage.Reset(&play.gameObject().AddComponent<Engine::Image>());
    // Index 0 is the locked look and index 1 the playable one. frameSprites below keeps the same
    // order, so one index can pick a matching button and frame.
    item.buttonSprites = {Art("EndlessButtonLocked"), Art("EndlessButtonPlay")};
    item.frameImage.Reset(&Add<Engine::Image>("Frame", t));
    item.frameSprites = {Art("EndlessFrameLocked"), Art("EndlessFramePlay")};
    item.coinIcon.Reset(&Child("Coin", t));
}

// The worlds in the order of the level manager's endless worlds.
void AddEndLessLevelSelector(Engine::Transform& container)
{
    auto& selector = Screen<EndLessLevelSelector>("EndLessLevelSelector", container);
    Engine::Transform& t = selector.transform();
    // The second argument reaches PlayEndLessTheme unchanged, from 0 for Village to 4 for Palace.
    // A further world needs its own number as well as a record field in the selector.
    AddEndlessItem("Village", 0, t, selector.villagehighscore);
    AddEndlessItem("Forest", 1, t, selector.foresthighScore);
    AddEndlessItem("Mountain", 2, t, selector.mountainhighScore);
    AddEndlessItem("Underground", 3, t, selector.underGroundhighScore);
    AddEndlessItem("Palace", 4, t, selector.palacehighScore);
}

} // namespace

void AddMenuScreens(Engine::Transform& container)
{
    AddMainMenu(container);
    AddCharacterSelect(container);
    AddDailyTask(container);
    AddSettings(container);
    AddCredits(container);
    AddEndLessLevelSelector(container);
}

// Kept apart from AddMenuScreens so that the caller can build the panels after the screens they
// refer to.
void AddMenuPanels(Engine::Transform& container) { AddPrivacyPolicy(container); }

} // namespace Content::Ui
