/*
 * Sets up a whole game in which a level can be loaded and played from the main menu.
 * RegisterContent makes tracks, levels, scenes and pooled objects known by name, MakeManagers
 * hands the levels to a LevelManager and creates the player, camera, audio and pools, and
 * MakeCanvas builds the screens. Play then saves the wanted level, calls LoadGame and steps frames
 * until the run is on. Loading a level scene calls MakeLevelScene, which builds a new LevelClient
 * and points client at it.
 */
#include "Project/Support/LevelClientFixture.h"

#include <string>
#include <utility>

namespace Testing {

// The order matters: RegisterContent fills story and worlds, which MakeManagers copies into the
// LevelManager, and the templates and scenes have to be registered before anything loads them by
// name.
void LevelClientFixture::SetUp()
{
    SaveDataFixture::SetUp();
    Time::SetTimeScale(1.0f);
    RegisterContent();
    MakeManagers();
    MakeCanvas();
    // Gives the screens a few frames to settle; the main menu must be current before a test
    // begins.
    Frames(3);
    ASSERT_EQ(screens->CurrentScreen(), BaseScreen::MainMenu());
    PlayerData::SetIsTutorialComplete(true);
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::over));
}

// z is the centre of the piece, with Start and End half a PieceLength to either side. Both exist
// before TrackSegment is added, so the component can find them from its first moment.
GameObject& LevelClientFixture::Piece(Transform* parent, float z, const std::string& name)
{
    GameObject& piece = GameObject::Create(name, parent);
    piece.transform().SetPosition({0.0f, 0.0f, z});
    GameObject::Create("Start", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, -PieceLength / 2});
    GameObject::Create("End", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, PieceLength / 2});
    piece.AddComponent<TrackSegment>();
    return piece;
}

void LevelClientFixture::RegisterTrack(const std::string& name, int pieces)
{
    // The template runs later, after this call has returned, so name and pieces are captured by
    // value.
    Resources::RegisterTemplate(name, [name, pieces]() -> GameObject& {
        GameObject& root = GameObject::Create(name);
        for (int i = 0; i < pieces; ++i) {
            // Piece i is centred at PieceLength * (i + 0.5): piece 0 reaches from 0 to PieceLength
            // and piece 1 starts there, so each End meets the next Start without a gap.
            Piece(&root.transform(), PieceLength / 2 + PieceLength * static_cast<float>(i),
                  name + " " + std::to_string(i));
        }
        root.AddComponent<Track>();
        return root;
    });
    // The asset name and the template name are the same, so an AssetReference to this name leads
    // to the template registered above.
    AssetCatalog::RegisterTemplate(name, name);
}

void LevelClientFixture::RegisterPiece(const std::string& name)
{
    Resources::RegisterTemplate(name, [name]() -> GameObject& { return Piece(nullptr, 0.0f, name); });
    AssetCatalog::RegisterTemplate(name, name);
}

Level& LevelClientFixture::AddLevel(const std::string& name, const std::string& scene)
{
    Level& level = Resources::AddAsset<Level>(name);
    level.sceneName = scene;
    // Every level starts out with the same track; the boss level gets its second track and its
    // boss in RegisterContent.
    level.levelAsset = AddressableAssets::AssetReference("LevelTrack");
    return level;
}

void LevelClientFixture::RegisterContent()
{
    RegisterTrack("LevelTrack", 6);
    RegisterTrack("BossTrack", 5);
    RegisterPiece("SaveMePiece");
    RegisterPiece("WinPiece");
    AssetCatalog::RegisterMaterial("Sky", Material("Sky"));
    Resources::RegisterTemplate("Zhurik", []() -> GameObject& {
        GameObject& boss = GameObject::Create("Zhurik");
        boss.AddComponent<BoxCollider>();
        boss.AddComponent<BossEnemy>().health = 100.0f;
        return boss;
    });
    AssetCatalog::RegisterTemplate("Zhurik", "Zhurik");
    Resources::RegisterTemplate("EpicCharge", []() -> GameObject& {
        GameObject& go = GameObject::Create("EpicCharge");
        // The pooled templates are built switched off, so a new copy does nothing until it is
        // activated.
        go.SetActive(false);
        GameObject::Create("Visual", &go.transform());
        go.AddComponent<PooledSpecial>();
        return go;
    });
    Resources::RegisterTemplate("SmokeTransition", []() -> GameObject& {
        GameObject& go = GameObject::Create("SmokeTransition");
        go.SetActive(false);
        return go;
    });

    // LastLevel is an index and is included, so there are LastLevel + 1 levels. Names count from
    // 1: story[0] is Level1, and it gets no score or coin target here.
    for (int i = 0; i <= LastLevel; ++i) {
        Level& level = AddLevel("Level" + std::to_string(i + 1), "Story");
        if (i > 0) {
            level.targetScore = 100;
            level.targetCoins = 10;
        }
        story.push_back(&level);
    }
    // BossLevel indexes story, so it must not exceed LastLevel.
    Level& boss = *story[BossLevel];
    boss.enableBossLevel = true;
    boss.bossLevelAsset = AddressableAssets::AssetReference("BossTrack");
    boss.bossPrefabAsset = AddressableAssets::AssetReference("Zhurik");
    boss.unlockSequence = true;
    boss.storySequence = StorySequence::Story::PipRelease;
    for (const char* world : {"Village", "Forest", "Lab"}) {
        worlds.push_back(&AddLevel(world, world));
    }
    for (const char* scene : {"Story", "Village", "Forest", "Lab"}) {
        // The callback holds this fixture and runs at each load of the scene, so no such scene may
        // load after the fixture is gone. Home builds nothing and leaves client as it was.
        SceneManager::RegisterScene(scene, [this] { MakeLevelScene(); });
    }
    SceneManager::RegisterScene("Home", [] {});

    Content::RegisterRunnerAnimator();
    Content::RegisterToran();
}

