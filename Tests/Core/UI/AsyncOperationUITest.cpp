#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/UI/AsyncOperationUI.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <cmath>

#include <string>
#include <vector>

using QVR::Core::UI::AsyncOperationUI;

namespace {

class Host : public Engine::Component {};

// Sets done after count frames. With 0 it never suspends, so done is already true when
// StartCoroutine returns. The flag must outlive the coroutine.
Engine::Routine Frames(int count, bool* done)
{
    for (int i = 0; i < count; ++i) {
        co_await Engine::NextFrame{};
    }
    *done = true;
}

Engine::Routine Wrapped(Engine::Transform* parent, int frames, bool* done)
{
    co_await AsyncOperationUI::Show(Frames(frames, done), parent, 5.0f).Run();
}

class AsyncOperationUITest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        host = &Engine::GameObject::Create("Host").AddComponent<Host>();
    }

    Host* host = nullptr;
};

TEST_F(AsyncOperationUITest, TaskEndingInItsFirstStepHidesTheOverlayOnTheNextFrame)
{
    bool done = false;
    host->StartCoroutine(Wrapped(&host->transform(), 0, &done));
    EXPECT_TRUE(done);
    ASSERT_NE(AsyncOperationUI::Current(), nullptr);
    EXPECT_EQ(AsyncOperationUI::Current()->gameObject().name(), "AsyncOpUI");
    EXPECT_TRUE(AsyncOperationUI::Current()->IsShowing());

    Frame();
    EXPECT_FALSE(AsyncOperationUI::Current()->IsShowing());
    // The extra frames show that the message is logged once and not again on later frames.
    Frames(3);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Time's up"});
}

TEST_F(AsyncOperationUITest, ASecondShowReusesTheOverlayAndTheFirstTaskNoLongerHidesIt)
{
    bool firstDone = false;
    bool secondDone = false;
    host->StartCoroutine(Wrapped(&host->transform(), 2, &firstDone));
    AsyncOperationUI* overlay = AsyncOperationUI::Current();
    // The first task still has 2 frames to wait here, so both tasks share one overlay.
    host->StartCoroutine(Wrapped(&host->transform(), 6, &secondDone));
    EXPECT_EQ(AsyncOperationUI::Current(), overlay);

    Frames(4); // the first task is over; the overlay belongs to the second
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(overlay->IsShowing());

    // Seven frames in total outlast the second task's 6.
    Frames(3);
    EXPECT_TRUE(secondDone);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Time's up"});
}

TEST_F(AsyncOperationUITest, UncachedOverlayIsDestroyedAndBuiltAgain)
{
    AsyncOperationUI::cacheUI = false;
    bool done = false;
    host->StartCoroutine(Wrapped(&host->transform(), 0, &done));
    // A Ref turns false once its component is destroyed, which a raw pointer could not show.
    const Engine::Ref<AsyncOperationUI> first(AsyncOperationUI::Current());

    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(AsyncOperationUI::Current(), nullptr);

    host->StartCoroutine(Wrapped(&host->transform(), 0, &done));
    EXPECT_NE(AsyncOperationUI::Current(), nullptr);
}

// Counts the frames in which it was stepped.
Engine::Routine Counting(int frames, int* steps, bool* done)
{
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await Engine::NextFrame{};
    }
    *done = true;
}

Engine::Routine RunShown(AsyncOperationUI::Shown shown, bool* ended)
{
    co_await shown.Run();
    *ended = true;
}

