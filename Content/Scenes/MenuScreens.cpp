#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/Settings.h"

#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Content::Ui {

namespace {

constexpr const char* WorldStageTemplate = "WorldStage";

// Where the stage stands behind the menu; the water fall's spot sits further back on it.
const Engine::Vector3 StageAnchorPosition{0.0f, -1.0f, -99.0f};
const Engine::Vector3 WaterFallPosition{0.0f, 2.0f, -106.0f};
// The foreground starts a little small and scales in as the menu sets up.
constexpr float ForegroundStartScale = 0.8f;

// The 3D world stage: its ground first, the water fall second (the menu moves that one).
void RegisterWorldStage()
{
    if (Engine::Resources::HasTemplate(WorldStageTemplate)) {
        return;
    }
    Engine::Resources::RegisterTemplate(WorldStageTemplate, []() -> Engine::GameObject& {
        Engine::GameObject& stage = Engine::GameObject::Create(WorldStageTemplate);
        Child("Ground", stage.transform());
        Child("WaterFall", stage.transform());
        return stage;
    });
}

void AddMainMenu(Engine::Transform& container)
{
    RegisterWorldStage();
    Engine::GameObject& go = Inactive("MainMenu", container);
    Engine::Transform& t = go.transform();
    go.AddComponent<Engine::CanvasGroup>();
    auto& menu = go.AddComponent<MainMenu>();
    menu.worldStage = Engine::Prefab{WorldStageTemplate};

    Engine::GameObject& front = Child("Foreground", t);
    front.transform().SetLocalScale(Engine::Vector3::one() * ForegroundStartScale);
    menu.foreground.Reset(&front);

    Engine::GameObject& anchor = Child("WorldStageAnchor", t);
    anchor.transform().SetPosition(StageAnchorPosition);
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
    buttons.SetActive(false);
    menu.defaultButton.Reset(&run);
}

void AddPrivacyPolicy(Engine::Transform& container)
{
    auto& consent = Screen<PrivacyPolicy>("PrivacyPolicy", container);
    Engine::Transform& t = consent.transform();
    Label("Message", t, "Please read and accept our <color=#FF5E00>Privacy Policy</color> to continue.");
    Bound<PrivacyPolicy>("Link", t, consent, [](PrivacyPolicy& p) { p.PrivacyPolicyLink(); });
    Bound<PrivacyPolicy>("Agree", t, consent, [](PrivacyPolicy& p) { p.AgreeBtn(); });
    if (Engine::Transform* menuObject = container.Find("MainMenu")) {
        if (auto* menu = menuObject->gameObject().GetComponent<MainMenu>()) {
            menu->privacyPolicy.Reset(&consent.gameObject());
        }
    }
}

} // namespace

void AddMenuScreens(Engine::Transform& container)
{
    AddMainMenu(container);
    Screen<CharacterSelect>("CharacterSelect", container);
    Screen<DailyTask>("DailyTask", container);
    Screen<Settings>("Settings", container);
    Screen<Credits>("Credits", container);
    Screen<EndLessLevelSelector>("EndLessLevelSelector", container);
}

void AddMenuPanels(Engine::Transform& container) { AddPrivacyPolicy(container); }

} // namespace Content::Ui
