/*
 * Boots the home scene and checks what lives from there on: the single GameManager with its memory
 * log lines, the connectivity log, and the debug tools that switch music, load levels and reset
 * runs. Most checks read the captured log, which a test clears when it must prove that a line
 * comes once or no longer comes. The debug tools are reached through the DebugManager of the
 * booted scene, so BootHome has to come first. Calls that load a scene or destroy an object are
 * followed by frames before their result is read.
 */
#include "Content/Support/ContentPlayFixture.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/GameManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Debug/DebugManager.h"
#include "Project/Scripts/Debug/InterCheck.h"
#include "Project/Scripts/Debug/TestAudio.h"

#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using QVR::Core::Utils::InternetConnectivity;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Bootstrap : public Testing::ContentPlayFixture {
protected:
    std::vector<std::string> Messages() const { return log.Messages(); }

    // Dereferences the search result, so a DebugManager must be in the world when this is called.
    static DebugManager& Debug() { return *Engine::World::FindObjectOfType<DebugManager>(); }

    // Frames until a level's run is under way.
    void PlayUntilRunning()
    {
        // Loading a level takes many frames, so the run is polled for and then asserted, to stop a
        // caller from checking a level that never started.
        PlayUntil([] { return LevelManager::Instance()->IsLevelPlaying(); }, 15.0);
        ASSERT_TRUE(LevelManager::Instance()->IsLevelPlaying());
    }
};

TEST_F(Bootstrap, TheGameManagerStaysOneAcrossHomeLoadsWithItsToolsSwitchedOnAndLogsMemory)
{
    // Set before the boot, because the total is logged while the home scene starts.
    Engine::SystemInfo::SetGraphicsMemorySize(2048);
    BootHome();
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_THAT(Messages(), Contains("<<MAYDAY>> Total Memory : 2048"));
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Engine::GameObject::Find("DebugManager")->activeInHierarchy());
    EXPECT_TRUE(Engine::GameObject::Find("InterCheck")->activeInHierarchy());

    Engine::Application::lowMemory.Invoke();
    Engine::Application::memoryUsageChanged.Invoke(Engine::ApplicationMemoryUsage::High);
    EXPECT_THAT(Messages(), Contains("<<MAYDAY>> Low Memory Detected!"));
    EXPECT_THAT(Messages(), Contains("<<MAYDAY>> Memory Usage Changed: High"));

    // The home scene again: its copy goes with its children, and the memory lines stay single.
    Engine::SceneManager::LoadScene("Home");
    Frames(2);
    // The same pointer as before the load: the first manager survives and the newly loaded copy is
    // the one that goes.
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(Engine::World::FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(Engine::World::FindObjectsOfType<DebugManager>(true).size(), 1u);
    EXPECT_EQ(Engine::World::FindObjectsOfType<InterCheck>(true).size(), 1u);
    // From an empty log, ElementsAre accepts exactly one line. A copy that had stayed subscribed
    // would log the same text twice, which Contains would not notice.
    log.Clear();
    Engine::Application::lowMemory.Invoke();
    EXPECT_THAT(Messages(), ElementsAre("<<MAYDAY>> Low Memory Detected!"));
}

TEST_F(Bootstrap, TheConnectivityCheckLogsAtStartAndAtEachChangeUntilItGoes)
{
    BootHome();
    EXPECT_THAT(Messages(), Contains("Inter : False"));
    // The check started at False, so both calls are real changes. Ending on false also makes the
    // later switch to true a change again, so silence then can only mean that nobody listens.
    InternetConnectivity::SetIsConnected(true);
    InternetConnectivity::SetIsConnected(false);
    EXPECT_THAT(Messages(), Contains("Internet True"));
    EXPECT_THAT(Messages(), Contains("Internet False"));

    Engine::Object::Destroy(Engine::World::FindObjectOfType<InterCheck>());
    // Destruction is completed by the frame, so the log is cleared and the next change made only
    // after it.
    Frame();
    log.Clear();
    InternetConnectivity::SetIsConnected(true);
    EXPECT_THAT(Messages(), Not(Contains("Internet True")));
}

TEST_F(Bootstrap, ToggleMusicCyclesFromTheSecondClipAndBackToTheFirst)
{
    BootHome();
    DebugManager& tools = Debug();
    ASSERT_EQ(tools.gameMusic.size(), 3u);
    std::vector<std::string> played;
    // Four toggles over three clips go through the indices 1, 2, 0, 1, which shows both the start
    // at the second clip and the wrap to the first.
    for (int i = 0; i < 4; ++i) {
        tools.ToggleMusic();
        played.push_back(AudioManager::Instance()->musicSource->clip()->name());
    }
    EXPECT_THAT(played, ElementsAre("GameplayMusic", "BossLevelMusic", "MenuMusic", "GameplayMusic"));
    EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 1.0f);

    // An empty list has no clip to pick; the tool must warn and return.
    tools.gameMusic.clear();
    tools.ToggleMusic();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "DebugManager: no music to toggle"));
}