TEST_F(AsyncOperationUITest, TheOverlayIsABlackBlockingScreenWithItsTextAndFiveDots)
{
    Engine::Resources::AddTexture(Engine::Texture2D("dot", 40, 30));
    auto& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(100);
    bool done = false;
    host->StartCoroutine(Wrapped(&canvas.transform(), 600, &done));

    const AsyncOperationUI& overlay = *AsyncOperationUI::Current();
    const auto& screen = *overlay.gameObject().GetComponent<Engine::Image>();
    EXPECT_EQ(screen.color().a, 0.4f);
    EXPECT_EQ(screen.color().r + screen.color().g + screen.color().b, 0.0f);
    EXPECT_TRUE(screen.raycastTarget());
    const auto& rect = Engine::RectTransform::Of(const_cast<Engine::GameObject&>(overlay.gameObject()));
    EXPECT_EQ(rect.anchorMin(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.anchorMax(), Engine::Vector2(1.0f, 1.0f));
    const Engine::Transform* label = overlay.transform().Find("Text");
    ASSERT_NE(label, nullptr);
    const auto& text = *label->gameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(text.text(), "<i>Please Wait...</i>");
    EXPECT_EQ(text.fontSize(), 100.0f);
    EXPECT_EQ(text.alignment(), Engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < 5; ++i) {
        const Engine::Transform* dot = overlay.transform().Find("Dot " + std::to_string(i));
        ASSERT_NE(dot, nullptr) << i;
        auto& dotRect = Engine::RectTransform::Of(const_cast<Engine::GameObject&>(dot->gameObject()));
        EXPECT_EQ(dotRect.anchoredPosition().x, 120.0f * static_cast<float>(i) - 300.0f);
        EXPECT_EQ(dotRect.sizeDelta(), Engine::Vector2(40.0f, 30.0f)) << "the texture's native size";
    }

    // A button on a canvas below the overlay takes no press while it shows.
    auto& menu = Engine::GameObject::Create("Menu");
    menu.AddComponent<Engine::Canvas>().SetSortingOrder(0);
    auto& play = Engine::GameObject::Create("Play", &menu.transform()).AddComponent<Engine::Button>();
    int presses = 0;
    play.onClick.Subscribe([&presses] { ++presses; });
    EXPECT_FALSE(Engine::UI::Press(play));
    EXPECT_EQ(presses, 0);
}

TEST_F(AsyncOperationUITest, TheDotsBobBetweenTheirHeightsOnRealTimeEachAFifthAhead)
{
    bool done = false;
    host->StartCoroutine(Wrapped(&host->transform(), 600, &done));
    const AsyncOperationUI& overlay = *AsyncOperationUI::Current();
    const auto dotY = [&overlay](int i) {
        const Engine::Transform* dot = overlay.transform().Find("Dot " + std::to_string(i));
        return Engine::RectTransform::Of(const_cast<Engine::GameObject&>(dot->gameObject())).anchoredPosition().y;
    };
    Engine::Time::SetTimeScale(0.0f); // the dots count real time
    Frames(30);                       // phase 0.5: dot 0 at t 0.5, dot 1 at 0.7
    const auto expected = [](float u) {
        const float t = 1.0f - std::abs(std::fmod(u, 2.0f) - 1.0f);
        return 75.0f * (std::cos(3.14159265f * t) - 1.0f) + 150.0f - 300.0f;
    };
    EXPECT_NEAR(dotY(0), expected(0.5f), 0.5f);
    EXPECT_NEAR(dotY(0), -225.0f, 0.5f);
    EXPECT_NEAR(dotY(1), expected(0.7f), 0.5f);
    Frames(60); // phase 1.5: past the bottom and on the way up
    EXPECT_NEAR(dotY(0), expected(1.5f), 0.5f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(dotY(i), -300.5f);
        EXPECT_LE(dotY(i), -149.5f);
    }
}

TEST_F(AsyncOperationUITest, OverlappingShowsStepEachTaskOnceAFrameAndEachCallerWaitsForItsOwn)
{
    int firstSteps = 0;
    int secondSteps = 0;
    bool firstDone = false;
    bool secondDone = false;
    bool firstEnded = false;
    bool secondEnded = false;
    // Both shows happen before either caller runs its task.
    auto first = AsyncOperationUI::Show(Counting(10, &firstSteps, &firstDone), &host->transform(), 5.0f);
    auto second = AsyncOperationUI::Show(Counting(4, &secondSteps, &secondDone), &host->transform(), 5.0f);
    host->StartCoroutine(RunShown(std::move(second), &secondEnded));
    host->StartCoroutine(RunShown(std::move(first), &firstEnded));
    Frames(5);
    EXPECT_EQ(secondSteps, 4);
    EXPECT_TRUE(secondEnded);
    EXPECT_FALSE(firstEnded) << "the first caller waits for its own task";
    EXPECT_EQ(firstSteps, 6);
    Frames(6);
    EXPECT_EQ(firstSteps, 10);
    EXPECT_TRUE(firstEnded);
}

TEST_F(AsyncOperationUITest, WithoutCacheTheTaskOutlivesTheDestroyedOverlay)
{
    AsyncOperationUI::cacheUI = false;
    int steps = 0;
    bool done = false;
    bool ended = false;
    host->StartCoroutine(
        RunShown(AsyncOperationUI::Show(Counting(8 * 60, &steps, &done), &host->transform(), 5.0f), &ended));
    Seconds(5.5);
    EXPECT_EQ(AsyncOperationUI::Current(), nullptr) << "the overlay went at its limit";
    EXPECT_FALSE(ended);
    Seconds(3.0);
    EXPECT_TRUE(done);
    EXPECT_TRUE(ended) << "the caller's wait lasted as long as its task";
    EXPECT_EQ(steps, 8 * 60);
}

} // namespace
