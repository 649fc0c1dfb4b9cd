/*
 * Checks pressing buttons from code, by reference or by hierarchy path, along with finding
 * objects, naming their paths, listing pressable buttons and telling what is visible. The fixture
 * builds a small hierarchy with groups at two levels, and the button's listener writes into a call
 * list. A press can therefore be judged by its return value, by that list and by what the event
 * system has selected. The table tests tear the fixture down and set it up again for each row, so
 * no arrangement leaks into the next.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/UI.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Canvas / Panel / Ok, with a group on the canvas and on the panel, and an event system beside.
class UIPress : public Testing::EngineFixture {
protected:
    // Runs more than once within a table test, so it has to reset what the fixture object itself
    // keeps: the call list is emptied and the pointers are set to the new objects.
    void SetUp() override
    {
        EngineFixture::SetUp();
        calls.clear();
        system = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas = &GameObject::Create("Canvas");
        canvasGroup = &canvas->AddComponent<CanvasGroup>();
        panel = &GameObject::Create("Panel", &canvas->transform());
        panelGroup = &panel->AddComponent<CanvasGroup>();
        okObject = &GameObject::Create("Ok", &panel->transform());
        ok = &okObject->AddComponent<Button>();
        ok->onClick.Subscribe([this] { calls.push_back("ok"); });
    }

public:
    // Public because the table lambdas reach these members through a UIPress reference, which C++
    // does not allow a derived test class to do with protected members. The pointers do not own
    // their objects and are valid until the next TearDown.
    EventSystem* system = nullptr;
    GameObject* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* panelGroup = nullptr;
    GameObject* okObject = nullptr;
    Button* ok = nullptr;
    std::vector<std::string> calls;
};

TEST_F(UIPress, CallsTheListenersInSubscriptionOrderAndFocusesTheButton)
{
    // Joins the listener from SetUp, so two presses with two listeners give four entries, in the
    // order of subscription within each press.
    ok->onClick.Subscribe([this] { calls.push_back("second"); });

    EXPECT_TRUE(UI::Press(*ok));
    EXPECT_TRUE(UI::Press("Canvas/Panel/Ok"));

    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "second", "ok", "second"}));
    EXPECT_EQ(system->currentSelectedGameObject(), okObject);
}

// A row changes the hierarchy and says whether a press should still count. Some rows block nothing
// and are there to show where the blocking stops.
struct Blocker {
    const char* name;
    std::function<void(UIPress&)> arrange;
    // Drives four expectations at once: the result of the press, the number of calls, the
    // selection and the list of pressable buttons.
    bool counts;
};

TEST_F(UIPress, CountsOnlyOnAPressableButton)
{
    // The rows cover the button itself, its ancestors and the groups above it. The last one shows
    // that alpha plays no part: a canvas at alpha 0 is invisible, yet its button can be pressed.
    const std::vector<Blocker> cases = {
        {"button object inactive", [](UIPress& t) { t.okObject->SetActive(false); }, false},
        {"parent inactive", [](UIPress& t) { t.panel->SetActive(false); }, false},
        {"component disabled", [](UIPress& t) { t.ok->SetEnabled(false); }, false},
        {"not interactable", [](UIPress& t) { t.ok->SetInteractable(false); }, false},
        {"destroyed this frame", [](UIPress& t) { Object::Destroy(t.ok); }, false},
        {"panel group locked", [](UIPress& t) { t.panelGroup->SetInteractable(false); }, false},
        {"canvas group locked", [](UIPress& t) { t.canvasGroup->SetInteractable(false); }, false},
        {"locked group on the button's own object",
         [](UIPress& t) { t.okObject->AddComponent<CanvasGroup>().SetInteractable(false); }, false},
        {"panel ignores the locked canvas group",
         [](UIPress& t) {
             // The flag on the panel cuts off the groups above it, so the lock on the canvas never
             // reaches the button.
             t.canvasGroup->SetInteractable(false);
             t.panelGroup->SetIgnoreParentGroups(true);
         },
         true},
        {"a group that ignores its parents still counts itself",
         [](UIPress& t) {
             // The flag shuts out the parents only; the panel's own lock still applies to what
             // lies below it.
             t.panelGroup->SetInteractable(false);
             t.panelGroup->SetIgnoreParentGroups(true);
         },
         false},
        {"a disabled locked group counts for nothing",
         [](UIPress& t) {
             // A disabled group is treated as if it were not there, even though its lock stays
             // set.
             t.canvasGroup->SetInteractable(false);
             t.canvasGroup->SetEnabled(false);
         },
         true},
        {"faded out but interactable", [](UIPress& t) { t.canvasGroup->SetAlpha(0.0f); }, true},
    };
    for (const Blocker& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp once and will call TearDown once after the
        // body, so tearing down first keeps the two in pairs.
        TearDown();
        SetUp();
        c.arrange(*this);

        EXPECT_EQ(UI::Press(*ok), c.counts);
        EXPECT_EQ(calls.size(), c.counts ? 1u : 0u);
        // A refused press must leave the selection empty, as it is in the fresh event system.
        EXPECT_EQ(system->currentSelectedGameObject(), c.counts ? okObject : nullptr);
        EXPECT_EQ(UI::PressableButtons(*canvas).size(), c.counts ? 1u : 0u);
    }
}

// Focus and press are separate: the listener is called as usual, but the selection stays empty.
TEST_F(UIPress, AButtonThatNavigatesNowhereIsPressedWithoutTakingTheFocus)
{
    Navigation none;
    none.mode = Navigation::Mode::None;
    ok->SetNavigation(none);

    EXPECT_TRUE(UI::Press(*ok));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(UIPress, AThrowingListenerIsLoggedAndThePressStillCounts)
{
    // Takes out the listener from SetUp, so the throwing one is alone and the press counts on its
    // account.
    ok->onClick.Clear();
    ok->onClick.Subscribe([] { throw std::runtime_error("listener failed"); });

    EXPECT_TRUE(UI::Press(*ok));
    EXPECT_TRUE(log.Contains(LogType::Exception, "listener failed"));
}

TEST_F(UIPress, PathsThatLeadToNoControlPressNothing)
{
    EXPECT_FALSE(UI::Press("Canvas/Panel/Missing"));
    EXPECT_FALSE(UI::Press("Nowhere/Ok"));
    // This path leads to an object that exists but has no button, unlike the two before it, which
    // lead to nothing.
    EXPECT_FALSE(UI::Press("Canvas/Panel"));
    EXPECT_TRUE(calls.empty());
    // A leading slash is accepted when searching, while PathOf answers without one.
    EXPECT_EQ(UI::Find("/Canvas/Panel/Ok"), okObject);
    EXPECT_EQ(UI::PathOf(*okObject), "Canvas/Panel/Ok");
}

TEST_F(UIPress, FindAnswersForTheHierarchyAsItIsNowAfterARenameMoveOrDestroy)
{
    // Each change below comes after a successful lookup of the path it breaks, so an answer
    // remembered from before the change would show up as a wrong result.
    EXPECT_EQ(UI::Find("Canvas/Panel/Ok"), okObject);
    okObject->SetName("Done");
    EXPECT_EQ(UI::Find("Canvas/Panel/Ok"), nullptr);
    EXPECT_EQ(UI::Find("Canvas/Panel/Done"), okObject);
    okObject->transform().SetParent(&canvas->transform());
    EXPECT_EQ(UI::Find("Canvas/Panel/Done"), nullptr);
    EXPECT_EQ(UI::Find("Canvas/Done"), okObject);

    // A root made later under the same name comes after the first in hierarchy order.
    GameObject& second = GameObject::Create("Canvas");
    GameObject& other = GameObject::Create("Other", &second.transform());
    // The first root named "Canvas" has no child "Other", so the search has to go on to the second
    // root instead of giving up at the first match of a name.
    EXPECT_EQ(UI::Find("Canvas/Other"), &other);
    EXPECT_EQ(UI::Find("Canvas/Done"), okObject);
    // Immediate, because the very next line expects the object to be gone and no frame runs in
    // between.
    Object::DestroyImmediate(okObject);
    EXPECT_EQ(UI::Find("Canvas/Done"), nullptr);
}

// Two of the four buttons must be left out: one is not interactable, the other sits on an inactive
// object. The remaining two come in the order they were created under the panel.
TEST_F(UIPress, PressableButtonsListsTheReachableOnesInHierarchyOrder)
{
    GameObject& cancel = GameObject::Create("Cancel", &panel->transform());
    Button& cancelButton = cancel.AddComponent<Button>();
    GameObject& locked = GameObject::Create("Locked", &panel->transform());
    locked.AddComponent<Button>().SetInteractable(false);
    GameObject& hidden = GameObject::Create("Hidden", &canvas->transform());
    hidden.AddComponent<Button>();
    hidden.SetActive(false);

    EXPECT_EQ(UI::PressableButtons(*canvas), (std::vector<Button*>{ok, &cancelButton}));
}

// A row changes the hierarchy and says whether the button should still count as visible.
struct Visibility {
    const char* name;
    std::function<void(UIPress&)> arrange;
    bool visible;
};

TEST_F(UIPress, VisibleWhileActiveAndNotFadedOut)
{
    // Visibility depends on the alpha being above zero, not on its size: 0.5 is visible, while 0
    // and -0.3 are not.
    const std::vector<Visibility> cases = {
        {"as built", [](UIPress&) {}, true},
        {"half faded", [](UIPress& t) { t.canvasGroup->SetAlpha(0.5f); }, true},
        {"canvas faded out", [](UIPress& t) { t.canvasGroup->SetAlpha(0.0f); }, false},
        {"faded below zero", [](UIPress& t) { t.panelGroup->SetAlpha(-0.3f); }, false},
        {"panel ignores the faded canvas",
         [](UIPress& t) {
             // As with locking, the flag on the panel keeps the alpha of the canvas away from the
             // button.
             t.canvasGroup->SetAlpha(0.0f);
             t.panelGroup->SetIgnoreParentGroups(true);
         },
         true},
        {"faded-out group disabled",
         [](UIPress& t) {
             // The alpha stays at 0, but a disabled group no longer has a say.
             t.canvasGroup->SetAlpha(0.0f);
             t.canvasGroup->SetEnabled(false);
         },
         true},
        {"parent inactive", [](UIPress& t) { t.panel->SetActive(false); }, false},
    };
    for (const Visibility& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        // The button's object has no group of its own, so the result comes from its ancestors
        // alone.
        EXPECT_EQ(UI::IsVisible(*okObject), c.visible);
    }
}

} // namespace
