/*
 * Puts the content's map, story and overlay screens into the base fixture's build and starts the
 * run managers next to them. The base SetUp calls the two overrides, so the levels and the map
 * exist before MakeRunManagers hands the same levels to the level manager. Only then does the
 * start-up run, and SetUp waits for its screen switch to end before a test begins.
 */
#include "Project/Support/StoryScreensFixture.h"

#include "Content/Content.h"
#include "Content/Scenes/UiBuilder.h"
#include "Support/ComponentAt.h"

#include <string>

namespace Testing {

void StoryScreensFixture::SetUp()
{
    ScreensFixture::SetUp();
    Engine::Time::SetTimeScale(1.0f);
    Engine::SceneManager::RegisterScene("Home", [] {});
    // These names match the sceneName values given in MakeLevels; the empty functions let a level
    // be loaded without building anything.
    for (const char* scene : {"Level1", "Level2", "Level3", "Level4"}) {
        Engine::SceneManager::RegisterScene(scene, [] {});
    }
    MakeRunManagers();
    StartOnline();
    // StartOnline runs a fixed four frames, which may end in the middle of a switch. Settle goes
    // on until the switch is over, or gives up silently after 600 frames.
    Settle();
    // Drops the start-up's messages, so a test finds only what it caused itself.
    log.Clear();
}

// The map counts the story levels as it is built.
void StoryScreensFixture::MakeLevels()
{
    // A second Build would otherwise append four more pointers to the old ones.
    levels.clear();
    for (int i = 1; i <= 4; ++i) {
        Level& level = Engine::Resources::AddAsset<Level>("Level" + std::to_string(i));
        level.sceneName = "Level" + std::to_string(i);
        level.characterUnlocksAt = 5;
        level.characterObjective = "Defeat Vorgath to free Koko";
        level.bossSprite = std::make_shared<const Engine::Sprite>("Vorgath");
        levels.push_back(&level);
    }
}

void StoryScreensFixture::MakeRunManagers()
{
    Engine::GameObject& go = Engine::GameObject::Create("LevelManager");
    // Inactive until the list is filled, so the manager wakes with all four levels in place.
    go.SetActive(false);
    run = &go.AddComponent<LevelManager>();
    for (Level* level : levels) {
        run->levels.emplace_back(level);
    }
    go.SetActive(true);

    Content::RegisterSounds();
    Content::AddCameraAndAudioManagers();
    // The instance is there to fetch only once the managers have been added.
    audio = AudioManager::Instance();

    Engine::GameObject& assetObject = Engine::GameObject::Create("AssetManager");
    assets = &assetObject.AddComponent<AssetManager>();
}

void StoryScreensFixture::AddStoryAndMapScreens()
{
    // The levels come before the map, which would otherwise count none.
    MakeLevels();
    Content::Ui::AddStoryAndMapScreens(*container);
    levelSelect = ComponentAt<LevelSelect>(*container, "LevelSelect");
    storySequence = ComponentAt<StorySequence>(*container, "StorySequence");

    Engine::Transform& map = levelSelect->transform();
    scroll = ComponentAt<Engine::ScrollRect>(map, "Levels");
    mapButtons.clear();
    // mapButtons keeps the number order, with Level1 at index 0, while the siblings end up
    // reversed: moving 1, 2 and 3 to the front in turn leaves Level3, Level2, Level1.
    for (int n = 1; n <= MapButtons; ++n) {
        LevelButton* button = ComponentAt<LevelButton>(map, "Levels/Level" + std::to_string(n));
        // Top first among its siblings: the map orders its buttons by height, not by creation.
        button->transform().SetAsFirstSibling();
        mapButtons.push_back(button);
    }
    progressBar = ComponentAt<Engine::Image>(map, "Progress/Bar");
    progressText = ComponentAt<Engine::Text>(map, "Progress/ProgressText");
    taskText = ComponentAt<Engine::Text>(map, "TaskPanel/ProgressTaskText");
    bossImage = ComponentAt<Engine::Image>(map, "BossImage");
}

void StoryScreensFixture::AddStoryAndMapPanels()
{
    Content::Ui::AddStoryAndMapPanels(*container);
    transition = ComponentAt<Transition>(*container, "Transition");

    uiTutorial = ComponentAt<UiTutorial>(*container, "UiTutorial");
    // The paths below start at the tutorial's own transform, not at the container.
    Engine::Transform& overlay = uiTutorial->transform();
    instruction = ObjectAt(overlay, "Instruction");
    dialogText = ComponentAt<Engine::Text>(overlay, "Instruction/DialogText");
    runLocation = ComponentAt<Engine::Button>(overlay, "RunLocation");
    mapLocation = ComponentAt<Engine::Button>(overlay, "MapLocation");
    level1Holder = ObjectAt(overlay, "Level1Holder");
    level1Marker = ComponentAt<LevelButton>(overlay, "Level1Holder/Level1Location");
    progressHighlight = ObjectAt(overlay, "Progress");
    // The found object is dereferenced at once, so "PowerUp" must exist in the overlay; the same
    // holds for "ShowcaseAnchor" below.
    powerUp = &Engine::RectTransform::Of(*ObjectAt(overlay, "PowerUp"));
    doubleTap = ObjectAt(overlay, "DoubleTapInstruction");
    weapon = ObjectAt(overlay, "Weapon");
    backing = ObjectAt(overlay, "Panel");
    overlayAnimator = uiTutorial->GetComponent<Engine::Animator>();

    characterRelease = ComponentAt<CharacterRelease>(*container, "CharacterRelease");
    releaseText = ComponentAt<Engine::Text>(characterRelease->transform(), "ReleaseText");
    anchor = &Engine::RectTransform::Of(*ObjectAt(characterRelease->transform(), "ShowcaseAnchor"));
    // Off the origin, so a test sees the showcase stand where the anchor is.
    anchor->transform().SetPosition({2.0f, 3.0f, 4.0f});
}

} // namespace Testing
