/*
 * Checks how pointer events reach the handlers on a game object and how a Button and a Toggle
 * react to them. A small handler component writes what it receives into a list held by the
 * fixture, so the first test can compare the whole order of delivery at once. The second test
 * drives real controls through enter, down, up, click and exit and looks at their state between
 * the steps. Both pass one PointerEventData through the whole sequence, because the calls keep the
 * entered object, the pressed object and the click count in it.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/PointerEvents.h"
#include "Platform/Engine/UI/Toggle.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes each event it takes, under its own tag, into a shared list.
class PointerLog final : public Component, public PointerHandler {
public:
    // Borrowed, not owned. It must be set before the first event arrives, because Note
    // dereferences it without a check; UIPointer::Log does that.
    std::vector<std::string>* events = nullptr;
    std::string tag;
    // Read after the entry is written, so a throwing handler still shows up in the list.
    bool throws = false;

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    void Note(const std::string& what)
    {
        // The entry must come before the throw: with tag "first" and a press, "first down" is
        // listed although the call then ends in an exception.
        events->push_back(tag + " " + what);
        if (throws) {
            throw std::runtime_error(tag + " failed");
        }
    }
};

class UIPointer : public Testing::EngineFixture {
protected:
    // Adds one more log to the object. Several logs on the same object are expected to hear an
    // event in the order they were added, and the returned reference lets the caller make one
    // throw or switch it off.
    PointerLog& Log(GameObject& object, const std::string& tag)
    {
        auto& handler = object.AddComponent<PointerLog>();
        handler.events = &events;
        handler.tag = tag;
        return handler;
    }

    // Shared by the handlers of a test, so the order between different handlers can be seen too.
    std::vector<std::string> events;
};

// The logs on the parent and the child are there to stay silent: an entry from either would mean
// that events travel up or down the hierarchy.
TEST_F(UIPointer, AnEventReachesTheEnabledHandlersOnItsObjectOnlyAndOutlivesOneThatThrows)
{
    GameObject& parent = GameObject::Create("Parent");
    GameObject& target = GameObject::Create("Target", &parent.transform());
    GameObject& child = GameObject::Create("Child", &target.transform());
    Log(parent, "parent");
    Log(child, "child");
    // The throwing handler is added before "second", so the entries of "second" prove that the
    // exception does not stop the delivery.
    Log(target, "first").throws = true;
    Log(target, "off").SetEnabled(false);
    Log(target, "second");

    PointerEventData data;
    // The result is true although one of the handlers throws, since the event was still taken.
    EXPECT_TRUE(PointerEvents::Enter(target, data));
    EXPECT_TRUE(PointerEvents::Down(target, data));
    EXPECT_EQ(data.pointerEnter.get(), &target);
    EXPECT_EQ(data.pointerPress.get(), &target);
    EXPECT_TRUE(PointerEvents::Up(target, data));
    EXPECT_TRUE(PointerEvents::Click(target, data));
    EXPECT_TRUE(PointerEvents::Exit(target, data));
    EXPECT_EQ(data.pointerEnter.get(), nullptr);
    EXPECT_EQ(data.pointerPress.get(), nullptr);
    EXPECT_EQ(data.clickCount, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"first enter", "second enter", "first down", "second down", "first up",
                                                "second up", "first click", "second click", "first exit",
                                                "second exit"}));
    // One handler throws once for each of the five events, which gives five logged exceptions.
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 5u);

    // Nothing takes an event on an inactive object or on one without handlers.
    events.clear();
    target.SetActive(false);
    EXPECT_FALSE(PointerEvents::Click(target, data));
    EXPECT_FALSE(PointerEvents::Click(GameObject::Create("Bare"), data));
    EXPECT_TRUE(events.empty());
    // Still the 1 from the earlier click: neither refused click is counted.
    EXPECT_EQ(data.clickCount, 1);
}

struct ControlCase {
    const char* name;
    // Takes the base class so that the same row can be applied to a Button and to a Toggle.
    std::function<void(Selectable&)> arrange;
    // Tells whether a press and a click are expected to work. Focus is worked out separately, as a
    // pressable control may still stay out of navigation.
    bool pressable;
};

TEST_F(UIPointer, AControlShowsThePointerAndOnlyAPressableOneTakesTheFocusAndTheClick)
{
    const std::vector<ControlCase> cases = {
        {"pressable", [](Selectable&) {}, true},
        {"not interactable", [](Selectable& s) { s.SetInteractable(false); }, false},
        {"outside navigation",
         [](Selectable& s) {
             Navigation none;
             none.mode = Navigation::Mode::None;
             s.SetNavigation(none);
         },
         true},
    };
    for (const ControlCase& c : cases) {
        // Three rows with two kinds of control make six runs.
        for (const bool toggle : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (toggle ? " toggle" : " button"));
            // Removes the event system and the control of the run before, so the selection checked
            // below belongs to the system created next.
            World::Reset();
            UseTestDataFolder();
            EventSystem& system = GameObject::Create("EventSystem").AddComponent<EventSystem>();
            GameObject& object = GameObject::Create("Control");
            int clicks = 0;
            Selectable* control = nullptr;
            if (toggle) {
                auto& t = object.AddComponent<Toggle>();
                // A toggle has no click event here, so its value change stands for the click: one
                // click flips the value once and counts 1.
                t.onValueChanged.Subscribe([&clicks](bool) { ++clicks; });
                control = &t;
            } else {
                auto& b = object.AddComponent<Button>();
                b.onClick.Subscribe([&clicks] { ++clicks; });
                control = &b;
            }
            c.arrange(*control);
            // Worked out after arrange, from the navigation the control really has. The untouched
            // row gives true, the one that is not interactable gives false, and the one outside
            // navigation is pressable but gives false.
            const bool focuses = c.pressable && control->navigation().mode != Navigation::Mode::None;

            PointerEventData data;
            PointerEvents::Enter(object, data);
            // Holds for the control that is not interactable as well: hovering is tracked even
            // where pressing is refused.
            EXPECT_TRUE(control->isPointerInside());
            PointerEvents::Down(object, data);
            EXPECT_EQ(control->isPointerDown(), c.pressable);
            EXPECT_EQ(system.currentSelectedGameObject() == &object, focuses);
            PointerEvents::Up(object, data);
            EXPECT_FALSE(control->isPointerDown());
            // Guards against a click raised by the release, which would make the count 2 after the
            // explicit Click.
            EXPECT_EQ(clicks, 0) << "the click comes on its own";
            PointerEvents::Click(object, data);
            EXPECT_EQ(clicks, c.pressable ? 1 : 0);
            PointerEvents::Exit(object, data);
            EXPECT_FALSE(control->isPointerInside());
        }
    }
}

} // namespace
