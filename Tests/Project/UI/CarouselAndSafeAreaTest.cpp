/*
 * Checks two interface components through their public fields and the transforms they move. Both
 * fixtures build the component on an inactive object, wire its references and then activate it, so
 * it starts fully set up. The tests step time by hand and compare indices, scales, angles and
 * anchors at chosen moments, which makes the waits part of each expectation.
 */
#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/UI/CarouselController.h"
#include "Project/Scripts/UI/FitInSafeArea.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// With six items the carousel's yaw is 60 degrees times the current index: 0 for item 0, 120 for
// item 2, 300 for item 5. Since item i is placed at 60 x (5 - i), the two add up to 300 for every
// index, so each current item comes to the same spot.
class Carousel : public Testing::SaveDataFixture {
protected:
    // `count` items on a circle of radius 3 around the origin, the camera 10 in front.
    CarouselController& Build(int count, float speed = 5.0f)
    {
        Engine::GameObject& eye = Engine::GameObject::Create("Camera");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        Engine::GameObject& go = Engine::GameObject::Create("Carousel");
        // Activated only after the loop below, so the component never starts with a half-filled
        // list.
        go.SetActive(false);
        auto& carousel = go.AddComponent<CarouselController>();
        carousel.radiusVal = 3.0f;
        carousel.rotationSpeed = speed;
        carousel.camera.Reset(&eye);
        // Items are children of the carousel, so turning it carries them round.
        for (int i = 0; i < count; ++i) {
            carousel.objects.emplace_back(
                &Engine::GameObject::Create("Item" + std::to_string(i), &go.transform()).transform());
        }
        go.SetActive(true);
        return carousel;
    }

    // Gives one number per item, with -1 for an inactive one, so a hidden item differs from one
    // that is active but still at scale 0.
    static std::vector<float> Scales(const CarouselController& carousel)
    {
        std::vector<float> scales;
        for (const auto& item : carousel.objects) {
            scales.push_back(item->gameObject().activeSelf() ? item->localScale().x : -1.0f);
        }
        return scales;
    }

    // The angle between two rotations has no seam at 360: a yaw of -60 counts as equal to 300.
    static float YawTo(const CarouselController& carousel, float degrees)
    {
        return Quaternion::Angle(carousel.transform().rotation(), Quaternion::Euler(0.0f, degrees, 0.0f));
    }
};

TEST_F(Carousel, TheCurrentItemShowsLargeItsNeighboursSmallAndTheRestHideAfterHalfASecond)
{
    CarouselController& carousel = Build(6);
    Frame();
    EXPECT_EQ(carousel.currentIndex, 0);
    // Items 1 and 5 are both neighbours of item 0, as the ring wraps. Items 2 to 4 read 0 and not
    // -1: they are still active after the first frame.
    EXPECT_THAT(Scales(carousel),
                testing::ElementsAre(testing::Lt(2.0f), testing::Lt(1.0f), 0.0f, 0.0f, 0.0f, testing::Lt(1.0f)))
        << "every item grows in from nothing";
    // Just past the half second, so the growth is over and the far items are inactive.
    Seconds(0.6);
    EXPECT_THAT(Scales(carousel), testing::ElementsAre(2.0f, 1.0f, -1.0f, -1.0f, -1.0f, 1.0f));
    // Item i stands at the yaw 60 x (5 - i) on the circle, and every item faces the camera.
    const Vector3 item1 = carousel.objects[1]->localPosition();
    // For item 1 the yaw is 60 x (5 - 1) = 240, which gives x of about -2.6 and z of -1.5.
    EXPECT_NEAR(item1.x, 3.0f * std::sin(240.0f * Engine::Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(item1.z, 3.0f * std::cos(240.0f * Engine::Mathf::Deg2Rad), 1e-4f);
    const Vector3 toCamera = (Vector3{0.0f, 0.0f, -10.0f} - carousel.objects[0]->position()).normalized();
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(Vector3::Dot(carousel.objects[0]->forward(), toCamera), 1.0f, 1e-4f);
}

TEST_F(Carousel, NextAndPreviousWrapRoundAndAPressDuringATurnIsIgnored)
{
    // Stored before Build, because the carousel takes its first index from it when it starts.
    Engine::PlayerPrefs::SetInt("CarIndex", 5);
    // Fast enough for a 60 degree turn to end within the 0.2 s waits below.
    CarouselController& carousel = Build(6, 600.0f);
    Frame();
    EXPECT_EQ(carousel.currentIndex, 5);
    EXPECT_LT(YawTo(carousel, 300.0f), 0.1f);

    carousel.NextButtonClicked();
    EXPECT_EQ(carousel.currentIndex, 0) << "the index changes as the turn starts";
    EXPECT_TRUE(carousel.isMoving);
    // Without the guard this second press would move the index on to 1.
    carousel.NextButtonClicked();
    EXPECT_EQ(carousel.currentIndex, 0) << "ignored while turning";
    Seconds(0.2);
    EXPECT_FALSE(carousel.isMoving);
    EXPECT_LT(YawTo(carousel, 0.0f), 0.1f);

    carousel.PreviousButtonClicked();
    Seconds(0.2);
    EXPECT_EQ(carousel.currentIndex, 5);
}

TEST_F(Carousel, AnItemWantedAgainBeforeItsDeactivationStaysShown)
{
    // The turn must be over within the 0.1 s below, or the press on Previous would be ignored as
    // one made during a turn.
    CarouselController& carousel = Build(6, 6000.0f);
    Seconds(0.6);
    carousel.NextButtonClicked(); // item 5 is no neighbour any more: it goes in 0.5 s
    Seconds(0.1);
    carousel.PreviousButtonClicked(); // ... unless it is one again
    // Item 5 was due to go 0.5 s after the first press, which is 0.4 s into this wait, so a
    // deactivation left pending would show as -1 in the last place. Item 2, a neighbour only while
    // item 1 was current, has time to go.
    Seconds(0.6);
    EXPECT_EQ(carousel.currentIndex, 0);
    EXPECT_THAT(Scales(carousel), testing::ElementsAre(2.0f, 1.0f, -1.0f, -1.0f, -1.0f, 1.0f));
}

TEST_F(Carousel, SetRotationEndsAtTheTargetForAZeroOrTinyFrameTimeAndAnEmptyCarouselIsHarmless)
{
    CarouselController& carousel = Build(6);
    // A step scaled by this frame time is zero and would never bring the turn nearer its target.
    Frame(0.0f);
    carousel.SetRotation(3);
    EXPECT_LT(YawTo(carousel, 180.0f), 0.1f) << "with no frame time the turn is set directly";
    Frame(1e-9f);
    // No frame runs between this call and the checks, so the turn has to finish inside the call
    // itself.
    carousel.SetRotation(2);
    EXPECT_LT(YawTo(carousel, 120.0f), 0.1f) << "a tiny step does not loop for ever";
    EXPECT_FALSE(carousel.isMoving);

    // With no items there is no index to wrap to; both buttons and SetRotation must return and
    // leave the index at 0.
    CarouselController& empty = Build(0);
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "CarouselController Carousel: no objects to show"));
    empty.NextButtonClicked();
    empty.PreviousButtonClicked();
    empty.SetRotation(1);
    Frames(3);
    EXPECT_EQ(empty.currentIndex, 0);
}

