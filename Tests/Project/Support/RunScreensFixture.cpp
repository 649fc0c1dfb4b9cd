/*
 * Builds a small home scene in code and lets the screen manager start up in it, so that a test
 * begins on the menu with the run screens registered. Levels come first because the level
 * manager's list is filled from them, then the managers, then the canvas, whose activation comes
 * last. Pointers to what was built stay in the fixture's fields, which the tests and the driving
 * helpers share. A runner is not part of the set-up: a test loads one, and only then can it be
 * killed.
 */
#include "Project/Support/RunScreensFixture.h"

#include "Content/Content.h"
#include "Content/Scenes/UiBuilder.h"
#include "Support/ComponentAt.h"

#include <string>

namespace Testing {

void RunScreensFixture::SetUp()
{
    SaveDataFixture::SetUp();
    // Puts time back to normal speed, so a scale left by an earlier test cannot stretch or freeze
    // the frames stepped below.
    Engine::Time::SetTimeScale(1.0f);
    Engine::SceneManager::RegisterScene("Home", [] {});
    for (const char* world : {"Village", "Forest", "Mountain", "Underground", "Palace", "Level1", "Level2", "Level3"}) {
        Engine::SceneManager::RegisterScene(world, [] {});
    }
    // Loaded while the scene is still bare: the managers and the canvas are made afterwards, so
    // this load cannot affect them.
    Engine::SceneManager::LoadScene("Home");
    MakeLevels();
    MakeManagers();
    MakeCanvas();
    // The start-up waits a frame, then checks the connection (waved away) and finds the screens.
    Frames(3);
    // A fatal failure here in the set-up keeps the test body from running, so no test starts from
    // a half-registered set of screens.
    ASSERT_EQ(Current(), menu);
    ASSERT_EQ(BaseScreen::Gameplay(), hud);
    ASSERT_EQ(BaseScreen::SaveMe(), saveMe);
    ASSERT_EQ(BaseScreen::PauseMenu(), pause);
    ASSERT_EQ(BaseScreen::LevelComplete(), complete);
    ASSERT_EQ(BaseScreen::LevelFailed(), failed);
    ASSERT_EQ(BaseScreen::EndlessLevelOver(), record);
    // Drops what the start-up logged, leaving a test only its own messages.
    log.Clear();
}

// The content's runner, set running as a level start does.
Character& RunScreensFixture::LoadRunner()
{
    Content::RegisterRunnerAnimator();
    Content::RegisterToran();
    player->LoadCharacter();
    // Started on the character itself, with no spawn sequence beforehand and without marking the
    // level as playing.
    player->GetCharacter()->StartRunning();
    Frames(2);
    return *player->GetCharacter();
}

// Needs a loaded runner. The collider is passed straight to the player, so its far-off position
// does not matter to the hit.
void RunScreensFixture::KillRunner()
{
    Engine::GameObject& go = Engine::GameObject::Create("Obstacle");
    go.SetTag("Obstacle");
    auto& box = go.AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    go.transform().SetPosition({0.0f, 50.0f, -500.0f});
    ASSERT_TRUE(player->OnObstacleTriggered(box));
}

void RunScreensFixture::MakeLevels()
{
    const char* objectives[] = {"Learn to run", "Score 600", "Score 1200"};
    for (int i = 0; i < 3; ++i) {
        story[i] = &Engine::Resources::AddAsset<Level>("Level" + std::to_string(i + 1));
        story[i]->sceneName = "Level" + std::to_string(i + 1);
        story[i]->missionObjective = objectives[i];
        // Matches the objectives above: index 0 gives 0, 1 gives 600 and 2 gives 1200, while the
        // asset and scene names count from 1.
        story[i]->targetScore = 600 * i;
    }
}

void RunScreensFixture::MakeManagers()
{
    Engine::GameObject& levelObject = Engine::GameObject::Create("LevelManager");
    // Kept inactive until the list is filled, so the manager becomes active with its levels in
    // place.
    levelObject.SetActive(false);
    level = &levelObject.AddComponent<LevelManager>();
    for (Level* l : story) {
        level->levels.emplace_back(l);
    }
    levelObject.SetActive(true);
    input = &Engine::GameObject::Create("InputManager").AddComponent<InputManager>();
    player = &Engine::GameObject::Create("Player").AddComponent<Player>();
    Content::RegisterSounds();
    Content::AddCameraAndAudioManagers();
    audio = AudioManager::Instance();
}

// The menu and the map are bare screens here: these tests only see the run screens go back to them.
void RunScreensFixture::MakeCanvas()
{
    Engine::GameObject& canvas = Engine::GameObject::Create("UI");
    canvas.SetActive(false);
    Engine::Transform& container = Content::Ui::Child("Screens", canvas.transform()).transform();
    menu = &Content::Ui::Screen<::MainMenu>("MainMenu", container);
    map = &Content::Ui::Screen<::LevelSelect>("LevelSelect", container);
    Content::Ui::AddRunScreens(container);
    FindScreens(container);
    dialog = &Content::Ui::AddDialog(canvas.transform());
    screens = &canvas.AddComponent<ScreenManager>();
    screens->_dialogBox.Reset(dialog);
    screens->continueWoInternet = true;
    canvas.SetActive(true);
}

// Runs once per fixture, since the star buttons are appended.
void RunScreensFixture::FindScreens(Engine::Transform& container)
{
    hud = ComponentAt<Gameplay>(container, "Gameplay");
    hudCanvas = ComponentAt<Engine::CanvasGroup>(container, "Gameplay");
    pauseButton = hud->pauseBtn->GetComponent<Engine::Button>();

    saveMe = ComponentAt<SaveMe>(container, "SaveMe");
    useGemsButton = ComponentAt<Engine::Button>(container, "SaveMe/UseGems");
    watchAdButton = saveMe->adButton->GetComponent<Engine::Button>();

    pause = ComponentAt<PauseMenu>(container, "PauseMenu");
    resumeButton = ComponentAt<Engine::Button>(container, "PauseMenu/Resume");
    exitButton = pause->endButtonObject->GetComponent<Engine::Button>();

    complete = ComponentAt<LevelComplete>(container, "LevelComplete");
    rateUs = complete->rateUs.get();
    for (std::size_t i = 0; i < rateUs->stars.size(); ++i) {
        stars.push_back(ComponentAt<Engine::Button>(container, "LevelComplete/RateUs/Slot" + std::to_string(i) + "/Touch"));
    }
    rateButton = ComponentAt<Engine::Button>(container, "LevelComplete/RateUs/Rate");

    failed = ComponentAt<LevelFailed>(container, "LevelFailed");
    // The first replacement image is the story map's and the second the endless one's; at() throws
    // if either is absent.
    storyMapSprite = failed->replacementImages.at(0);
    endlessMapSprite = failed->replacementImages.at(1);

    record = ComponentAt<EndlessLevelOver>(container, "EndlessLevelOver");
}

} // namespace Testing
