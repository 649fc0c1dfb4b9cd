#include "Support/EngineFixture.h"

#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/GameObject.h"

using namespace Engine;

namespace {

class LoadingOverlay : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject& go = GameObject::Create("LoadingScreen");
        screen = &go.AddComponent<LoadingScreen>();
        go.SetActive(false);
    }

    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingOverlay, ShowStartsFromAnEmptyBarAndTheBarFollowsTheTargetAtHalfPerSecond)
{
    screen->_targetProgress = 0.7f;
    screen->sliderFill = 0.4f;
    screen->Show();
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->sliderFill, 0.0f);
    EXPECT_EQ(screen->_targetProgress, 0.0f);
    EXPECT_EQ(screen->loadingText, "LOADING...");

    screen->_targetProgress = 0.9f;
    Frames(60);
    EXPECT_NEAR(screen->sliderFill, 0.5f, 1e-4f);
    EXPECT_EQ(screen->loadingText, "50%");
    Frames(60);
    EXPECT_FLOAT_EQ(screen->sliderFill, 0.9f);
    EXPECT_EQ(screen->loadingText, "90%");

    // A falling target (a new load after a finished one) moves the bar down at the same rate.
    screen->SetProgress(0.4f);
    Frames(30);
    EXPECT_NEAR(screen->sliderFill, 0.65f, 1e-4f);
}

TEST_F(LoadingOverlay, AHiddenOverlayStopsFilling)
{
    screen->Show();
    screen->_targetProgress = 1.0f;
    Frames(30);
    screen->Hide();
    const float shown = screen->sliderFill;
    Frames(30);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->sliderFill, shown);
}

} // namespace
