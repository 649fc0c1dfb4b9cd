/*
 * Turns queued player actions into one fixed input state per frame. InputSim writes only to the
 * queue; BeginFrame moves the current state to the previous one and builds a new current state
 * from the queue; the queries on Input read those two and never the queue. BeginFrame must
 * therefore run once per frame, before any query: a second run would make the edges of the first
 * vanish. All of it lives in one static state without locks.
 */
#include "Platform/Engine/Input.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Log.h"

#include <array>
#include <set>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int MouseButtons = 3;

struct FrameState {
    std::set<KeyCode> keys;
    std::array<bool, MouseButtons> mouse{};
    Vector2 mousePosition;
    std::vector<Touch> touches;
};

// Keys, the mouse button and its position persist from frame to frame until changed, while touches
// are used up by one BeginFrame. A key in `releaseAfterNextFrame` is also in `keys`.
struct QueuedState {
    std::set<KeyCode> keys;
    std::set<KeyCode> releaseAfterNextFrame;
    bool mouseHeld = false;
    bool releaseMouseAfterNextFrame = false;
    Vector2 mousePosition;
    std::vector<Touch> touches;
};

struct InputState {
    FrameState current;
    FrameState previous;
    QueuedState queued;
    bool simulateMouseWithTouches = true;
    // Holds "kind:name" entries, so that a name polled every frame is logged once, and a button
    // and an axis of the same name separately.
    std::set<std::string> reportedNames;
};

InputState& Devices()
{
    static InputState state;
    return state;
}

bool Held(const FrameState& frame, KeyCode key) { return frame.keys.count(key) > 0; }

bool ValidButton(int button) { return button >= 0 && button < MouseButtons; }

// An ended or canceled touch is still listed for its frame but no longer presses the mouse button.
bool Active(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

struct VirtualButton {
    const char* name;
    std::vector<KeyCode> keys;
    // -1 means that no mouse button is bound.
    int mouseButton;
};

const std::vector<VirtualButton>& VirtualButtons()
{
    static const std::vector<VirtualButton> buttons = {
        {"Cancel", {KeyCode::Escape}, -1}, {"Submit", {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}, -1},
        {"Jump", {KeyCode::Space}, -1},    {"Fire1", {KeyCode::LeftControl}, 0},
        {"Fire2", {KeyCode::LeftAlt}, 1},  {"Fire3", {KeyCode::LeftShift}, 2},
    };
    return buttons;
}

void ReportUnknown(const std::string& kind, const std::string& name)
{
    // The insert succeeds only for a new entry, which is what limits the logging.
    if (Devices().reportedNames.insert(kind + ":" + name).second) {
        Debug::LogError("Input: no " + kind + " named \"" + name + "\"");
    }
}

// Runs one of the key queries over each binding of a button, so an edge on one key counts even
// while another is held: with Space down, pressing Return makes "Submit" go down again. The mouse
// button is passed as a mouse key, which the key queries send on to the mouse state.
template <typename Test>
bool AnyOfButton(const std::string& name, Test test)
{
    for (const auto& button : VirtualButtons()) {
        if (name != button.name) {
            continue;
        }
        for (KeyCode key : button.keys) {
            if (test(key)) {
                return true;
            }
        }
        return button.mouseButton >= 0 &&
               test(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button.mouseButton));
    }
    ReportUnknown("button", name);
    return false;
}

} // namespace

namespace {
constexpr auto TouchPhaseNames = Engine::NamesOf<TouchPhase>({{TouchPhase::Began, "Began"},
                                                              {TouchPhase::Moved, "Moved"},
                                                              {TouchPhase::Stationary, "Stationary"},
                                                              {TouchPhase::Ended, "Ended"},
                                                              {TouchPhase::Canceled, "Canceled"}});
} // namespace

std::string ToString(TouchPhase phase) { return Engine::TextForm::Enum(TouchPhaseNames, phase, "Began"); }

std::string ToString(KeyCode key)
{
#define ENGINE_KEY_CODE_NAME(name) #name,
    // Built from the same list as the enum, so a key's value is its index here; a value outside
    // the list gives "None".
    static const char* const names[] = {ENGINE_KEY_CODES(ENGINE_KEY_CODE_NAME)};
#undef ENGINE_KEY_CODE_NAME
    const auto index = static_cast<std::size_t>(key);
    return index < std::size(names) ? names[index] : "None";
}

