#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/World.h"

#include <cstdint>
#include <vector>

namespace Engine {

class CharacterController;
class Collider;

// The physics step: trigger contacts between axis-aligned boxes, tested once per fixed step.
//
// - A pair reports when at least one side is a trigger and at least one side is a body (a rigidbody
//   on the collider's object or an ancestor, or a character controller). Colliders on the same object
//   or under the same rigidbody never pair.
// - Enter and exit reach every woken component of both objects (also disabled ones, as on a device),
//   and the rigidbody's object when the collider sits below it. Exits of a step come before its enters;
//   pairs go in creation order of their colliders, the older collider's side first.
// - A contact whose collider is disabled, deactivated or destroyed ends without an exit callback;
//   when it comes back while still overlapping, the contact enters again.
// - Boxes that only touch do not overlap. The ground is the plane y = 0 for character controllers.
class Physics final : public Subsystem {
public:
    static constexpr float GroundHeight = 0.0f;

    // Registers itself with the world on first use.
    static Physics& Instance();

    // Active colliders whose boxes overlap the given box, in creation order.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, bool includeTriggers = true);

    void FixedStep(float dt) override;
    void Reset() override;

private:
    friend class Collider;
    friend class CharacterController;

    struct Entry {
        Ref<Collider> collider;
        std::uint64_t id = 0;
    };
    struct Candidate {
        Collider* collider = nullptr;
        std::uint64_t id = 0;
        Bounds bounds;
        const Object* owner = nullptr; // the rigidbody, or the object when there is none
        bool trigger = false;
        bool body = false;
    };
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
    };

    Physics() = default;
    void Register(Collider& collider);
    void Prune();
    // Solid colliders, other than the controller's own, whose boxes overlap `box`.
    void SolidOverlaps(const CharacterController& controller, const Bounds& box, std::vector<Collider*>& out);
    void Deliver(const Contact& contact, bool enter);
    static void SendTo(Collider& self, Collider& other, bool enter);
    static bool Eligible(const Candidate& a, const Candidate& b);

    std::vector<Entry> colliders_; // by creation order
    std::vector<Candidate> candidates_;
    std::vector<Contact> contacts_; // sorted by (idA, idB)
    std::vector<Contact> current_;
    std::vector<Contact> exits_;
    std::vector<Contact> enters_;
    std::uint64_t step_ = 0;
};

} // namespace Engine
