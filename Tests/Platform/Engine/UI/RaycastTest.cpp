/*
 * Checks where rectangles end up on screen and which images a ray through a screen point hits.
 * Layout is given in canvas units and points in pixels, and the canvas scale of 2 makes a mix-up
 * of the two visible. The fixture sets up the screen, the canvas and the raycaster; Box adds
 * images, and HitsAt turns a raycast into a list of names whose order can be compared.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A 1080 x 1920 screen, a root canvas at scale 2 and a raycaster on it.
class UIRaycast : public Testing::EngineFixture {
protected:
    // The screen size is fixed before the canvas exists. At scale 2 the 1080 x 1920 pixels are 540
    // x 960 canvas units.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);
        canvasObject = &GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvas->SetScaleFactor(2.0f);
        raycaster = &canvasObject->AddComponent<GraphicRaycaster>();
    }

    // An image of `size` units whose lower-left corner sits `at` units from its parent's.
    GameObject& Box(const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr)
    {
        GameObject& box = GameObject::Create(name, &(parent != nullptr ? *parent : *canvasObject).transform());
        RectTransform& rect = RectTransform::Of(box);
        // With both anchors and the pivot in the lower-left corner, the anchored position is the
        // plain offset between the two corners and the size delta is the size itself.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        // The image is what a ray can hit; a rectangle alone would give no result.
        box.AddComponent<Image>();
        return box;
    }

    // Takes the point in pixels, unlike Box, which works in units: the pixel (90, 90) is the unit
    // (45, 45). The names keep the order the raycaster gives.
    std::vector<std::string> HitsAt(Vector2 point) const
    {
        PointerEventData data;
        data.position = point;
        std::vector<RaycastResult> results;
        raycaster->Raycast(data, results);
        std::vector<std::string> names;
        for (const RaycastResult& hit : results) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
};

TEST_F(UIRaycast, ARectangleLiesOnScreenThroughItsParentsAnchorsAndTheCanvasScale)
{
    // Doubled by the scale, this is a corner at (200, 100) and a size of 400 x 600 pixels, so the
    // upper-right corner lies at (600, 700).
    GameObject& panel = Box("Panel", {100.0f, 50.0f}, {200.0f, 300.0f});
    GameObject& stretched = GameObject::Create("Stretched", &panel.transform());
    RectTransform::Of(stretched).Stretch();
    // Moves only the lower-left corner, by 20 pixels each way to (220, 120). The other corner
    // stays at (600, 700), which leaves 380 x 580.
    RectTransform::Of(stretched).SetOffsetMin({10.0f, 10.0f});
    GameObject& centred = GameObject::Create("Centred", &panel.transform());
    // The panel's middle is at (400, 400) in pixels and the size is 40 x 80, so the corner is at
    // (380, 360).
    RectTransform::Of(centred).SetSizeDelta({20.0f, 40.0f}); // anchors and pivot in the middle
    // A negative width is kept as it is rather than turned round: -20 units become -40 pixels, and
    // the opposite corner lies to the left of the first.
    GameObject& inverted = Box("Inverted", {0.0f, 0.0f}, {-20.0f, 10.0f}, &panel);

    const struct {
        GameObject* object;
        Rect screen;
    } cases[] = {
        {canvasObject, {0.0f, 0.0f, 1080.0f, 1920.0f}},
        {&panel, {200.0f, 100.0f, 400.0f, 600.0f}},
        {&stretched, {220.0f, 120.0f, 380.0f, 580.0f}},
        {&centred, {380.0f, 360.0f, 40.0f, 80.0f}},
        {&inverted, {200.0f, 100.0f, -40.0f, 20.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object->name());
        const RectTransform& rect = RectTransform::Of(*c.object);
        EXPECT_EQ(rect.ScreenRect(), c.screen);
        // Corner 0 is the rectangle's origin and corner 2 the one diagonally across. World
        // positions equal screen pixels on this canvas, with z at 0.
        const auto corners = rect.WorldCorners();
        EXPECT_EQ(corners[0], Vector3(c.screen.x, c.screen.y, 0.0f));
        EXPECT_EQ(corners[2], Vector3(c.screen.x + c.screen.width, c.screen.y + c.screen.height, 0.0f));
    }
}

TEST_F(UIRaycast, ARayHitsTheTargetsUnderThePointTopmostFirst)
{
    // In pixels Back covers 0 to 200, Front 50 to 150 and Later 80 to 100 on both axes, so (90,
    // 90) lies in all three. A child is drawn over its parent and a later sibling over an earlier
    // one, hence the expected order.
    GameObject& back = Box("Back", {0.0f, 0.0f}, {100.0f, 100.0f});
    Box("Front", {25.0f, 25.0f}, {50.0f, 50.0f}, &back);
    Box("Later", {40.0f, 40.0f}, {10.0f, 10.0f});
    EXPECT_EQ(HitsAt({90.0f, 90.0f}), (std::vector<std::string>{"Later", "Front", "Back"}));
    EXPECT_EQ(HitsAt({10.0f, 10.0f}), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(HitsAt({300.0f, 300.0f}).empty());

    // Each row changes one thing that should hide the probe from the ray. In the last row the
    // image belongs to the nested canvas, which the raycaster on the root canvas does not cover.
    const struct {
        const char* name;
        std::function<void(GameObject&)> arrange;
    } missed[] = {
        {"not a raycast target", [](GameObject& g) { g.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"image disabled", [](GameObject& g) { g.GetComponent<Image>()->SetEnabled(false); }},
        {"object inactive", [](GameObject& g) { g.SetActive(false); }},
        {"under a group that lets taps through",
         [](GameObject& g) { g.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"on a nested canvas", [](GameObject& g) { g.AddComponent<Canvas>(); }},
    };
    for (const auto& c : missed) {
        SCOPED_TRACE(c.name);
        // Covers the pixels 400 to 420, so the point below is its middle and lies outside the
        // other boxes.
        GameObject& probe = Box("Probe", {200.0f, 200.0f}, {10.0f, 10.0f});
        c.arrange(probe);
        EXPECT_TRUE(HitsAt({410.0f, 410.0f}).empty());
        // Removed at once, as the next row puts its own probe in the same place.
        Object::DestroyImmediate(&probe);
    }

    // A disabled raycaster finds nothing, even at a point that lies on Back and Front, and it
    // leaves the list of raycasters until it is enabled again.
    raycaster->SetEnabled(false);
    EXPECT_TRUE(HitsAt({100.0f, 100.0f}).empty());
    EXPECT_TRUE(GraphicRaycaster::All().empty());
    raycaster->SetEnabled(true);
    EXPECT_EQ(GraphicRaycaster::All(), (std::vector<GraphicRaycaster*>{raycaster}));
}

} // namespace