void LevelClientFixture::MakeLevelScene()
{
    GameObject& root = GameObject::Create("Level");
    // Off until the three asset references are set, so that LevelClient doesn't wake with empty
    // ones. The managers below are built the same way.
    root.SetActive(false);
    GameObject::Create("Environment", &root.transform());
    client = &root.AddComponent<LevelClient>();
    client->saveMeSegmentAsset = AddressableAssets::AssetReference("SaveMePiece");
    client->winSegmentAsset = AddressableAssets::AssetReference("WinPiece");
    client->skyboxAsset = AddressableAssets::AssetReference("Sky");
    root.SetActive(true);
}

void LevelClientFixture::MakeManagers()
{
    GameObject& levelObject = GameObject::Create("LevelManager");
    levelObject.SetActive(false);
    level = &levelObject.AddComponent<LevelManager>();
    for (Level* l : story) {
        level->levels.emplace_back(l);
    }
    for (Level* l : worlds) {
        level->endless.emplace_back(l);
    }
    levelObject.SetActive(true);
    GameObject::Create("InputManager").AddComponent<InputManager>();
    followTarget = &GameObject::Create("FollowTarget");
    followTarget->transform().SetPosition({0.0f, 2.0f, -4.0f});
    // Loading a level scene would destroy an ordinary object, but the player goes on using this
    // one; the pools are kept for the same reason.
    Object::DontDestroyOnLoad(followTarget);
    GameObject& playerObject = GameObject::Create("Player");
    playerObject.SetActive(false);
    player = &playerObject.AddComponent<Player>();
    player->followTarget.Reset(followTarget);
    playerObject.SetActive(true);
    Content::RegisterSounds();
    Content::AddCameraAndAudioManagers();
    audio = AudioManager::Instance();
    camera = CameraManager::Instance();
    GameObject& poolObject = GameObject::Create("Spawnner");
    pools = &poolObject.AddComponent<Spawnner>();
    // Each entry names a template from RegisterContent, so the two names must stay the same.
    pools->vfxPrefabData.push_back({"SmokeTransition", {"SmokeTransition"}});
    pools->vfxPrefabData.push_back({"EpicCharge", {"EpicCharge"}});
    Object::DontDestroyOnLoad(&poolObject);
}

void LevelClientFixture::MakeCanvas()
{
    GameObject& canvas = GameObject::Create("UI");
    // The canvas stays off until the ScreenManager is added, after all the screens, so it wakes
    // with the full set of children in place.
    canvas.SetActive(false);
    Transform& container = GameObject::Create("Screens", &canvas.transform()).transform();
    ScreenObject<QuietScreen<MainMenu>>("MainMenu", container);
    // Built by hand, unlike the other screens, because the HUD's fields need child objects that
    // are wired up here.
    GameObject& hudObject = GameObject::Create("Gameplay", &container);
    hudObject.SetActive(false);
    hudObject.AddComponent<CanvasGroup>();
    hud = &hudObject.AddComponent<QuietScreen<Gameplay>>();
    hud->milestoneAchieved.Reset(&GameObject::Create("MilestoneAchieved", &hudObject.transform()));
    hud->milestoneAchieved->SetActive(false);
    hud->powerUpBar.Reset(&GameObject::Create("PowerUpBar", &hudObject.transform()));
    hud->speedEffect.Reset(&GameObject::Create("SpeedEffect", &hudObject.transform()));
    ScreenObject<QuietScreen<SaveMe>>("SaveMe", container);
    ScreenObject<QuietScreen<LevelComplete>>("LevelComplete", container);
    ScreenObject<QuietScreen<LevelFailed>>("LevelFailed", container);
    ScreenObject<QuietScreen<EndlessLevelOver>>("EndlessLevelOver", container);
    ScreenObject<QuietScreen<StorySequence>>("StorySequence", container);
    ScreenObject<UiTutorial>("UiTutorial", container);
    GameObject& overlay = GameObject::Create("LoadingScreen", &canvas.transform());
    overlay.AddComponent<LoadingScreen>();
    overlay.SetActive(false);
    screens = &canvas.AddComponent<ScreenManager>();
    screens->continueWoInternet = true;
    canvas.SetActive(true);
}

void LevelClientFixture::Play(GameMode mode, int index)
{
    // Mode and saved index are both set before LoadGame. Endless has its own saved index, so
    // playing a world leaves the story level as it was.
    level->currentMode = mode;
    if (mode == GameMode::Endless) {
        PlayerData::SetCurrentEndLessLevel(index);
    } else {
        PlayerData::SetCurrentLevel(index);
    }
    level->LoadGame();
    UntilPlaying();
}

void LevelClientFixture::UntilPlaying()
{
    // The runner can still be null while a level loads, so it is checked before use. Waiting for
    // the screen switch as well keeps a test from starting halfway through it.
    const auto running = [this] {
        const Character* runner = player->GetCharacter();
        return level->IsLevelPlaying() && !screens->IsSwitching() && runner != nullptr && runner->IsRunning();
    };
    // The limit of 600 frames turns a load that never finishes into a failure instead of a hang.
    // The ASSERT below leaves only this function, so the calling test runs on after it.
    for (int i = 0; i < 600 && !running(); ++i) {
        Frame();
    }
    ASSERT_TRUE(level->IsLevelPlaying());
}

} // namespace Testing
