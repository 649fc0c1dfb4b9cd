/*
 * Checks that the loading overlay's bar moves steadily toward a target progress and that its label
 * follows the bar, not the target. Each test shows the overlay, sets a target, steps frames and
 * reads the slider.
 */
#include "Support/EngineFixture.h"

#include "Project/Scripts/UI/LoadingScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"

using namespace Engine;

namespace {

class LoadingOverlay : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameObject& go = GameObject::Create("LoadingScreen");
        screen = &go.AddComponent<LoadingScreen>();
        slider = &GameObject::Create("Bar", &go.transform()).AddComponent<Slider>();
        label = &GameObject::Create("Label", &go.transform()).AddComponent<Text>();
        screen->sliderFill.Reset(slider);
        screen->loadingText.Reset(label);
        // Starts hidden, so Show has to activate the object as well as reset it.
        go.SetActive(false);
    }

    LoadingScreen* screen = nullptr;
    Slider* slider = nullptr;
    Text* label = nullptr;
};

TEST_F(LoadingOverlay, ShowStartsFromAnEmptyBarAndTheBarFollowsTheTargetAtHalfPerSecond)
{
    // Leftovers of an earlier load, both of which Show has to clear.
    screen->_targetProgress = 0.7f;
    slider->SetValue(0.4f);
    screen->Show();
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(screen->_targetProgress, 0.0f);
    EXPECT_EQ(label->text(), "LOADING...");

    screen->_targetProgress = 0.9f;
    // Sixty frames are one second, which at 0.5 per second gives 0.5.
    Frames(60);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    EXPECT_EQ(label->text(), "50%");
    // Another full second would reach 1.0, so the bar has to stop at the target of 0.9.
    Frames(60);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
    EXPECT_EQ(label->text(), "90%");

    // A falling target (a new load after a finished one) moves the bar down at the same rate.
    screen->SetProgress(0.4f);
    // Half a second moves the bar by 0.25, from 0.9 down to 0.65.
    Frames(30);
    EXPECT_NEAR(slider->value(), 0.65f, 1e-4f);
}

TEST_F(LoadingOverlay, AHiddenOverlayStopsFilling)
{
    screen->Show();
    screen->_targetProgress = 1.0f;
    Frames(30);
    screen->Hide();
    // The target is still 1.0, so the bar would keep moving if hiding didn't stop it.
    const float shown = slider->value();
    Frames(30);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(slider->value(), shown);
}

} // namespace
