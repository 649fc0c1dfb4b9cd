/*
 * Filters trigger and controller contacts by the other object's tag and hands accepted ones to the
 * subclass's onCollisionStart. Both contact handlers ask the same Accepts, so the two kinds of
 * contact follow one rule.
 */
#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/ControllerColliderHit.h"

#include <algorithm>

namespace {
// Exact, case-sensitive match; an empty list holds no tag, so CheckAllowedTags then rejects
// everything and CheckIgnoredTags accepts everything.
bool Listed(const std::vector<std::string>& tags, const std::string& tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
} // namespace

void DynamicColliderObject::Awake() { collider.Reset(GetComponent<Engine::Collider>()); }

bool DynamicColliderObject::Accepts(const CollisionSettings& s, const std::string& tag)
{
    switch (s.collisionCheckType) {
    case CollisionCheckType::AllObjects: return true;
    case CollisionCheckType::CheckAllowedTags: return Listed(s.allowedTags, tag);
    case CollisionCheckType::CheckIgnoredTags: return !Listed(s.ignoredTags, tag);
    case CollisionCheckType::CheckAllowedAndIgnoredTags:
        // The ignored list wins: a tag present in both lists is rejected.
        return Listed(s.allowedTags, tag) && !Listed(s.ignoredTags, tag);
    case CollisionCheckType::None: return false;
    }
    // Reached only by a value outside the five enumerators, which rejects the contact.
    return false;
}

void DynamicColliderObject::OnTriggerEnter(Engine::Collider& other)
{
    if (Accepts(other.tag())) {
        onCollisionStart(other);
    }
}

// A solid contact: this object's own controller ran into something.
void DynamicColliderObject::OnControllerColliderHit(Engine::ControllerColliderHit& hit)
{
    if (Accepts(hit.collider().tag())) {
        onCollisionStart(hit.collider());
    }
}
