#include "Content/Content.h"

#include "Content/Support/ContentPlayFixture.h"

#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ThemePortal.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Enemy/Enemy.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace Engine;

namespace {

// `index` selects the world in the save, and `scene` is both the expected scene name and the stem
// of its asset names: "Forest" gives "ForestSky", "ForestTrack" and "Forest_".
struct World_ {
    int index;
    const char* scene;
};

void PrintTo(const World_& w, std::ostream* os) { *os << w.scene; }

// Each endless world booted from "Home" and run on its own track by a runner that keeps to the
// centre lane, through several ring wraps.
class EndlessWorldsContent : public Testing::ContentPlayFixture, public testing::WithParamInterface<World_> {
protected:
    void SetUp() override
    {
        ContentPlayFixture::SetUp();
        // The save is written before the boot, so whatever the boot reads from it is already in
        // place.
        ReturningPlayer();
        PlayerData::SetCurrentLevel(1);
        BootHome();
    }
};

TEST_P(EndlessWorldsContent, TheWorldLoadsItsTrackAndSkyAndRunsThroughRingWraps)
{
    LevelManager& run = *LevelManager::Instance();
    run.currentMode = GameMode::Endless;
    PlayerData::SetCurrentEndLessLevel(GetParam().index);
    run.LoadGame();
    for (int i = 0; i < 900 && !run.IsLevelPlaying(); ++i) {
        Frame();
    }
    ASSERT_TRUE(run.IsLevelPlaying());
    // The boot's own lines (an offline host, no native bridge) are not the world's.
    log.Clear();
    const std::string scene = GetParam().scene;
    EXPECT_EQ(SceneManager::GetActiveScene().name(), scene);
    ASSERT_TRUE(RenderSettings::skybox().has_value());
    EXPECT_EQ(RenderSettings::skybox()->name(), scene + "Sky");

    const Track* track = World::FindObjectOfType<Track>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->gameObject().name().rfind(scene + "Track", 0), 0u);
    ASSERT_GT(track->Segments().size(), 4u) << "a ring that recycles";
    EXPECT_EQ(track->gameObject().GetComponentsInChildren<ThemePortal>(true).size(), 1u);
    // Its own pieces, named after the world, with obstacles and enemies on the side lanes only.
    for (const auto& segment : track->Segments()) {
        EXPECT_EQ(segment->gameObject().name().rfind(scene + "_", 0), 0u) << segment->gameObject().name();
    }
    for (const Component* harm : track->gameObject().GetComponentsInChildren<StaticObstacle>(true)) {
        EXPECT_GT(std::abs(harm->transform().position().x), 1.0f) << harm->gameObject().name();
    }
    for (const Component* harm : track->gameObject().GetComponentsInChildren<Enemy>(true)) {
        EXPECT_GT(std::abs(harm->transform().position().x), 1.0f) << harm->gameObject().name();
    }

    Player& player = *Player::Instance();
    int wraps = 0;
    player.OnResetOrigin.Subscribe([&wraps] { ++wraps; });
    for (int i = 0; i < 60 * 60 && wraps < 3 && !player.IsDead(); ++i) {
        Frame();
    }
    EXPECT_GE(wraps, 3);
    EXPECT_FALSE(player.IsDead());
    EXPECT_GT(player.Inventory().coins, 20);
    EXPECT_GE(player.Inventory().gems, 1);
    // Nothing fills the ad SDK's loads here, and each failed load is an error of the ads channel;
    // the world's own lines are what counts.
    std::vector<std::string> errors;
    for (const std::string& line : log.Messages(LogType::Error)) {
        if (!line.starts_with("[Ads] ")) {
            errors.push_back(line);
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_THAT(log.Messages(LogType::Exception), testing::IsEmpty());
}

// The scene name becomes the suffix of the test name, so it has to stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Worlds, EndlessWorldsContent,
                         testing::Values(World_{1, "Forest"}, World_{2, "Mountain"}, World_{3, "Underground"},
                                         World_{4, "Palace"}),
                         [](const testing::TestParamInfo<World_>& info) { return std::string(info.param.scene); });

} // namespace
