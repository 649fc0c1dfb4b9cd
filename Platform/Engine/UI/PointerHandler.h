#pragma once

namespace Engine {

struct PointerEventData;

// A component that takes the pointer's events on its own object: the pointer entering and leaving
// it, going down and up on it, and the click. Each step does nothing unless overridden.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
};

} // namespace Engine
