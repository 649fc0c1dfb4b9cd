#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Position, rotation and scale relative to the parent, and the ordered children. The world values
// are kept from their last use until this transform or one above it changes.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p)
    {
        localPosition_ = p;
        MarkWorldDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r)
    {
        localRotation_ = r;
        MarkWorldDirty();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s)
    {
        localScale_ = s;
        MarkWorldDirty();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion r);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    void LookAt(Vector3 worldTarget);

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // A bad index throws std::out_of_range: at() checks the bound, and a negative index becomes a
    // huge std::size_t in the cast.
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    friend class GameObject;
    friend class World;

    // A dirty transform has only dirty transforms below it, so marking stops at the first one.
    void MarkWorldDirty()
    {
        if (worldDirty_) {
            return;
        }
        worldDirty_ = true;
        for (Transform* child : children_) {
            child->MarkWorldDirty();
        }
    }
    // The parent's world values first, then this one's from them, in the order the arithmetic
    // always took.
    void UpdateWorld() const;

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Vector3 worldPosition_ = Vector3::zero();
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable Vector3 worldScale_ = Vector3::one();
    mutable bool worldDirty_ = true;
};

} // namespace Engine
