/*
 * Finds which colliders overlap on each fixed step and tells the components on both sides when a
 * trigger contact begins or ends. Registered colliders sit in a list sorted by instance id; a step
 * snapshots the active ones, tests them in pairs, compares the result with the previous step's
 * contacts and sends out the differences. The sorted order carries through to the contact lists,
 * and that comparison depends on it. Box queries read the same collider list directly and leave
 * the contacts alone.
 */
#include "Platform/Engine/Physics.h"

#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Rigidbody.h"

#include <algorithm>
#include <tuple>

namespace Engine {

Physics& Physics::Instance()
{
    static Physics physics;
    // The static initializer makes the subsystem registration run once, on the first call; the
    // comma expression only supplies a value to store.
    static const bool registered = (World::AddSubsystem(physics), true);
    (void)registered;
    return physics;
}

void Physics::Register(Collider& collider)
{
    const std::uint64_t id = collider.GetInstanceID();
    // Binary search finds the insertion point that keeps ids ascending. Registering the same
    // collider again changes nothing.
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Entry& e, std::uint64_t value) { return e.id < value; });
    if (at != colliders_.end() && at->id == id) {
        return;
    }
    colliders_.insert(at, Entry{Ref<Collider>(&collider), id});
}

void Physics::Prune()
{
    // Drops entries whose collider has been destroyed. remove_if preserves the order of the rest,
    // so the list stays sorted.
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), [](const Entry& e) { return !e.collider; }),
                     colliders_.end());
}

bool Physics::Eligible(const Candidate& a, const Candidate& b)
{
    // A pair counts only with at least one trigger, at least one body and different owners; two
    // solid colliders therefore never produce a contact here.
    return (a.trigger || b.trigger) && (a.body || b.body) && a.owner != b.owner;
}

void Physics::FixedStep(float dt)
{
    (void)dt;
    ++step_;
    Prune();

    candidates_.clear();
    for (const Entry& e : colliders_) {
        Collider* c = e.collider.get();
        if (c == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        // Marks the collider as active in this step, which the exit check below reads back.
        c->activeStamp_ = step_;
        Rigidbody* rb = c->attachedRigidbody();
        // Colliders sharing a rigidbody get the same owner and so never form a contact with each
        // other.
        const Object* owner = rb != nullptr ? static_cast<const Object*>(rb) : &c->gameObject();
        candidates_.push_back(Candidate{c, e.id, c->ContactBounds(), owner, c->isTrigger(), c->IsBody()});
    }

    current_.clear();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate& a = candidates_[i];
        // Starting at i + 1 tests each pair once and puts the smaller id first, giving contacts
        // already sorted by (idA, idB).
        for (std::size_t j = i + 1; j < candidates_.size(); ++j) {
            const Candidate& b = candidates_[j];
            if (Eligible(a, b) && a.bounds.Overlaps(b.bounds)) {
                current_.push_back(Contact{Ref<Collider>(a.collider), Ref<Collider>(b.collider), a.id, b.id});
            }
        }
    }
    for (const Candidate& c : candidates_) {
        c.collider->PhysicsStepDone();
    }

    // Both lists are sorted by (idA, idB): one walk finds what ended and what began.
    exits_.clear();
    enters_.clear();
    auto key = [](const Contact& c) { return std::tie(c.idA, c.idB); };
    std::size_t p = 0;
    std::size_t q = 0;
    while (p < contacts_.size() || q < current_.size()) {
        // With old contacts (1,2), (1,5) and new ones (1,5), (3,4), the walk finds (1,2) ended,
        // (1,5) unchanged and (3,4) begun.
        if (q == current_.size() || (p < contacts_.size() && key(contacts_[p]) < key(current_[q]))) {
            const Contact& gone = contacts_[p++];
            Collider* a = gone.a.get();
            Collider* b = gone.b.get();
            // A side that went away takes the contact with it silently.
            if (a != nullptr && b != nullptr && a->activeStamp_ == step_ && b->activeStamp_ == step_) {
                exits_.push_back(gone);
            }
        } else if (p == contacts_.size() || key(current_[q]) < key(contacts_[p])) {
            enters_.push_back(current_[q++]);
        } else {
            ++p;
            ++q;
        }
    }
    // The new contacts are stored before any callback runs. Exits are then delivered ahead of
    // enters, so moving between triggers reports leaving first.
    contacts_.swap(current_);

    for (const Contact& c : exits_) {
        Deliver(c, false);
    }
    for (const Contact& c : enters_) {
        Deliver(c, true);
    }
}

