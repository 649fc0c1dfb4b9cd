/*
 * Feeds simulated keys, mouse and touches through InputSim and checks what Input answers frame by
 * frame. Simulated input waits until Input::BeginFrame takes it in, so the tests queue first,
 * begin a frame and then read. Input's state is shared by the whole process, which is why the
 * fixture resets it both before and after a test.
 */
#include "Platform/Engine/Input.h"

#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// The expected answers for one key in one frame. Down and up mark the single frame of a change,
// and up comes in the first frame in which held is false again.
struct KeyFrame {
    bool down;
    bool held;
    bool up;
};

void ExpectKeyFrames(KeyCode key, const std::vector<KeyFrame>& frames, const std::function<void(int)>& beforeFrame)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Runs ahead of BeginFrame, so input queued for index i is already visible in the checks
        // of frame i.
        beforeFrame(static_cast<int>(i));
        Input::BeginFrame();
        EXPECT_EQ(frames[i].down, Input::GetKeyDown(key)) << "frame " << i;
        EXPECT_EQ(frames[i].held, Input::GetKey(key)) << "frame " << i;
        EXPECT_EQ(frames[i].up, Input::GetKeyUp(key)) << "frame " << i;
    }
}

TEST_F(InputTest, NothingIsSeenBeforeTheNextFrame)
{
    InputSim::PressKey(KeyCode::Space);
    InputSim::SetMouse(true, {10, 20});
    InputSim::SetTouches({Touch{0, TouchPhase::Began, {1, 2}, {}}});
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(0, Input::touchCount());
}

TEST_F(InputTest, ATappedKeyIsDownOneFrameAndUpTheNext)
{
    // One tap call covers both edges: down and held in frame 0, up in frame 1 with nothing more
    // queued, and silence in frame 2.
    ExpectKeyFrames(KeyCode::Space, {{true, true, false}, {false, false, true}, {false, false, false}}, [](int frame) {
        if (frame == 0) {
            InputSim::TapKey(KeyCode::Space);
        }
    });
}

TEST_F(InputTest, APressedKeyStaysHeldUntilReleased)
{
    // Pressed before frame 0 and released before frame 3, so the key is held in frames 0 to 2, and
    // frame 3 shows just the up edge.
    ExpectKeyFrames(KeyCode::LeftArrow,
                    {{true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}},
                    [](int frame) {
                        if (frame == 0) {
                            InputSim::PressKey(KeyCode::LeftArrow);
                        }
                        if (frame == 3) {
                            InputSim::ReleaseKey(KeyCode::LeftArrow);
                        }
                    });
}

TEST_F(InputTest, VirtualButtonsFollowTheirKeys)
{
    // Nothing is released by hand here: the tap ends by itself in the next frame, and the button
    // bound to Escape shows the same edges as the key.
    InputSim::TapKey(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButton("Cancel"));
    EXPECT_FALSE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    EXPECT_FALSE(Input::anyKeyDown());

    // One key may drive several buttons: Space answers for both Submit and Jump.
    InputSim::PressKey(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));

    InputSim::TapMouse({0, 0});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
}

TEST_F(InputTest, AnUnknownButtonReadsFalseAndIsReportedOnce)
{
    LogCapture log;
    // Dash is asked for twice through two different queries, yet the log below holds a single line
    // for it. The axis has its own message.
    EXPECT_FALSE(Input::GetButtonDown("Dash"));
    EXPECT_FALSE(Input::GetButton("Dash"));
    EXPECT_EQ(0.0f, Input::GetAxis("Throttle"));
    EXPECT_EQ((std::vector<std::string>{"Input: no button named \"Dash\"", "Input: no axis named \"Throttle\""}),
              log.Messages(LogType::Error));
}

TEST_F(InputTest, AxesCombineTheirKeys)
{
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    // Keys on the same side are alternatives and opposite sides add up: A gives -1 and RightArrow
    // gives +1, so the two together read 0.
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::W, KeyCode::LeftArrow}, -1, 1},
        {{KeyCode::DownArrow}, 0, -1},
    };
    for (const auto& c : cases) {
        // Pressed keys stay held across frames, so without this the keys of one case would leak
        // into the next.
        Input::Reset();
        for (KeyCode key : c.held) {
            InputSim::PressKey(key);
        }
        Input::BeginFrame();
        // Both the raw and the plain axis query are expected to give the full value in the very
        // first frame, with no easing towards it.
        EXPECT_EQ(c.horizontal, Input::GetAxisRaw("Horizontal"));
        EXPECT_EQ(c.vertical, Input::GetAxis("Vertical"));
    }
}

