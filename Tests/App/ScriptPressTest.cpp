/*
 * Builds a small UI tree in the engine's world and presses controls by path through
 * App::ScriptPress::At. The result tells whether the path named an object, whether the press
 * counted and, if not, why. A click counter subscribed to the button shows that the reported
 * outcome matches what the button itself received. The fixture rebuilds the tree from an empty
 * world for each arrangement, so one blocked state cannot leak into the next.
 */
#include "App/ScriptPress.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::GameObject;

// A UI root with one button under a screen, and the dialog box beside it.
class ScriptPressTest : public ::testing::Test {
public:
    // Public because the table's lambdas reach the members through a ScriptPressTest reference;
    // from a derived test class, protected members would not be accessible that way.
    void SetUp() override
    {
        // SetUp also runs again in the middle of a test, so the old tree has to go first or a
        // second "UI" root would answer to the same paths.
        Engine::World::Reset();
        clicks = 0;
        GameObject& ui = GameObject::Create("UI");
        screen = &GameObject::Create("Screen", &ui.transform());
        button = &GameObject::Create("Go", &screen->transform()).AddComponent<Engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        GameObject& box = GameObject::Create("DialogBox", &ui.transform());
        popUp = &GameObject::Create("PopUp", &box.transform());
        GameObject::Create("Title", &popUp->transform()).AddComponent<Engine::Text>().SetText("No Internet");
        ok = &GameObject::Create("Default", &popUp->transform()).AddComponent<Engine::Button>();
        // The dialog starts closed. Left open, it would cover the button and the "pressable" case
        // would fail.
        popUp->SetActive(false);
    }

    void TearDown() override { Engine::World::Reset(); }

    // Non-owning pointers into the world; they go stale at World::Reset and are good again once
    // SetUp has refilled them.
    GameObject* screen = nullptr;
    GameObject* popUp = nullptr;
    Engine::Button* button = nullptr;
    Engine::Button* ok = nullptr;
    int clicks = 0;
};

TEST_F(ScriptPressTest, APressCountsOnlyOnAPressableUncoveredControlAndElseSaysWhy)
{
    // The arrange step is a plain function pointer, so its lambdas cannot capture and get the
    // fixture as a parameter. A blocked ancestor is named by its path in the reason, while the
    // control's own state is reported without one.
    const struct {
        const char* name;
        void (*arrange)(ScriptPressTest&);
        const char* reason; // empty: the press counts
    } cases[] = {
        {"pressable", [](ScriptPressTest&) {}, ""},
        {"own object off", [](ScriptPressTest& t) { t.button->gameObject().SetActive(false); }, "inactive"},
        {"screen off", [](ScriptPressTest& t) { t.screen->SetActive(false); }, "inactive (UI/Screen is off)"},
        {"disabled", [](ScriptPressTest& t) { t.button->SetEnabled(false); }, "its control is disabled"},
        {"not interactable", [](ScriptPressTest& t) { t.button->SetInteractable(false); }, "not interactable"},
        {"group off", [](ScriptPressTest& t) { t.screen->AddComponent<Engine::CanvasGroup>().SetInteractable(false); },
         "not interactable under UI/Screen"},
        {"dialog over it", [](ScriptPressTest& t) { t.popUp->SetActive(true); },
         "covered by the dialog \"No Internet\""},
    };
    for (const auto& c : cases) {
        // The framework has already called this once for the test; calling it per case undoes the
        // previous arrangement and sets the counter back to 0.
        SetUp();
        c.arrange(*this);
        const App::ScriptPress press = App::ScriptPress::At("UI/Screen/Go");
        EXPECT_TRUE(press.found) << c.name;
        EXPECT_EQ(press.reason, c.reason) << c.name;
        EXPECT_EQ(press.counted, std::string(c.reason).empty()) << c.name;
        // Guards both ways: a counted press must click exactly once, and a refused one must not
        // reach the handler at all.
        EXPECT_EQ(clicks, press.counted ? 1 : 0) << c.name;
    }
}

TEST_F(ScriptPressTest, TheDialogsOwnButtonTakesThePressAndAPathThatNamesNothingIsNotFound)
{
    popUp->SetActive(true);
    const App::ScriptPress press = App::ScriptPress::At("UI/DialogBox/PopUp/Default");
    EXPECT_TRUE(press.counted);
    EXPECT_EQ(press.reason, "");

    const App::ScriptPress none = App::ScriptPress::At("UI/Screen/Gone");
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.counted);

    // Unlike the path before it, this one names an object, so it is found; the press fails because
    // a text takes no press.
    const App::ScriptPress title = App::ScriptPress::At("UI/DialogBox/PopUp/Title");
    EXPECT_TRUE(title.found);
    EXPECT_EQ(title.reason, "no button or toggle there");
}

} // namespace
