#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

#include <array>

// A three-point quadratic Bézier path. Thrown, kicked and defeated objects fly along such curves,
// taken from the pools by lane name or from the boss.
class QuadraticCurve : public Engine::Component {
public:
    // The world positions of the three nodes at one moment. A flight keeps its own copy, so a
    // shared lane curve placed again for the next throw does not move an object already in the air,
    // and the copy can follow the floating origin.
    struct Points {
        Engine::Vector3 start;
        Engine::Vector3 control;
        Engine::Vector3 end;

        Engine::Vector3 evaluate(float t) const;
        // Moves all three along z, as an origin reset moves what it re-bases.
        void ShiftZ(float dz);
    };

    // How many marks the level editor draws along the curve.
    static constexpr int GizmoMarks = 20;
    static constexpr float GizmoMarkRadius = 0.15f;

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> ControlPoint;
    Engine::Ref<Engine::Transform> EndPoint;

    // t is clamped to [0, 1]; at 1 the point is exactly the end point.
    Engine::Vector3 evaluate(float t) const;
    Points Capture() const;
    // The editor's marks: t = i / 20 for i = 0..19.
    std::array<Engine::Vector3, GizmoMarks> GizmoPoints() const;
};
