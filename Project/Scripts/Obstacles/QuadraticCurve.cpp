#include "Project/Scripts/Obstacles/QuadraticCurve.h"

namespace {
Engine::Vector3 NodePosition(const Engine::Ref<Engine::Transform>& node, const Engine::Transform& fallback)
{
    return node ? node->position() : fallback.position();
}
} // namespace

Engine::Vector3 QuadraticCurve::Points::evaluate(float t) const
{
    t = Engine::Mathf::Clamp01(t);
    // Rounding in the lerps must not leave the last point a hair short of the end.
    if (t >= 1.0f) {
        return end;
    }
    const Engine::Vector3 a = Engine::Vector3::Lerp(start, control, t);
    const Engine::Vector3 b = Engine::Vector3::Lerp(control, end, t);
    return Engine::Vector3::Lerp(a, b, t);
}

void QuadraticCurve::Points::ShiftZ(float dz)
{
    start.z += dz;
    control.z += dz;
    end.z += dz;
}

// A missing node stands at the curve's own position.
QuadraticCurve::Points QuadraticCurve::Capture() const
{
    return {NodePosition(StartPoint, transform()), NodePosition(ControlPoint, transform()),
            NodePosition(EndPoint, transform())};
}

Engine::Vector3 QuadraticCurve::evaluate(float t) const { return Capture().evaluate(t); }

std::array<Engine::Vector3, QuadraticCurve::GizmoMarks> QuadraticCurve::GizmoPoints() const
{
    const Points points = Capture();
    std::array<Engine::Vector3, GizmoMarks> marks;
    for (int i = 0; i < GizmoMarks; ++i) {
        marks[static_cast<std::size_t>(i)] = points.evaluate(static_cast<float>(i) / GizmoMarks);
    }
    return marks;
}
