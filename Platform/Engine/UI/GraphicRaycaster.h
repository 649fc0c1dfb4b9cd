#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/UI/RaycastResult.h"

#include <vector>

namespace Engine {

struct PointerEventData;

// Finds the graphics of its canvas under a screen point, as a tap would land on them: enabled
// graphics on active objects that are raycast targets, not under a canvas group that lets taps
// through, whose screen rectangle holds the point. Graphics of a nested canvas belong to that
// canvas. Sits on the canvas's object.
class GraphicRaycaster final : public Component {
public:
    // Appends the hits at the pointer's position, the topmost first: later in the hierarchy draws
    // over earlier. Nothing without a canvas on this object.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    // The enabled raycasters on active objects, in the loaded scenes' order.
    static std::vector<GraphicRaycaster*> All();

protected:
    bool TakesFrameSteps() const override { return false; }
};

} // namespace Engine
