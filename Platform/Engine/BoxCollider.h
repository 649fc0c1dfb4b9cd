#pragma once

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Math.h"

namespace Engine {

// A box in the object's local space: centre and size, scaled by the transform's world scale. Rotations
// are honoured by taking the world-axis box around the turned box, exact for quarter turns.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    Bounds bounds() const override;

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

} // namespace Engine
