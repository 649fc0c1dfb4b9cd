/*
 * Computes world placement on demand from local values and keeps the parent and child links of the
 * scene tree. Setters turn world values into local ones through the parent and mark the subtree
 * dirty; getters call UpdateWorld, which refreshes stale ancestors first. This rests on one rule:
 * below a dirty transform everything is dirty, so above a clean one everything is clean. Relinking
 * must therefore mark the moved subtree as well. A transform without a parent is listed among its
 * scene's roots instead of in a children list.
 */
#include "Platform/Engine/Transform.h"

#include "Platform/Engine/WorldState.h"

#include <algorithm>

namespace Engine {

using namespace detail;

void Transform::UpdateWorld() const
{
    if (!worldDirty_) {
        return;
    }
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        parent_->UpdateWorld();
        worldPosition_ =
            parent_->worldPosition_ + parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
        // Parent first: quaternion products do not commute, and SetRotation undoes exactly this
        // order.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied axis by axis without regard to rotation, so under a rotated, unevenly scaled
        // parent this is only an approximation.
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    }
    worldDirty_ = false;
}

Vector3 Transform::position() const
{
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(Vector3 p)
{
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
    MarkWorldDirty();
}

Quaternion Transform::rotation() const
{
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion r)
{
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * r : r;
    MarkWorldDirty();
}

Vector3 Transform::lossyScale() const
{
    UpdateWorld();
    return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. With position (10, 0,
// 0), no rotation and scale 2, world x 14 gives local x 2. An axis of scale 0 has no inverse and
// yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    UpdateWorld();
    const Vector3 scale = worldScale_;
    const Vector3 unrotated = Quaternion::Inverse(worldRotation_) * (world - worldPosition_);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, scale.x), safeDiv(unrotated.y, scale.y), safeDiv(unrotated.z, scale.z)};
}

void Transform::LookAt(Vector3 worldTarget)
{
    const Vector3 direction = worldTarget - position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction));
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // Refusing itself and its own descendants keeps the tree free of cycles, on which the upward
    // walks in root and IsChildOf would never end.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // Read while the old parent is still linked; afterwards they would be derived from the new
    // one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        World::RemoveRoot(gameObject());
    }
    // Here parent_ is still the old parent, so a child that becomes a root joins the scene of its
    // former root.
    const int sceneHandle = parent_ != nullptr ? parent_->root().gameObject().sceneHandle_ : gameObject().sceneHandle_;
    parent_ = parent;
    World::HierarchyChanged();
    // The reads above left this transform clean, while the new parent may be dirty; without this
    // mark, later changes above could stop short of it.
    MarkWorldDirty();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        World::AddRoot(gameObject(), sceneHandle);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under parent scale 2 becomes local 3; under parent scale 0 it stays 6.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        MarkWorldDirty();
    }
    World::RecomputeActive(gameObject());
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

int Transform::GetSiblingIndex() const
{
    if (parent_ == nullptr) {
        const SceneData* scene = FindScene(gameObject().sceneHandle_);
        if (scene == nullptr) {
            return 0;
        }
        auto it = std::find(scene->roots.begin(), scene->roots.end(), &gameObject());
        return static_cast<int>(it - scene->roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    World::HierarchyChanged();
    // Clamped after the removal, so the index counts the remaining siblings: moving A in A, B, C
    // to 2 gives B, C, A. SetAsLastSibling passes 3 here, which also becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

bool Transform::IsChildOf(const Transform& other) const
{
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    std::size_t start = 0;
    while (current != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                // The first match in child order wins and the search never backtracks: for "A/B"
                // with two children named A, only the first is searched for B.
                break;
            }
        }
        current = next;
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

} // namespace Engine