class SafeArea : public Testing::SaveDataFixture {
protected:
    // The fitted rectangle and its two strips, as plain pointers to objects that belong to the
    // engine's world.
    struct Fitted {
        Engine::RectTransform* own;
        Engine::RectTransform* top;
        Engine::RectTransform* bottom;
    };

    Fitted Fit()
    {
        Engine::GameObject& go = Engine::GameObject::Create("SafeArea");
        go.SetActive(false);
        auto& fit = go.AddComponent<FitInSafeArea>();
        Engine::GameObject& top = Engine::GameObject::Create("Top");
        Engine::GameObject& bottom = Engine::GameObject::Create("Bottom");
        fit.UnSafeTopCutOff.Reset(&Engine::RectTransform::Of(top));
        fit.UnSafeBottomCutOff.Reset(&Engine::RectTransform::Of(bottom));
        go.SetActive(true);
        // The fitting is done by the time this frame ends, so callers can read the anchors at
        // once.
        Frame();
        return {&Engine::RectTransform::Of(go), &Engine::RectTransform::Of(top), &Engine::RectTransform::Of(bottom)};
    }
};

TEST_F(SafeArea, TheRectangleFitsTheSafeAreaAndTheCutOffsCoverTheStripsAboveAndBelow)
{
    // The screen is set before Fit, since the area is read once. It leaves 100 units free at the
    // bottom and 100 at the top: 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
    Engine::Screen::SetSize(1000, 2000);
    Engine::Screen::SetSafeArea({0.0f, 100.0f, 1000.0f, 1800.0f});
    const Fitted fitted = Fit();
    // Matches the whole log, so an extra message or another order fails too.
    EXPECT_THAT(log.Messages(),
                testing::ElementsAre("width safe,screen => 1000,1000", "height safe,screen => 1800,2000",
                                     "safe screen max => (1000, 1900)", "safe screen min => (0, 100)"));
    EXPECT_EQ(fitted.own->anchorMin(), (Vector2{0.0f, 0.05f}));
    EXPECT_EQ(fitted.own->anchorMax(), (Vector2{1.0f, 0.95f}));
    // Each strip shares an edge with the fitted rectangle, 0.95 above and 0.05 below, so neither
    // gap nor overlap is left.
    EXPECT_EQ(fitted.top->anchorMin(), (Vector2{0.0f, 0.95f}));
    EXPECT_EQ(fitted.top->anchorMax(), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(fitted.bottom->anchorMin(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fitted.bottom->anchorMax(), (Vector2{1.0f, 0.05f}));

    // Read once: a later change of the screen does not refit.
    Engine::Screen::SetSafeArea({0.0f, 0.0f, 1000.0f, 2000.0f});
    Frames(2);
    EXPECT_EQ(fitted.own->anchorMin(), (Vector2{0.0f, 0.05f}));
}

TEST_F(SafeArea, AScreenWithoutCutOutsFillsItAndLeavesTheStripsEmpty)
{
    // Sets no screen size or area, so it relies on the default safe area covering the whole
    // screen.
    const Fitted fitted = Fit();
    EXPECT_EQ(fitted.own->anchorMin(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fitted.own->anchorMax(), (Vector2{1.0f, 1.0f}));
    // Equal lower and upper anchors mean a strip with no height between them.
    EXPECT_EQ(fitted.top->anchorMin().y, fitted.top->anchorMax().y);
    EXPECT_EQ(fitted.bottom->anchorMin().y, fitted.bottom->anchorMax().y);
}

} // namespace
