/*
 * Stores a box as centre and size and derives its corners on demand, so the tests compare corners
 * axis by axis. They expect sizes that are not negative.
 */
#pragma once

#include "Platform/Engine/Math.h"

namespace Engine {

// An axis-aligned box in world space: a centre and a size.
class Bounds {
public:
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center_(center), size_(size) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    Vector3 extents() const { return size_ * 0.5f; }
    Vector3 min() const { return center_ - extents(); }
    Vector3 max() const { return center_ + extents(); }

    // Corners (0, 0, 0) and (2, 4, 6) give centre (1, 2, 3) and size (2, 4, 6). Each min component
    // must not exceed its max, or the size turns negative.
    void SetMinMax(Vector3 min, Vector3 max)
    {
        center_ = (min + max) * 0.5f;
        size_ = max - min;
    }

    void Encapsulate(const Bounds& other)
    {
        // Both corners are computed before SetMinMax writes anything, so they come from the old
        // box. On one axis, 0..2 with 5..6 gives 0..6, gap included.
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }

    // Touching faces count, as the engine's own bounds test does.
    bool Intersects(const Bounds& o) const
    {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
    }

    // Volumes that share space; boxes that only touch do not overlap.
    bool Overlaps(const Bounds& o) const
    {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        // Strict comparisons: 0..1 and 1..2 on one axis fail here but pass Intersects.
        return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y && a0.z < b1.z && b0.z < a1.z;
    }

    bool Contains(Vector3 p) const
    {
        const Vector3 a0 = min(), a1 = max();
        return p.x >= a0.x && p.x <= a1.x && p.y >= a0.y && p.y <= a1.y && p.z >= a0.z && p.z <= a1.z;
    }

    // Clamps each axis separately, so a point inside comes back unchanged.
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center_ == b.center_ && a.size_ == b.size_; }

private:
    Vector3 center_;
    Vector3 size_;
};

} // namespace Engine
