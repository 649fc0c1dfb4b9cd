/*
 * Computes the axis-aligned world box of a possibly turned and scaled box from its transform.
 */
#include "Platform/Engine/BoxCollider.h"

#include "Platform/Engine/Transform.h"

#include <cmath>

namespace Engine {

Bounds BoxCollider::bounds() const
{
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const Vector3 half = Vector3::Scale(t.lossyScale(), size_) * 0.5f;
    const Vector3 ax = rotation * Vector3{half.x, 0.0f, 0.0f};
    const Vector3 ay = rotation * Vector3{0.0f, half.y, 0.0f};
    const Vector3 az = rotation * Vector3{0.0f, 0.0f, half.z};
    // Absolute values add each edge's reach along a world axis, whatever its sign. Half extents
    // (1, 1, 0) turned 45 degrees about z give 0.707 + 0.707 = 1.414 in x.
    const Vector3 extents{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                          std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                          std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return Bounds(t.TransformPoint(center_), extents * 2.0f);
}

} // namespace Engine
