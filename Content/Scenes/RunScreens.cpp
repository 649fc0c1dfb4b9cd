/*
 * Builds the screens used during and after a run: the HUD, the two result screens, the pause menu,
 * the save-me offer and the endless record screen. Each builder creates an object tree under the
 * container, adds the screen's component and fills its reference fields with the labels, images
 * and buttons it has just made. The level-complete and level-failed screens share one template
 * function for their common parts and then add their own. Sounds and the toast's animator
 * controller are looked up in the resources first and created when they are not found.
 * AddRunScreens is the entry point.
 */
#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/RateUs.h"
#include "Project/Scripts/UI/ResultScreen.h"
#include "Project/Scripts/UI/SaveMe.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Slider.h"

#include <memory>

namespace Content::Ui {

namespace {

// The coin row in AddResultParts is centred for exactly this count, so changing it means changing
// the -80 offset there too.
constexpr int CoinIcons = 5;
// Star indices run from 0 to 4, and that index is what OnMouseOverStars receives.
constexpr int Stars = 5;

// The length matters just for a newly created clip; one found in the resources keeps its own.
// Either way the caller gets a usable pointer, since the fallback is the address of a created
// clip.
Engine::AudioClip* Clip(const std::string& name, float length)
{
    if (auto* clip = Engine::Resources::Load<Engine::AudioClip>(name)) {
        return clip;
    }
    return &Engine::AudioClip::Create(name, length);
}

// Adds the controller to the resources under its name, so that a later call can find it there and
// return early. That keeps the parameter, states and transition from being added a second time.
Engine::RuntimeAnimatorController& ToastController()
{
    if (auto* controller = Engine::Resources::Load<Engine::RuntimeAnimatorController>("MilestoneToast")) {
        return *controller;
    }
    auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("MilestoneToast");
    // The trigger and the condition below are linked by this text alone, so both spellings have to
    // change together.
    controller.AddParameter("progressComplete", Engine::AnimatorControllerParameterType::Trigger);
    Engine::AnimatorControllerLayer& layer = controller.AddLayer("Base Layer");
    layer.AddState("Idle", 1.0f, true);
    layer.AddState("Complete", 1.0f, true);
    // Starting from any state, the trigger leads to "Complete" whatever is playing. Ruling out a
    // transition to itself keeps a second trigger from restarting "Complete" while it is already
    // running.
    layer.AddAnyStateTransition("Complete")
        .AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "progressComplete")
        .SetCanTransitionToSelf(false);
    return controller;
}

// The component is added first, then each part is created and handed to its field in the same
// statement or right after it. A new HUD part therefore needs both its object here and a field in
// Gameplay.
void AddHud(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("Gameplay", container);
    Engine::Transform& t = go.transform();
    go.AddComponent<Engine::CanvasGroup>();
    auto& hud = go.AddComponent<Gameplay>();
    hud.scoreText.Reset(&Label("Score", t, "0"));
    hud.coinsText.Reset(&Label("Coins", t, "0"));
    // The holder itself is not stored in the HUD. Code that wants to hide the whole gem display
    // has to reach it as the label's parent; the level badge below works the same way.
    hud.gemText.Reset(&Label("Gems", Child("GemsHolder", t).transform(), "0"));
    hud.levelText.Reset(&Label("Level", Child("LevelBadge", t).transform()));

    Engine::GameObject& toast = Child("MilestoneToast", t);
    auto& toastAnimator = toast.AddComponent<Engine::Animator>();
    toastAnimator.SetRuntimeAnimatorController(&ToastController());
    hud.milestoneToastAnimator.Reset(&toastAnimator);
    hud.milestoneToastText.Reset(&Label("Objective", toast.transform()));
    hud.milestoneToastPercent.Reset(&Label("Percent", toast.transform(), "0%"));
    hud.milestoneToastIndicator.Reset(&Add<Engine::Image>("Fill", Child("Progress", toast.transform()).transform()));

    hud.pauseBtn.Reset(&Bound<Gameplay>("PauseButton", t, hud, [](Gameplay& screen) { screen.Pause(); }).gameObject());
    Engine::Transform& bar = Child("PowerUpBar", t).transform();
    hud.powerUpBar.Reset(&bar.gameObject());
    hud.sweetorbIndicator.Reset(&Add<Engine::Image>("Meter", bar));
    // Magnet, double coins and shield each get a holder of their own, so the parent of such an
    // indicator is its holder. The parent of the "Meter" image above is the shared bar.
    hud.magnetIndicator.Reset(&Add<Engine::Image>("Magnet", Child("MagnetHolder", bar).transform()));
    hud.doubleCoinsIndicator.Reset(&Add<Engine::Image>("DoubleCoins", Child("DoubleCoinsHolder", bar).transform()));
    hud.shieldIndicator.Reset(&Add<Engine::Image>("Shield", Child("ShieldHolder", bar).transform()));
    hud.sweetorbFillVfx.Reset(&Child("FillVfx", bar));
    hud.sweetorbFillCompleteVfx.Reset(&Child("FillCompleteVfx", bar));
    hud.slider.Reset(&Add<Engine::Slider>("Slider", bar));
    hud.milestoneAchieved.Reset(&Child("MilestoneAchieved", t));
    hud.coin.Reset(&Child("CoinIcon", t));
    hud.speedEffect.Reset(&Child("SpeedEffect", t));
    Engine::Transform& boss = Child("BossHealthBar", t).transform();
    hud.bossHealthBar.Reset(&boss.gameObject());
    hud.bossHealthIndicator.Reset(&Add<Engine::Image>("BossHealth", boss));
    hud.icon.Reset(&Add<Engine::Image>("BossIcon", boss));
    hud.x2icon.Reset(&Add<Engine::Image>("X2", t));
    hud.hitText.Reset(&Label("HitText", t));
    // The position is set through the reference, so the label has to be stored in hitText first.
    hud.hitText->transform().SetPosition({0.0f, 2.0f, 0.0f});
}

void AddSaveMe(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("SaveMe", container);
    Engine::Transform& t = go.transform();
    auto& saveMe = go.AddComponent<SaveMe>();
    // The label starts at 5, and the tick sound below is created with a length of 5 as well if no
    // "TimeTick" clip is found.
    saveMe.timerText.Reset(&Label("Timer", t, "5"));
    saveMe.timeIndicator.Reset(&Add<Engine::Image>("TimeIndicator", t));
    saveMe.gemText.Reset(&Label("Price", t));
    saveMe.totalGemText.Reset(&Label("TotalGems", t));
    saveMe.timeTick.Reset(Clip("TimeTick", 5.0f));
    Bound<SaveMe>("UseGems", t, saveMe, [](SaveMe& screen) { screen.UseGems(); });
    auto& watchAd = Bound<SaveMe>("WatchAd", t, saveMe, [](SaveMe& screen) { screen.WatchAd(); });
    // The screen receives the button's transform here, not the button component, unlike the pause
    // menu's defaultButton.
    saveMe.adButton.Reset(&watchAd.transform());
}

void AddPauseMenu(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("PauseMenu", container);
    Engine::Transform& t = go.transform();
    auto& pause = go.AddComponent<PauseMenu>();
    Engine::Transform& panel = Child("MileStonePanel", t).transform();
    pause.mileStonePanel.Reset(&panel.gameObject());
    pause.missionText.Reset(&Label("Mission", panel));
    pause.missionProgress.Reset(&Add<Engine::Image>("Progress", panel));
    auto& resume = Bound<PauseMenu>("Resume", t, pause, [](PauseMenu& screen) { screen.Resume(); });
    // Resume is kept as a button, whereas Exit below is kept as its game object, which is what is
    // needed to show or hide it.
    pause.defaultButton.Reset(&resume);
    auto& exit = Bound<PauseMenu>("Exit", t, pause, [](PauseMenu& screen) { screen.Exit(); });
    pause.endButtonObject.Reset(&exit.gameObject());
}

// The panels, labels, flying coin icons and buttons the two result screens share.
template <typename T>
void AddResultParts(T& screen, Engine::Transform& t, std::function<void(T&)> next, std::function<void(T&)> map)
{
    // T has to offer every field and the DoubleReward method used below. A screen that lacks one
    // fails to compile where the template is used for it, so a new shared part must be added to
    // both LevelComplete and LevelFailed.
    Engine::Transform& main = Child("MainPanel", t).transform();
    screen.mainPanel.Reset(&main.gameObject());
    screen._scoreText.Reset(&Label("Score", main));
    screen._gemsText.Reset(&Label("Gems", main));
    screen._coinsText.Reset(&Label("Coins", main));
    screen.inventory.Reset(&Child("Inventory", main));
    screen.bonus.Reset(&Child("Bonus", main));
    screen.sparkleVfx.Reset(&Child("Sparkle", t));
    screen.highscoreText.Reset(&Label("Highscore", main, "AWESOME!"));
    auto& label = Add<Engine::RectTransform>("CoinLabel", main);
    label.transform().SetPosition({0.0f, 300.0f, 0.0f});
    screen.coinLabelImage.Reset(&label);
    Engine::Transform& group = Child("CoinsGroup", t).transform();
    screen.coinsGroup.Reset(&group.gameObject());
    for (int i = 0; i < CoinIcons; ++i) {
        Engine::Transform& coin = Child("Coin" + std::to_string(i), group).transform();
        // Spreads the icons 40 apart around the group's centre: index 0 lands at -80, index 2 at 0
        // and index 4 at 80.
        coin.SetPosition({static_cast<float>(i) * 40.0f - 80.0f, 0.0f, 0.0f});
        coin.SetEulerAngles({0.0f, 0.0f, 30.0f});
    }
    screen.scoreSfx.Reset(Clip("ScoreSfx", 0.4f));
    screen.coinsSfx.Reset(Clip("CoinsSfx", 0.3f));
    screen.updateInterval = 0.02f;
    auto& bonus = Bound<T>("DoubleReward", main, screen, [](T& result) { result.DoubleReward(); });
    // bonusButton and bonusBtn refer to the same button, once as the component and once as its
    // game object.
    screen.bonusButton.Reset(&bonus);
    screen.bonusBtn.Reset(&bonus.gameObject());
    // Both handlers were taken by value and are moved into their buttons here, so neither
    // parameter may be used after its move.
    screen.mapBtn.Reset(&Bound<T>("Map", main, screen, std::move(map)));
    screen.nextBtn.Reset(&Bound<T>("Next", main, screen, std::move(next)));
    // Copies the reference set on the line above, so it has to stay after it.
    screen.defaultButton = screen.nextBtn;
}

void AddLevelComplete(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("LevelComplete", container);
    Engine::Transform& t = go.transform();
    auto& complete = go.AddComponent<LevelComplete>();
    // The first handler is for "Next" and the second for "Map". Both have the same type, so
    // swapping them would still compile and would exchange what the two buttons do.
    AddResultParts<LevelComplete>(
        complete, t, [](LevelComplete& screen) { screen.NextLevel(); },
        [](LevelComplete& screen) { screen.LevelSelect(); });

    Engine::GameObject& prompt = Child("RateUs", t);
    auto& rateUs = prompt.AddComponent<RateUs>();
    for (int i = 0; i < Stars; ++i) {
        Engine::Transform& slot = Child("Slot" + std::to_string(i), prompt.transform()).transform();
        // The index is captured by value, so the button in "Slot3" passes 3 however long after the
        // loop it is pressed. A reference would point to a loop variable that no longer exists.
        Bound<RateUs>("Touch", slot, rateUs, [i](RateUs& panel) { panel.OnMouseOverStars(i); });
        // The star is a sibling of the touch button, so it can be hidden without taking the button
        // away. Adding one per pass keeps the star of slot i at position i in the list.
        rateUs.stars.emplace_back(&Child("Star", slot));
    }
    Bound<RateUs>("Rate", prompt.transform(), rateUs, [](RateUs& panel) { panel.OnRateUs(); });
    // The prompt is an extra layer on the result screen, so it starts hidden while the screen
    // keeps a reference through which it can be shown.
    prompt.SetActive(false);
    complete.rateUs.Reset(&rateUs);
}

void AddLevelFailed(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("LevelFailed", container);
    Engine::Transform& t = go.transform();
    auto& failed = go.AddComponent<LevelFailed>();
    // The button named "Next" starts Run on this screen; the shared function fixes the object
    // names and leaves the action to the caller.
    AddResultParts<LevelFailed>(
        failed, t, [](LevelFailed& screen) { screen.Run(); }, [](LevelFailed& screen) { screen.LevelSelect(); });
    // Needs the mapBtn reference that AddResultParts fills, so the shared parts must be built
    // before this line.
    failed.buttonImage.Reset(&failed.mapBtn->gameObject().AddComponent<Engine::Image>());
    // Index 0 is the map picture and index 1 the home picture; code that picks one by index
    // depends on this order.
    failed.replacementImages = {std::make_shared<const Engine::Sprite>("MapButton"),
                                std::make_shared<const Engine::Sprite>("HomeButton")};
}

// Builds its few parts directly instead of using AddResultParts, since it has neither reward
// labels nor Next and Map buttons.
void AddEndlessLevelOver(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("EndlessLevelOver", container);
    Engine::Transform& t = go.transform();
    auto& record = go.AddComponent<EndlessLevelOver>();
    record.highScore.Reset(&Label("HighScore", t));
    Engine::Transform& spot = Child("RunLocation", t).transform();
    // The spot is a child of this screen and its transform is stored, so moving the spot later
    // also changes what the reference reports.
    spot.SetPosition({0.0f, -1.0f, 6.0f});
    record.characterRunLocationTransform.Reset(&spot);
    record.tapText.Reset(&Label("TapText", t, "TAP TO CONTINUE"));
    record.tapButton.Reset(
        &Bound<EndlessLevelOver>("Tap", t, record, [](EndlessLevelOver& screen) { screen.ExitBtn(); }));
}

} // namespace

// No builder here looks up a screen made by another, so a call can be added, removed or moved
// without breaking the wiring of the rest.
void AddRunScreens(Engine::Transform& container)
{
    AddHud(container);
    AddLevelComplete(container);
    AddLevelFailed(container);
    AddPauseMenu(container);
    AddSaveMe(container);
    AddEndlessLevelOver(container);
}

} // namespace Content::Ui