TEST_F(Bootstrap, LoadSelectedLevelChecksItsBoundsAndPlaysTheLevelFromAResetRun)
{
    ReturningPlayer();
    BootHome();
    const int count = static_cast<int>(LevelManager::Instance()->levels.size());
    // The nearest invalid index on each side. With 17 levels these are -1 and 17, and the warning
    // names levels 0 to 16.
    for (const int level : {-1, count}) {
        Debug().LoadSelectedLevel(level);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "DebugManager: there is no level " + std::to_string(level) +
                                                               " (the story has levels 0 to " +
                                                               std::to_string(count - 1) + ")"));
    }
    // A load started by mistake would need some frames to replace the active scene, so the name is
    // checked after them.
    Frames(10);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Home");

    // Stands for a paused game. The tool has to restore the scale to 1, or the level would load
    // into frozen time.
    Engine::Time::SetTimeScale(0.0f);
    Debug().LoadSelectedLevel(2);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    PlayUntilRunning();
    // Level indices start at 0 and scene names at 1, so index 2 is "Level3".
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Level3");
}

TEST_F(Bootstrap, ResetGameUnloadsTheRunnerOnceAndRestartPlaysTheLevelAgain)
{
    ReturningPlayer();
    BootHome();
    StartRun(GameMode::Level, 1);
    Player& player = *Player::Instance();
    ASSERT_NE(player.GetCharacter(), nullptr);
    int cleanups = 0;
    // Subscribed after the run has started, so only cleanups caused by the reset are counted.
    LevelManager::OnLevelCleanup.Subscribe([&cleanups] { ++cleanups; });

    Engine::Time::SetTimeScale(0.0f);
    Debug().ResetGame();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(player.GetCharacter(), nullptr);
    EXPECT_EQ(cleanups, 1);
    // The player lets go of its character at once, but the object itself leaves the world with the
    // frame.
    Frame();
    EXPECT_EQ(Engine::World::FindObjectsOfType<Character>(true).size(), 0u) << "the runner is gone, once";

    Debug().RestartGame();
    PlayUntil([&player] { return player.GetCharacter() != nullptr; }, 15.0);
    // RestartGame is given no level: it plays index 1 again, the level that was reset.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Level2");
    EXPECT_NE(player.GetCharacter(), nullptr);
    EXPECT_EQ(Engine::World::FindObjectsOfType<Character>(true).size(), 1u);
}

TEST_F(Bootstrap, TestAudioPlaysThreeRoundsOfTwoBurstsThenPutsTheTracksBack)
{
    BootHome();
    auto& track = Engine::Resources::AddAsset<AudioTrack>("TestTrack");
    track.clips.emplace_back(&Engine::AudioClip::Create("TestBeep", 0.1f));
    Engine::GameObject& go = Engine::GameObject::Create("TestAudio");
    // Kept inactive while the source and the track are attached, so TestAudio does not start
    // without its track. The play log is cleared just before the object is switched on.
    go.SetActive(false);
    go.AddComponent<Engine::AudioSource>();
    go.AddComponent<TestAudio>().testTrack.Reset(&track);
    Engine::AudioPlayLog::Clear();
    go.SetActive(true);
    // Counts only the test clip, so music playing in the home scene does not matter.
    const auto beeps = [] {
        int count = 0;
        for (const std::string& clip : Engine::AudioPlayLog::Clips()) {
            count += clip == "TestBeep" ? 1 : 0;
        }
        return count;
    };
    // The sixth play falls at about 1.0 s. The next checks, at 3.1 s and 4.4 s in total, lie
    // before the second burst and after its end.
    Seconds(1.1);
    EXPECT_EQ(beeps(), 6) << "a burst: six plays 0.2 s apart";
    Seconds(2.0);
    EXPECT_EQ(beeps(), 6) << "then 2 s of quiet";
    Seconds(1.3);
    EXPECT_EQ(beeps(), 12);
    // Three rounds of two bursts of six plays make 36. The long wait would also reveal a fourth
    // round.
    Seconds(60.0);
    EXPECT_EQ(beeps(), 36);
    EXPECT_EQ(track.Id(), -1) << "the track players were reset";
}

} // namespace