void Physics::Deliver(const Contact& contact, bool enter)
{
    // Each side hears of the contact while it is still there itself, even when the first side's
    // callback switched the other one off.
    for (int side = 0; side < 2; ++side) {
        // Resolved again for each side, because the first side's callback may have destroyed
        // either collider.
        Collider* self = (side == 0 ? contact.a : contact.b).get();
        Collider* other = (side == 0 ? contact.b : contact.a).get();
        if (self != nullptr && other != nullptr && self->isActiveAndEnabled()) {
            SendTo(*self, *other, enter);
        }
    }
}

void Physics::SendTo(Collider& self, Collider& other, bool enter)
{
    // Notifies the collider's own object and, when it is a different one, the object holding its
    // rigidbody.
    GameObject* objects[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb != nullptr && &rb->gameObject() != objects[0]) {
        objects[1] = &rb->gameObject();
    }
    Ref<Collider> otherRef(&other);
    for (GameObject* go : objects) {
        if (go == nullptr) {
            continue;
        }
        // Callbacks may add, remove or destroy components, so the loop runs over a copy of handles
        // rather than the live list.
        std::vector<Ref<Component>> receivers;
        receivers.reserve(go->components().size());
        for (const auto& c : go->components()) {
            receivers.emplace_back(c.get());
        }
        for (auto& ref : receivers) {
            Component* c = ref.get();
            Collider* o = otherRef.get();
            // Once the other collider is destroyed there is nothing left to pass, so the remaining
            // receivers are skipped.
            if (o == nullptr) {
                return;
            }
            // Checked just before each call, since an earlier callback can change it. A
            // component's own enabled flag is not tested here.
            if (c == nullptr || !c->HasAwoken() || c->gameObject_ == nullptr || !c->gameObject().activeInHierarchy()) {
                continue;
            }
            try {
                if (enter) {
                    c->OnTriggerEnter(*o);
                } else {
                    c->OnTriggerExit(*o);
                }
            } catch (...) {
                // A throwing callback is logged and the remaining receivers still get theirs.
                Debug::LogException(std::current_exception(), c);
            }
        }
    }
}

void Physics::SolidOverlaps(const CharacterController& controller, const Bounds& box, std::vector<Collider*>& out)
{
    // Clearing first lets the caller reuse one buffer. The controller, and other colliders on its
    // game object, are left out so it cannot block itself.
    out.clear();
    for (const Entry& e : colliders_) {
        Collider* c = e.collider.get();
        if (c == nullptr || c == &controller || c->isTrigger() || !c->isActiveAndEnabled() ||
            &c->gameObject() == &controller.gameObject()) {
            continue;
        }
        if (box.Overlaps(c->bounds())) {
            out.push_back(c);
        }
    }
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, bool includeTriggers)
{
    std::vector<Collider*> out;
    // Doubled because Bounds is given the full size: half extents (1, 2, 3) become (2, 4, 6).
    const Bounds box(center, halfExtents * 2.0f);
    for (const Entry& e : Instance().colliders_) {
        Collider* c = e.collider.get();
        if (c == nullptr || !c->isActiveAndEnabled() || (c->isTrigger() && !includeTriggers)) {
            continue;
        }
        if (box.Overlaps(c->bounds())) {
            out.push_back(c);
        }
    }
    return out;
}

void Physics::Reset()
{
    // Drops contacts without sending exits. Colliders have to be registered again before steps or
    // queries see them.
    colliders_.clear();
    candidates_.clear();
    contacts_.clear();
    current_.clear();
    exits_.clear();
    enters_.clear();
    step_ = 0;
}

} // namespace Engine
