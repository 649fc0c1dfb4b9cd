/*
 * Checks the UI controls both as code sets them and as a player reaches them through the UI helper
 * calls. Setters on a control apply its own rules, such as clamping and reporting only real
 * changes, while the helpers also refuse a control that cannot be used and return false. The tests
 * subscribe to the change events or read the state back to see which calls took effect.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UI.h"

#include <vector>

using namespace Engine;

namespace {

using UIControls = Testing::EngineFixture;

TEST_F(UIControls, AToggleClickFlipsItAndReportsTheNewState)
{
    Toggle& toggle = GameObject::Create("Music").AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.Subscribe([&seen](bool on) { seen.push_back(on); });

    // A new toggle is off. Click takes the control and Press its object, and both flip it, giving
    // the reports true and then false.
    EXPECT_TRUE(UI::Click(toggle));
    EXPECT_TRUE(UI::Press(toggle.gameObject()));
    toggle.SetIsOn(false); // already off: no report
    toggle.SetInteractable(false);
    // The refused click leaves the state alone and adds no report.
    EXPECT_FALSE(UI::Click(toggle));

    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

struct SliderCase {
    float min;
    float max;
    bool whole;
    // The value handed to SetValue; expected is what value() returns afterwards.
    float set;
    float expected;
};

TEST_F(UIControls, ASliderHoldsItsValueInRangeAndToWholeNumbers)
{
    // Values are clamped to the range, so 12.7 becomes 10 even with whole numbers. Halves round to
    // the even neighbour: 2.5 gives 2, not 3.
    const std::vector<SliderCase> cases = {
        {0.0f, 10.0f, false, -5.0f, 0.0f}, {0.0f, 10.0f, false, 15.0f, 10.0f}, {0.0f, 10.0f, false, 3.4f, 3.4f},
        {0.0f, 10.0f, true, 3.4f, 3.0f},   {0.0f, 10.0f, true, 3.6f, 4.0f},    {0.0f, 10.0f, true, 2.5f, 2.0f},
        {0.0f, 10.0f, true, 12.7f, 10.0f}, {1.0f, 5.0f, false, 0.0f, 1.0f},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set);
        Slider& slider = GameObject::Create("Slider").AddComponent<Slider>();
        slider.SetMaxValue(c.max);
        slider.SetMinValue(c.min);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
    }
}

TEST_F(UIControls, ASliderReportsOnlyRealChangesAndFollowsANarrowedRange)
{
    Slider& slider = GameObject::Create("Loading").AddComponent<Slider>();
    slider.SetMaxValue(10.0f);
    std::vector<float> seen;
    slider.onValueChanged.Subscribe([&seen](float v) { seen.push_back(v); });

    slider.SetValue(8.0f);
    slider.SetValue(8.0f);
    // Clamped first and then compared with the old value, so the report says 10, not 20.
    slider.SetValue(20.0f);
    // Narrowing the range pulls the value from 10 down to 5, and that counts as a change and is
    // reported.
    slider.SetMaxValue(5.0f);
    // Changes the value without a fourth report. Normalized it is 1 of 5, or 0.2.
    slider.SetValueWithoutNotify(1.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.2f);

    EXPECT_EQ(seen, (std::vector<float>{8.0f, 10.0f, 5.0f}));
}

TEST_F(UIControls, APlayerDragReachesOnlyAPressableSlider)
{
    GameObject& panel = GameObject::Create("Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Slider& slider = GameObject::Create("Volume", &panel.transform()).AddComponent<Slider>();

    EXPECT_TRUE(UI::SetSliderValue(slider, 0.75f));
    // The group sits on the parent, so switching it off there also blocks the slider below it, and
    // the value stays at 0.75.
    group.SetInteractable(false);
    EXPECT_FALSE(UI::SetSliderValue(slider, 0.25f));

    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST_F(UIControls, ImageFillIsHeldWithinZeroAndOne)
{
    Image& meter = GameObject::Create("Meter").AddComponent<Image>();
    // A new image is completely filled, so the first case below is a real change.
    EXPECT_FLOAT_EQ(meter.fillAmount(), 1.0f);
    for (const auto& [set, expected] :
         std::vector<std::pair<float, float>>{{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
        meter.SetFillAmount(set);
        EXPECT_FLOAT_EQ(meter.fillAmount(), expected) << set;
    }
}

TEST_F(UIControls, ImageAlphaAndNativeSize)
{
    Image& dot = GameObject::Create("Dot 0").AddComponent<Image>();
    dot.SetColor(Color::black());
    // Replaces only the alpha and leaves the black of the line before.
    dot.SetAlpha(0.4f);
    dot.SetSprite(Sprite::Create(Texture2D("dot", 64, 32), Rect(0, 0, 64, 32)));
    // Needs the sprite set first, as the size comes from its rectangle: 64 by 32.
    dot.SetNativeSize();

    EXPECT_EQ(dot.color(), Color(0.0f, 0.0f, 0.0f, 0.4f));
    EXPECT_EQ(dot.sprite()->name(), "dot");
    EXPECT_EQ(dot.gameObject().GetComponent<RectTransform>()->sizeDelta(), Vector2(64.0f, 32.0f));
}

TEST_F(UIControls, ScrollPositionSetByCodeStaysAsSetButAPlayerDragStaysInRange)
{
    ScrollRect& credits = GameObject::Create("Credits").AddComponent<ScrollRect>();
    credits.SetHorizontal(false);

    // A position set by code is stored as given, far outside 0 to 1.
    credits.SetNormalizedPosition({0.0f, 4599.0f});
    EXPECT_EQ(credits.normalizedPosition(), Vector2(0.0f, 4599.0f));

    // The player's way obeys the limits: x stays 0 because horizontal scrolling is off, and y is
    // clamped from -2 to 0.
    EXPECT_TRUE(UI::ScrollTo(credits, {0.7f, -2.0f}));
    EXPECT_EQ(credits.normalizedPosition(), Vector2(0.0f, 0.0f));

    credits.SetEnabled(false);
    EXPECT_FALSE(UI::ScrollTo(credits, {0.0f, 0.5f}));
    EXPECT_EQ(credits.normalizedPosition(), Vector2(0.0f, 0.0f));
}

TEST_F(UIControls, TheFocusIsTheCurrentEventSystemsSelection)
{
    EXPECT_EQ(EventSystem::current(), nullptr);
    Button& play = GameObject::Create("Play").AddComponent<Button>();
    play.Select(); // no event system: nothing to hold the focus
    int clicks = 0;
    play.onClick.Subscribe([&clicks] { ++clicks; });
    // Nothing holds the focus yet, so the submit is refused and no click is counted; the total
    // below is 1, not 2.
    EXPECT_FALSE(UI::Submit());

    EventSystem& system = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    ASSERT_EQ(EventSystem::current(), &system);
    play.Select();
    EXPECT_EQ(system.currentSelectedGameObject(), &play.gameObject());
    EXPECT_TRUE(UI::Submit());
    EXPECT_EQ(clicks, 1);

    // The selection follows the object's lifetime: it still names the button until the frame ends,
    // then reads as null, and a submit has no receiver.
    Object::Destroy(&play.gameObject());
    EXPECT_EQ(system.currentSelectedGameObject(), &play.gameObject()); // live until the frame ends
    Frame();
    EXPECT_EQ(system.currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(UI::Submit());

    // A disabled event system no longer counts as the current one, although the object still
    // exists.
    system.SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

} // namespace
