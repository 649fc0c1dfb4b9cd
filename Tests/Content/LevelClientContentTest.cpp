/*
 * Plays whole runs of a story level and of the endless village, from the booted home scene to the
 * screens that close a run. SetUp prepares the save and boots, Start picks a mode and index and
 * waits for play to begin, and PlayUntil steps frames towards a condition. The waiting loops are
 * capped and PlayUntil ends silently at its cap, so the tests check the awaited state afterwards.
 * The largest z seen while playing is kept across those calls and shows that the runner is brought
 * back at each ring wrap.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/SaveMe.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace Engine;
using Engine::AddressableAssets::AssetCatalog;

namespace {

// The content's level tracks: rings of six pieces of 20 units.
constexpr float RingLength = 120.0f;
// One piece of slack on top of the ring: the tests require the runner's z to stay below 120 + 20 =
// 140.
constexpr float PieceLength = 20.0f;

// The game's content, booted from "Home" as a device would, played through the level client on the
// content's own tracks ("Level2Track", "VillageTrack"), revive and finish pieces and skies. The
// runner keeps to the centre lane, where the tracks lay their pickups.
class LevelClientContent : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Content::RegisterAll();
        // A missing asset fails here under its own key, and the fatal failure keeps the test body
        // from running, instead of surfacing later as a run that never starts.
        for (const char* key :
             {"Level2Track", "VillageTrack", "SaveMeSegment", "WinSegment", "Level2Sky", "VillageSky"}) {
            ASSERT_TRUE(AssetCatalog::HasKey(key)) << key;
        }
        // Written before the boot, so the home scene already starts from a save with both
        // tutorials behind it.
        PlayerData::SetIsTutorialComplete(true);
        PlayerData::SetIsUiTutorialComplete(true);
        PlayerData::SetUiTotorialState(5);
        World::Boot("Home");
        PastTheConnectionCheck();
    }

    // --- driving -------------------------------------------------------------------------------------

    // The headless engine reaches no outside host: the player waves the "No Internet" dialog away.
    void PastTheConnectionCheck()
    {
        // At most 600 frames, ten seconds at 60 frames a second. The check after the loop tells a
        // dialog that appeared from a loop that ran out.
        for (int i = 0; i < 600 && !DialogSays("No Internet"); ++i) {
            Frame();
        }
        ASSERT_TRUE(DialogSays("No Internet"));
        ASSERT_TRUE(UI::Press("UI/DialogBox/PopUp/Default"));
        Frames(2);
        ASSERT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
    }

    bool DialogSays(const std::string& title) const
    {
        const GameObject* dialog = UI::Find("UI/DialogBox");
        const GameObject* text = UI::Find("UI/DialogBox/PopUp/Title");
        // The title alone is not enough, since a hidden dialog can still hold its last text; both
        // objects may also be absent early in the boot.
        return dialog != nullptr && UI::IsVisible(*dialog) && text != nullptr &&
               text->GetComponent<Text>()->text() == title;
    }

    ScreenManager& Screens() const { return *ScreenManager::Instance(); }
    LevelManager& Run() const { return *LevelManager::Instance(); }
    Player& Runner() const { return *Player::Instance(); }

    void Start(GameMode mode, int index)
    {
        // Mode and index must be set before LoadGame. Each mode has its own index in the save,
        // counted from zero: Level with 1 opens "Level2", and Endless with 0 opens "Village".
        Run().currentMode = mode;
        if (mode == GameMode::Endless) {
            PlayerData::SetCurrentEndLessLevel(index);
        } else {
            PlayerData::SetCurrentLevel(index);
        }
        Run().LoadGame();
        for (int i = 0; i < 900 && !Run().IsLevelPlaying(); ++i) {
            Frame();
        }
        ASSERT_TRUE(Run().IsLevelPlaying());
        // The switch to the HUD ends once the main menu's exit has taken its frame.
        for (int i = 0; i < 60 && Screens().IsSwitching(); ++i) {
            Frame();
        }
    }

    // Steps until `done` holds or `seconds` have passed, recording the runner's largest z.
    void PlayUntil(const std::function<bool()>& done, double seconds)
    {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // 90.0 seconds become 5400 frames, and a fraction of a frame is dropped.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
            maxZ = std::max(maxZ, Runner().Position().z);
        }
    }

    // Accumulates over all PlayUntil calls of one test and is never reset; frames stepped directly
    // or by Start do not count.
    float maxZ = 0.0f;
};

TEST_F(LevelClientContent, TheStoryLevelIsPlayedFromItsMissionThroughTheFinishToLevelComplete)
{
    int completions = 0;
    LevelManager::OnLevelComplete.Subscribe([&completions] { ++completions; });
    // Read before the run, so that the coins paid in at the end can be checked as a difference.
    const int coinsBefore = PlayerData::Inventory().coins;

    Start(GameMode::Level, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level2");
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::Gameplay());
    EXPECT_FALSE(Screens().LoadingScreen()->gameObject().activeSelf());

    // Score 600 and 30 coins: about a minute of running over the coin rows.
    PlayUntil([this] { return Run().IsWinSegment(); }, 90.0);
    ASSERT_TRUE(Run().IsWinSegment());
    EXPECT_GE(Runner().Inventory().coins, 30);
    EXPECT_GE(Runner().Inventory().score, 600);
    // Progress is saved as soon as the finish piece is reached: the current level has moved from 1
    // to 2 before the wait for the completion event below.
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_EQ(PlayerData::CompletedLevel(), 1);
    EXPECT_LT(maxZ, RingLength + PieceLength);

    PlayUntil([&completions] { return completions > 0; }, 20.0);
    // The wait ends in the first frame with a completion, so a second event within that same frame
    // would show up here as 2.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Runner().IsDead()) << "completed by the finish sequence, not by a death in the finish";
    PlayUntil([this] { return Screens().CurrentScreen() == BaseScreen::LevelComplete(); }, 2.0);
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::LevelComplete());
    EXPECT_FALSE(Run().IsLevelPlaying());
    // The runner's inventory still holds the run's coins after the end, and exactly that amount
    // has been added to the saved total.
    EXPECT_EQ(PlayerData::Inventory().coins, coinsBefore + Runner().Inventory().coins);
}

TEST_F(LevelClientContent, TheVillageRunsThroughSeveralWrapsToADeathAndItsRecord)
{
    int wraps = 0;
    Start(GameMode::Endless, 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Village");
    // Subscribed after Start, so the count begins with a run that is already playing.
    Runner().OnResetOrigin.Subscribe([&wraps] { ++wraps; });

    PlayUntil([&wraps] { return wraps >= 3; }, 60.0);
    ASSERT_GE(wraps, 3);
    EXPECT_LT(maxZ, RingLength + PieceLength);
    EXPECT_FALSE(Runner().IsDead());

    // Right after a wrap, a barrier across the centre lane ahead of the runner.
    PlayUntil([this] { return Runner().Position().z > 2.0f; }, 1.0);
    GameObject& barrier = GameObject::Create("Barrier");
    barrier.SetTag("Obstacle");
    // The runner is just past z = 2, which puts the barrier near 17, well inside the 120-unit
    // ring, so the runner meets it before the next wrap.
    barrier.transform().SetPosition({0.0f, 0.0f, Runner().Position().z + 15.0f});
    auto& box = barrier.AddComponent<BoxCollider>();
    box.SetCenter({0.0f, 1.0f, 0.0f});
    // Centred on x = 0 and y = 1, the box spans x from -0.6 to 0.6 and y from 0 to 2: it blocks
    // the centre lane from the ground up.
    box.SetSize({1.2f, 2.0f, 0.5f});
    barrier.AddComponent<StaticObstacle>();
    PlayUntil([this] { return Runner().IsDead(); }, 5.0);
    ASSERT_TRUE(Runner().IsDead());

    PlayUntil([this] { return Screens().CurrentScreen() == BaseScreen::SaveMe(); }, 3.0);
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::SaveMe());
    // Taken after the death, with the revive screen up, so it is the score that the records below
    // must match.
    const int score = Runner().Inventory().score;
    // Nothing is pressed on the revive screen; it has to give way to the game-over screen by
    // itself within 8 seconds.
    PlayUntil([this] { return Screens().CurrentScreen() == BaseScreen::EndlessLevelOver(); }, 8.0);
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::EndlessLevelOver());
    EXPECT_GT(score, 0);
    EXPECT_EQ(PlayerData::VillageHighScore(), score);
    EXPECT_EQ(PlayerData::HighScore(), score);
    EXPECT_LT(maxZ, RingLength + PieceLength);
}

} // namespace
