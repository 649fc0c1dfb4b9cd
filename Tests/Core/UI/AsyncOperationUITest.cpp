/*
 * Drives the overlay shown around a running coroutine and checks when it appears, hides and is
 * destroyed. Each test starts Wrapped on a host component, steps frames by hand and reads the
 * overlay through AsyncOperationUI::Current(). A coroutine runs up to its first wait inside
 * StartCoroutine, so the state can be checked before any frame has passed.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/UI/AsyncOperationUI.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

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

} // namespace
