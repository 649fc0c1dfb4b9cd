/*
 * Checks the values that rectangles, canvases and text labels derive from what is set on them. The
 * rectangle tests set pivot, size, corners or anchors and read the results back. The canvas tests
 * resize the screen and read the scale, or nest one canvas in another and ask for its root. The
 * text test feeds raw strings to one label and compares the visible text with the stored one.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

using UILayout = Testing::EngineFixture;

TEST_F(UILayout, MovingOneCornerKeepsTheOther)
{
    RectTransform& rect = GameObject::Create("Panel").AddComponent<RectTransform>();
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({200.0f, 100.0f});
    rect.SetAnchoredPosition({10.0f, 20.0f});
    // The lower corner is the anchored position minus pivot times size: 10 - 0.5 * 200 = -90 and
    // 20 - 0 * 100 = 20. The upper corner adds the size, which gives (110, 120).
    EXPECT_EQ(rect.offsetMin(), Vector2(-90.0f, 20.0f));
    EXPECT_EQ(rect.offsetMax(), Vector2(110.0f, 120.0f));

    // Size and position have to change together here. The size becomes 160 by 120 and the position
    // (30, 0); with either left alone the upper corner would move.
    rect.SetOffsetMin({-50.0f, 0.0f});
    EXPECT_EQ(rect.offsetMin(), Vector2(-50.0f, 0.0f));
    EXPECT_EQ(rect.offsetMax(), Vector2(110.0f, 120.0f));

    rect.SetOffsetMax({0.0f, 0.0f});
    EXPECT_EQ(rect.offsetMin(), Vector2(-50.0f, 0.0f));
    EXPECT_EQ(rect.offsetMax(), Vector2(0.0f, 0.0f));

    rect.Stretch();
    EXPECT_EQ(rect.anchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.anchorMax(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.sizeDelta(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0.0f, 0.0f));
}

struct ScaleCase {
    int width;
    int height;
    float match;
    float expected;
};

TEST_F(UILayout, ACanvasScalesWithTheScreenByWidthHeightOrABlend)
{
    Canvas& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});

    // Match 0 takes the width ratio (1440 / 1080 = 4/3) and match 1 the height ratio. The 2160x960
    // case has ratios 2 and 0.5 and expects 1, as a blend of their logarithms gives; a plain
    // average would be 1.25.
    const std::vector<ScaleCase> cases = {
        {1080, 1920, 0.0f, 1.0f}, {2160, 3840, 0.8f, 2.0f}, {1440, 1920, 0.0f, 4.0f / 3.0f},
        {1440, 1920, 1.0f, 1.0f}, {2160, 960, 0.5f, 1.0f},  {1080, 1920, 7.0f, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.expected);
    }
    // The last case asked for 7, which is clamped to 1. Its screen equals the reference
    // resolution, so its scale is 1 at any match and only this getter shows the clamp.
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 1.0f);
}

TEST_F(UILayout, ANestedCanvasFindsItsRoot)
{
    Canvas& root = GameObject::Create("Canvas").AddComponent<Canvas>();
    GameObject& holder = GameObject::Create("Holder", &root.transform());
    Canvas& nested = GameObject::Create("Popup", &holder.transform()).AddComponent<Canvas>();
    EXPECT_TRUE(root.isRootCanvas());
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(&nested.rootCanvas(), &root);
}

TEST_F(UILayout, SafeAreaAnchorsComeFromTheScreen)
{
    Screen::SetSize(1080, 1920);
    Screen::SetSafeArea(Rect(0.0f, 96.0f, 1080.0f, 1728.0f));
    const Rect safe = Screen::safeArea();
    RectTransform& rect = GameObject::Create("SafeArea").AddComponent<RectTransform>();
    // Anchors are fractions of the screen: 96 / 1920 = 0.05 at the bottom and (96 + 1728) / 1920 =
    // 0.95 at the top.
    rect.SetAnchorMin({safe.xMin() / Screen::width(), safe.yMin() / Screen::height()});
    rect.SetAnchorMax({safe.xMax() / Screen::width(), safe.yMax() / Screen::height()});
    EXPECT_EQ(rect.anchorMin(), Vector2(0.0f, 0.05f));
    EXPECT_EQ(rect.anchorMax(), Vector2(1.0f, 0.95f));
}

struct RichCase {
    std::string raw;
    std::string visible;
};

TEST_F(UILayout, RichTextReadsWithoutItsTagsAndKeepsTheRawText)
{
    // Only a recognised, complete tag disappears, in either letter case. An unknown name, a
    // missing closing bracket or a colour with non-hex digits leaves the characters visible, and
    // tags inside noparse are shown as text.
    const std::vector<RichCase> cases = {
        {"Please \n <color=#e66501>turn on the internet</color> \nfor", "Please \n turn on the internet \nfor"},
        {"<i>Please Wait...</i>", "Please Wait..."},
        {"<size=40><B>BIG</B></size> win", "BIG win"},
        {"<#FF5E00>5</color> left", "5 left"},
        {"one<br>two", "one\ntwo"},
        {"a < b and c > d", "a < b and c > d"},
        {"<3 <unknown>tag</unknown>", "<3 <unknown>tag</unknown>"},
        {"<color=#fff unclosed", "<color=#fff unclosed"},
        {"<#GGGGGG>x", "<#GGGGGG>x"},
        {"<noparse><b>raw</b></noparse><b>!</b>", "<b>raw</b>!"},
        {"<sprite=3> x2", " x2"},
        {"", ""},
    };
    Text& label = GameObject::Create("Message").AddComponent<Text>();
    for (const RichCase& c : cases) {
        label.SetText(c.raw);
        EXPECT_EQ(label.visibleText(), c.visible) << c.raw;
        EXPECT_EQ(label.text(), c.raw);
    }

    label.SetSupportRichText(false);
    label.SetText("<b>as typed</b>");
    EXPECT_EQ(label.visibleText(), "<b>as typed</b>");
}

} // namespace
