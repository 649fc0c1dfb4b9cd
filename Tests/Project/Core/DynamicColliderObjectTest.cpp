/*
 * Checks which contact tags get through the collision filter of a run object, once for an object
 * without a body and once for one with a Rigidbody. Each parameter set builds both probes ten
 * units apart, sends three tagged bodies through each in turn, and compares the tags that reached
 * onCollisionStart with the expected list. The comparison covers order as well as content, so the
 * visiting order matters.
 */
#include "Support/EngineFixture.h"

#include "Project/Scripts/Core/DynamicColliderObject.h"
#include "Project/Scripts/Core/DynamicObject.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/Transform.h"

#include <gmock/gmock.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace Engine;
using Check = DynamicColliderObject::CollisionCheckType;

namespace {

// A run object that writes down the tag of every contact its filter lets through.
class Probe : public DynamicColliderObject {
public:
    std::vector<std::string> heard;

protected:
    void onCollisionStart(Collider& collision) override { heard.push_back(collision.tag()); }
};

// The same with a body of its own.
class BodyProbe : public DynamicObject {
public:
    std::vector<std::string> heard;

protected:
    void onCollisionStart(Collider& collision) override { heard.push_back(collision.tag()); }
};

// The cases below fill this by position. Allowed and ignored are both plain string lists, so
// swapping them would still compile and test something else.
struct FilterCase {
    std::string name;
    Check check;
    std::vector<std::string> allowed;
    std::vector<std::string> ignored;
    std::vector<std::string> heard;
};

// GoogleTest finds this through the namespace of FilterCase and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class CollisionFilter : public Testing::EngineFixture, public testing::WithParamInterface<FilterCase> {
protected:
    // A trigger box at the origin; bodies tagged Player, Enemy and Obstacle step into it one after
    // the other.
    template <typename T>
    T& TriggerWith(const FilterCase& c)
    {
        GameObject& go = GameObject::Create("Probe");
        // The object stays inactive until its filter is set, so the probe never goes live with
        // default settings.
        go.SetActive(false);
        go.transform().SetPosition({10.0f * static_cast<float>(probes++), 0.0f, 0.0f});
        go.AddComponent<BoxCollider>().SetIsTrigger(true);
        // The body is added before the probe, which is later expected to hold that same Rigidbody
        // in its rigidbody field.
        if constexpr (std::is_base_of_v<DynamicObject, T>) {
            go.AddComponent<Rigidbody>();
        }
        T& probe = go.AddComponent<T>();
        probe.collisionSettings = {c.check, c.allowed, c.ignored};
        go.SetActive(true);
        return probe;
    }

    // The position picks the listener: x = 0 reaches the first probe built, x = 10 the second. Two
    // frames let the contact be reported, and two more after Destroy let the body leave before the
    // next one arrives.
    void Visit(const std::string& tag, float x)
    {
        GameObject& body = GameObject::Create(tag + " body");
        body.SetTag(tag);
        body.transform().SetPosition({x, 0.0f, 0.0f});
        body.AddComponent<CharacterController>();
        Frames(2);
        Object::Destroy(&body);
        Frames(2);
    }

    int probes = 0;
};

TEST_P(CollisionFilter, PassesOnlyTheTagsItsCheckAccepts)
{
    const FilterCase& c = GetParam();
    Probe& probe = TriggerWith<Probe>(c);
    BodyProbe& body = TriggerWith<BodyProbe>(c);

    for (const char* tag : {"Player", "Enemy", "Obstacle"}) {
        Visit(tag, 0.0f);
        Visit(tag, 10.0f);
    }

    EXPECT_EQ(probe.heard, c.heard);
    EXPECT_EQ(body.heard, c.heard);
    EXPECT_EQ(probe.collider.get(), probe.GetComponent<Collider>());
    EXPECT_EQ(body.rigidbody.get(), body.GetComponent<Rigidbody>());
}

// Several cases fill a list their check must not read: AllObjects still hears Player although it
// is ignored, and None hears nothing although Player is allowed. With both lists in force, Enemy
// is in each and is dropped, Obstacle is in neither and is dropped too, which leaves Player. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    DynamicColliderObject, CollisionFilter,
    testing::Values(
        FilterCase{"AllObjects", Check::AllObjects, {}, {"Player"}, {"Player", "Enemy", "Obstacle"}},
        FilterCase{"AllowedTags", Check::CheckAllowedTags, {"Player", "Obstacle"}, {"Player"}, {"Player", "Obstacle"}},
        FilterCase{"AllowedTagsEmpty", Check::CheckAllowedTags, {}, {}, {}},
        FilterCase{"IgnoredTags", Check::CheckIgnoredTags, {"Enemy"}, {"Enemy"}, {"Player", "Obstacle"}},
        FilterCase{"AllowedAndIgnored", Check::CheckAllowedAndIgnoredTags, {"Player", "Enemy"}, {"Enemy"}, {"Player"}},
        FilterCase{"None", Check::None, {"Player"}, {}, {}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

} // namespace
