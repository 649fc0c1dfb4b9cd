#pragma once

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

// Base of every run object that reacts to the runner: contacts pass a filter on the other
// object's tag, and the accepted ones reach the one contact step of the subclass.
class DynamicColliderObject : public Engine::Component {
public:
    enum class CollisionCheckType : int {
        AllObjects = 0,
        CheckAllowedTags = 1,
        CheckIgnoredTags = 2,
        CheckAllowedAndIgnoredTags = 3,
        None = 4,
    };

    struct CollisionSettings {
        CollisionCheckType collisionCheckType = CollisionCheckType::AllObjects;
        std::vector<std::string> allowedTags;
        std::vector<std::string> ignoredTags;
    };

    CollisionSettings collisionSettings;
    // The object's own collider, taken at wake.
    Engine::Ref<Engine::Collider> collider;

    // Whether a contact with an object tagged `tag` reaches the contact step.
    bool Accepts(const std::string& tag) const { return Accepts(collisionSettings, tag); }
    static bool Accepts(const CollisionSettings& settings, const std::string& tag);

protected:
    // Every subclass calls this first.
    void Awake() override;
    // The other collider of an accepted contact.
    virtual void onCollisionStart(Engine::Collider& collision) = 0;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnControllerColliderHit(Engine::ControllerColliderHit& hit) override;
};
