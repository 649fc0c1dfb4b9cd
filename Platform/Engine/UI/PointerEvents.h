#pragma once

namespace Engine {

class GameObject;
struct PointerEventData;

// Sends one pointer event to the handlers on one object (not to its parents or children), in the
// order of the object's components, and only to enabled ones on an active object. A handler that
// throws is logged and the others still get the event. Each answers whether a handler took it, and
// keeps the event data's enter and press objects up to date.
class PointerEvents {
public:
    PointerEvents() = delete;

    static bool Enter(GameObject& target, PointerEventData& data);
    static bool Exit(GameObject& target, PointerEventData& data);
    static bool Down(GameObject& target, PointerEventData& data);
    static bool Up(GameObject& target, PointerEventData& data);
    static bool Click(GameObject& target, PointerEventData& data);
};

} // namespace Engine