TEST_F(InputTest, TouchesLastOneFrameAndDriveTheMouse)
{
    struct Frame {
        std::vector<Touch> touches;
        bool mouseDown;
        bool mouseHeld;
        bool mouseUp;
        Vector2 mouse;
    };
    // Finger 3 acts as mouse button 0: it begins, moves by 40 and ends, giving down, held and up.
    // Finger 4 joins in the second frame at (9, 9) without pulling the pointer away from (140,
    // 200). In the last frame no finger is left, and the pointer stays where the touch ended.
    const Frame frames[] = {
        {{Touch{3, TouchPhase::Began, {100, 200}, {}}}, true, true, false, {100, 200}},
        {{Touch{3, TouchPhase::Moved, {140, 200}, {40, 0}}, Touch{4, TouchPhase::Began, {9, 9}, {}}},
         false,
         true,
         false,
         {140, 200}},
        {{Touch{3, TouchPhase::Ended, {150, 210}, {10, 10}}}, false, false, true, {150, 210}},
        {{}, false, false, false, {150, 210}},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        const auto& f = frames[i];
        InputSim::SetTouches(f.touches);
        Input::BeginFrame();
        ASSERT_EQ(static_cast<int>(f.touches.size()), Input::touchCount()) << "frame " << i;
        for (int t = 0; t < Input::touchCount(); ++t) {
            EXPECT_EQ(f.touches[static_cast<std::size_t>(t)].fingerId, Input::GetTouch(t).fingerId);
            EXPECT_EQ(f.touches[static_cast<std::size_t>(t)].phase, Input::GetTouch(t).phase);
        }
        EXPECT_EQ(f.mouseDown, Input::GetMouseButtonDown(0)) << "frame " << i;
        EXPECT_EQ(f.mouseHeld, Input::GetMouseButton(0)) << "frame " << i;
        EXPECT_EQ(f.mouseUp, Input::GetMouseButtonUp(0)) << "frame " << i;
        EXPECT_TRUE(f.mouse == Input::mousePosition()) << "frame " << i;
    }
    // The last frame left no touches, so even index 0 is out of range and throws.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenNotSimulating)
{
    Input::SetSimulateMouseWithTouches(false);
    InputSim::SetTouches({Touch{0, TouchPhase::Began, {5, 5}, {}}});
    Input::BeginFrame();
    // The touch itself is still reported with the simulation off; just its effect on button 0 and
    // the pointer is gone.
    EXPECT_EQ(1, Input::touchCount());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Vector2::zero() == Input::mousePosition());
}

TEST_F(InputTest, MouseHeldOrTapped)
{
    InputSim::SetMouse(true, {1, 2});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The left button can also be read as a key, with the same down edge.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // The release carries a new position, and the frame that reports the up edge already shows it.
    InputSim::SetMouse(false, {3, 4});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE((Vector2{3, 4}) == Input::mousePosition());

    // Unlike SetMouse, a tap needs no release call: the second BeginFrame below turns it into the
    // up edge.
    InputSim::TapMouse({7, 8});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE((Vector2{7, 8}) == Input::mousePosition());
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A button number with no button behind it reads false, where a touch index out of range
    // throws.
    EXPECT_FALSE(Input::GetMouseButton(5));
}

TEST_F(InputTest, ResetDropsHeldAndQueuedInput)
{
    // W goes through a frame and is really held, while Escape and the mouse are still queued at
    // the reset, so both kinds of state are covered.
    InputSim::PressKey(KeyCode::W);
    Input::BeginFrame();
    InputSim::TapKey(KeyCode::Escape);
    InputSim::SetMouse(true, {1, 1});
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Input::BeginFrame();
    EXPECT_FALSE(Input::anyKey());
    // Dropping a held key by a reset must not look like a release in the next frame.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
}

TEST(InputNames, KeysAndPhasesWriteTheirMemberNames)
{
    EXPECT_EQ("Escape", ToString(KeyCode::Escape));
    EXPECT_EQ("UpArrow", ToString(KeyCode::UpArrow));
    EXPECT_EQ("W", ToString(KeyCode::W));
    EXPECT_EQ("Mouse2", ToString(KeyCode::Mouse2));
    EXPECT_EQ("Canceled", ToString(TouchPhase::Canceled));
}

} // namespace
} // namespace Engine
