#include "Support/EngineFixture.h"

#include "Project/Scripts/Core/LoadSceneAsync.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"

#include <optional>
#include <string>

using namespace Engine;

namespace {

class SceneLoader : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SceneManager::RegisterScene("Menu", [] { GameObject::Create("MenuObject"); });
        SceneManager::RegisterScene("Level1", [] { GameObject::Create("Track"); });
        SceneManager::LoadScene("Menu");
    }

    // One step of the loader per frame, as its owning routine does.
    void Step(LoadSceneAsync& loader)
    {
        loader.MoveNext();
        Frame();
    }
};

TEST_F(SceneLoader, TheBarFillsAtHalfPerSecondTheSceneComesInAtNinetyAndTheLoadEndsAtNinetyNine)
{
    LoadSceneAsync loader(std::string("Level1"));
    float last = 0.0f;
    int steps = 0;
    int ninetyAtStep = -1;
    int activatedAtStep = -1;
    int ninetyNineAtStep = -1;
    while (!loader.IsComplete() && steps < 600) {
        Step(loader);
        ++steps;
        EXPECT_LE(loader.Progress() - last, 0.5f * FrameTime + 1e-6f);
        last = loader.Progress();
        if (ninetyAtStep < 0 && last >= 0.9f) {
            ninetyAtStep = steps;
        }
        if (ninetyNineAtStep < 0 && last >= 0.99f) {
            ninetyNineAtStep = steps;
        }
        if (activatedAtStep < 0 && SceneManager::GetActiveScene().name() == "Level1") {
            activatedAtStep = steps;
        }
        if (activatedAtStep < 0) {
            EXPECT_NE(GameObject::Find("MenuObject"), nullptr);
        }
    }

    ASSERT_TRUE(loader.IsComplete());
    // The old scene stays until the bar shows 0.9, and the load ends as soon as it shows 0.99,
    // about two seconds in: the bar is slower than the engine's load.
    EXPECT_EQ(activatedAtStep, ninetyAtStep);
    EXPECT_EQ(steps, ninetyNineAtStep);
    EXPECT_NEAR(steps * FrameTime, 0.99 / 0.5, 0.05);
    EXPECT_EQ(GameObject::Find("MenuObject"), nullptr);
    EXPECT_NE(GameObject::Find("Track"), nullptr);
    EXPECT_TRUE(log.Contains("LoadSceneAsync : OnSceneLoaded Scene Load Complete Level1"));
}

TEST_F(SceneLoader, AMissingSceneNameLogsAnErrorAndNeverCompletes)
{
    for (const std::optional<std::string>& name : {std::optional<std::string>(), std::optional<std::string>("")}) {
        log.Clear();
        LoadSceneAsync loader(name);
        for (int i = 0; i < 300; ++i) {
            Step(loader);
        }
        EXPECT_FALSE(loader.IsComplete());
        EXPECT_EQ(loader.Progress(), 0.0f);
        EXPECT_TRUE(log.Contains(LogType::Error, "Scene name is null or empty."));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    }
}

TEST_F(SceneLoader, AtTimeScaleZeroTheBarStandsStillAndTheSceneWaits)
{
    Time::SetTimeScale(0.0f);
    LoadSceneAsync loader(std::string("Level1"));
    for (int i = 0; i < 300; ++i) {
        Step(loader);
    }
    EXPECT_EQ(loader.Progress(), 0.0f);
    EXPECT_FALSE(loader.IsComplete());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

} // namespace
