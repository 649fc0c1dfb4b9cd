#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/TutorialSequence.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

using namespace Engine;
using Action = Enums::InputAction;

namespace {

class Tutorial : public Testing::SaveDataFixture {
protected:
    TutorialSequence& Build()
    {
        GameObject& root = GameObject::Create("Tutorial");
        auto& tutorial = root.AddComponent<TutorialSequence>();
        Ref<GameObject>* steps[] = {&tutorial.jumpSequence,   &tutorial.slideSequence, &tutorial.switchLeftSequence,
                                    &tutorial.switchRightSequence, &tutorial.tackleSequence, &tutorial.punchSequence,
                                    &tutorial.powerUp};
        for (Ref<GameObject>* step : steps) {
            step->Reset(&GameObject::Create("Step", &root.transform()));
        }
        return tutorial;
    }
};

TEST_F(Tutorial, AWrongGestureKeepsTheGameFrozenAndTheExpectedOneResumesIt)
{
    TutorialSequence& tutorial = Build();
    tutorial.PlayTutorial(1); // slide
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    Frames(60);
    EXPECT_LT(Time::timeScale(), 0.2f);
    EXPECT_GT(Time::timeScale(), 0.05f);
    // The slow-down is itself scaled, so it takes 7.5 s of real time to reach the stop.
    Seconds(7.6);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    EXPECT_FALSE(tutorial.ValidateInput(Action::RightSwipe));
    Frames(5);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    EXPECT_TRUE(tutorial.ValidateInput(Action::DownSwipe));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(tutorial.slideSequence->activeSelf());
    EXPECT_TRUE(tutorial.jumpSequence->activeSelf());
    EXPECT_EQ(tutorial.CompletedTutorials(), 1);
    // The step is passed: the same gesture again waits for the next step.
    EXPECT_FALSE(tutorial.ValidateInput(Action::DownSwipe));
}

TEST_F(Tutorial, GesturesBetweenStepsAreSwallowedAndAllPassOnceEveryStepIsDone)
{
    TutorialSequence& tutorial = Build();
    for (Action action : {Action::UpSwipe, Action::DownSwipe, Action::LeftSwipe, Action::RightSwipe, Action::DoubleTap}) {
        EXPECT_FALSE(tutorial.ValidateInput(action));
    }
    const Action expected[] = {Action::UpSwipe,   Action::DownSwipe, Action::LeftSwipe, Action::RightSwipe,
                               Action::DownSwipe, Action::LeftSwipe, Action::DoubleTap};
    for (int id = 0; id < TutorialSequence::StepCount; ++id) {
        tutorial.PlayTutorial(id);
        EXPECT_TRUE(tutorial.ValidateInput(expected[id])) << "step " << id;
    }
    EXPECT_EQ(PlayerData::UiTotorialState(), 3); // the power-up step shows the sweet-meter hint
    for (Action action : {Action::UpSwipe, Action::DownSwipe, Action::LeftSwipe, Action::RightSwipe, Action::DoubleTap}) {
        EXPECT_TRUE(tutorial.ValidateInput(action));
    }
}

TEST_F(Tutorial, ANewStepWhileOneWaitsIsLoggedAndTakesOver)
{
    TutorialSequence& tutorial = Build();
    tutorial.PlayTutorial(0);
    tutorial.PlayTutorial(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Tutorial Overlapping. This is not allowed"));
    EXPECT_FALSE(tutorial.ValidateInput(Action::UpSwipe));
    EXPECT_TRUE(tutorial.ValidateInput(Action::DownSwipe));
}

TEST_F(Tutorial, OnceCompletedTheTutorialRemovesItself)
{
    PlayerData::SetIsTutorialComplete(true);
    Ref<GameObject> root(&Build().gameObject());
    Frame();
    EXPECT_FALSE(root);
}

} // namespace