int Input::touchCount() { return static_cast<int>(Devices().current.touches.size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = Devices().current.touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Input::GetTouch: index out of bounds");
    }
    return touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() { return Devices().current.touches; }

bool Input::simulateMouseWithTouches() { return Devices().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { Devices().simulateMouseWithTouches = simulate; }

bool Input::GetMouseButton(int button)
{
    return ValidButton(button) && Devices().current.mouse[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button)
{
    // A negative button becomes a huge index here, but the range check below runs before it is
    // used.
    const auto b = static_cast<std::size_t>(button);
    return ValidButton(button) && Devices().current.mouse[b] && !Devices().previous.mouse[b];
}

bool Input::GetMouseButtonUp(int button)
{
    const auto b = static_cast<std::size_t>(button);
    return ValidButton(button) && !Devices().current.mouse[b] && Devices().previous.mouse[b];
}

Vector2 Input::mousePosition() { return Devices().current.mousePosition; }

bool Input::GetKey(KeyCode key)
{
    // Mouse keys are answered from the button array, not the key set, because touches and
    // InputSim::SetMouse change only the array. A touch thus also makes Mouse0 read as held.
    if (key >= KeyCode::Mouse0) {
        return GetMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    }
    return Held(Devices().current, key);
}

bool Input::GetKeyDown(KeyCode key)
{
    if (key >= KeyCode::Mouse0) {
        return GetMouseButtonDown(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    }
    return Held(Devices().current, key) && !Held(Devices().previous, key);
}

bool Input::GetKeyUp(KeyCode key)
{
    if (key >= KeyCode::Mouse0) {
        return GetMouseButtonUp(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    }
    return !Held(Devices().current, key) && Held(Devices().previous, key);
}

bool Input::anyKey()
{
    const auto& mouse = Devices().current.mouse;
    return !Devices().current.keys.empty() || mouse[0] || mouse[1] || mouse[2];
}

bool Input::anyKeyDown()
{
    // Compared key by key, so a new key counts even while others stay held.
    for (KeyCode key : Devices().current.keys) {
        if (!Held(Devices().previous, key)) {
            return true;
        }
    }
    return GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2);
}

bool Input::GetButtonDown(const std::string& buttonName) { return AnyOfButton(buttonName, GetKeyDown); }
bool Input::GetButton(const std::string& buttonName) { return AnyOfButton(buttonName, GetKey); }
bool Input::GetButtonUp(const std::string& buttonName) { return AnyOfButton(buttonName, GetKeyUp); }

float Input::GetAxisRaw(const std::string& axisName)
{
    KeyCode negative[2];
    KeyCode positive[2];
    if (axisName == "Horizontal") {
        negative[0] = KeyCode::LeftArrow, negative[1] = KeyCode::A;
        positive[0] = KeyCode::RightArrow, positive[1] = KeyCode::D;
    } else if (axisName == "Vertical") {
        negative[0] = KeyCode::DownArrow, negative[1] = KeyCode::S;
        positive[0] = KeyCode::UpArrow, positive[1] = KeyCode::W;
    } else {
        ReportUnknown("axis", axisName);
        return 0.0f;
    }
    // Opposite keys cancel out: LeftArrow with D gives -1 + 1 = 0. Two keys for the same side
    // still count once, so LeftArrow with A stays at -1.
    float value = 0.0f;
    if (GetKey(negative[0]) || GetKey(negative[1])) {
        value -= 1.0f;
    }
    if (GetKey(positive[0]) || GetKey(positive[1])) {
        value += 1.0f;
    }
    return value;
}

void Input::BeginFrame()
{
    InputState& s = Devices();
    QueuedState& q = s.queued;
    s.previous = std::move(s.current);
    // The move leaves the old object in an unspecified state, so it is reset before being filled.
    s.current = FrameState{};

    // Copied before the tapped keys are dropped from the queue. A tapped Space is thus held in
    // this frame and absent in the next, which gives one down edge and then one up edge.
    s.current.keys = q.keys;
    for (KeyCode key : q.releaseAfterNextFrame) {
        q.keys.erase(key);
    }
    q.releaseAfterNextFrame.clear();

    s.current.touches = std::move(q.touches);
    q.touches.clear();

    bool touchHeld = false;
    if (s.simulateMouseWithTouches && !s.current.touches.empty()) {
        const Touch& first = s.current.touches.front();
        touchHeld = Active(first);
        // The mouse stays where the finger was last seen, as on a device.
        q.mousePosition = first.position;
    }
    // Either source holds the button, so lifting the finger does not release a mouse held through
    // SetMouse.
    s.current.mouse[0] = q.mouseHeld || touchHeld;
    for (int b = 0; b < MouseButtons; ++b) {
        // A mouse key pressed like a keyboard key holds its button too.
        if (Held(s.current, static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + b))) {
            s.current.mouse[static_cast<std::size_t>(b)] = true;
        }
    }
    s.current.mousePosition = q.mousePosition;
    // Done after the button was read above, so a tap lasts exactly one frame.
    if (q.releaseMouseAfterNextFrame) {
        q.mouseHeld = false;
        q.releaseMouseAfterNextFrame = false;
    }
}

// Clears the previous frame as well, so keys held until now give no up edge. Touch simulation goes
// back to on, and unknown names can be logged again.
void Input::Reset() { Devices() = InputState{}; }

void InputSim::SetTouches(std::vector<Touch> touches) { Devices().queued.touches = std::move(touches); }

void InputSim::PressKey(KeyCode key)
{
    Devices().queued.keys.insert(key);
    // Cancels the release left by an earlier tap; otherwise the key would go up after one frame.
    Devices().queued.releaseAfterNextFrame.erase(key);
}

void InputSim::ReleaseKey(KeyCode key)
{
    // The queue holds states, not events: a key pressed and released before the next BeginFrame is
    // never seen.
    Devices().queued.keys.erase(key);
    Devices().queued.releaseAfterNextFrame.erase(key);
}

void InputSim::TapKey(KeyCode key)
{
    // Tapping a key that is already held gives no new down edge; it only ends the hold after the
    // next frame.
    Devices().queued.keys.insert(key);
    Devices().queued.releaseAfterNextFrame.insert(key);
}

void InputSim::SetMouse(bool buttonHeld, Vector2 position)
{
    Devices().queued.mouseHeld = buttonHeld;
    // Cancels a pending tap, so that a held button stays held.
    Devices().queued.releaseMouseAfterNextFrame = false;
    Devices().queued.mousePosition = position;
}

void InputSim::TapMouse(Vector2 position)
{
    Devices().queued.mouseHeld = true;
    Devices().queued.releaseMouseAfterNextFrame = true;
    Devices().queued.mousePosition = position;
}

} // namespace Engine
