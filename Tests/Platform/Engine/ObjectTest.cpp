/*
 * Builds small object hierarchies and checks name lookup, world transforms, component lookup by
 * type, activity and tags; the last tests cover Event and its Subscription handles. Several tests
 * ask the same question before and after a change, or twice in a row, so that an answer remembered
 * from earlier would be caught if it were out of date.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Event.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Objects = Testing::EngineFixture;

TEST_F(Objects, ChildLookupByNameAndPath)
{
    GameObject& root = GameObject::Create("UI");
    GameObject& canvas = GameObject::Create("Canvas", &root.transform());
    GameObject& button = GameObject::Create("Play", &canvas.transform());
    EXPECT_EQ(root.transform().Find("Canvas"), &canvas.transform());
    EXPECT_EQ(root.transform().Find("Canvas/Play"), &button.transform());
    // Each part of a path is matched against direct children, so a grandchild is not found by its
    // bare name.
    EXPECT_EQ(root.transform().Find("Play"), nullptr);
    EXPECT_EQ(root.transform().Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(&button.transform().root(), &root.transform());
    EXPECT_EQ(canvas.transform().GetChild(0).gameObject().name(), "Play");
}

TEST_F(Objects, WorldPositionFollowsParentRotationAndScale)
{
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject& child = GameObject::Create("child", &parent.transform());
    // Scale comes first and makes this (0, 0, 2), the 90 degree turn about y swings it to (2, 0,
    // 0), and the parent's position adds 10, giving x = 12.
    child.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(child.transform().position() == (Vector3{12.0f, 0.0f, 0.0f}));

    // Re-parenting keeps the world position by default.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.transform().position() == (Vector3{12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(child.transform().parent(), nullptr);
}

// Builds root > middle > leaf with the given local values.
Transform& Chain(const std::string& name, Vector3 rootPosition, Quaternion rootRotation, Vector3 rootScale,
                 Vector3 middlePosition)
{
    GameObject& root = GameObject::Create(name);
    root.transform().SetLocalPosition(rootPosition);
    root.transform().SetLocalRotation(rootRotation);
    root.transform().SetLocalScale(rootScale);
    GameObject& middle = GameObject::Create("middle", &root.transform());
    middle.transform().SetLocalPosition(middlePosition);
    // The middle's rotation and the leaf's values are fixed, so two chains built with the same
    // arguments must have identical world values.
    middle.transform().SetLocalRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f));
    GameObject& leaf = GameObject::Create("leaf", &middle.transform());
    leaf.transform().SetLocalPosition({0.3f, -1.7f, 2.9f});
    leaf.transform().SetLocalScale({0.5f, 1.5f, 3.0f});
    // Callers that need the middle or the root climb from here with parent().
    return leaf.transform();
}

// No tolerance: both hierarchies are expected to do the same arithmetic on the same inputs, so the
// results should be equal to the last bit.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST_F(Objects, WorldValuesReadBeforeAChangeAboveAnswerAsAFreshlyBuiltHierarchy)
{
    const Quaternion turn = Quaternion::Euler(0.0f, 37.0f, 5.0f);
    Transform& leaf = Chain("read", {1.0f, 2.0f, 3.0f}, Quaternion::identity(), Vector3::one(), {0.0f, 0.0f, 4.0f});
    Transform& middle = *leaf.parent();
    Transform& root = *middle.parent();
    (void)leaf.position();

    // The leaf's position was read just above under the old values. The changes are all made to
    // its ancestors and never to the leaf itself, so they have to reach it from above.
    root.SetLocalPosition({-5.5f, 0.25f, 7.0f});
    root.SetLocalRotation(turn);
    root.SetLocalScale({2.0f, 0.5f, 1.25f});
    middle.SetLocalPosition({0.1f, 0.2f, 0.3f});
    Transform& fresh = Chain("fresh", {-5.5f, 0.25f, 7.0f}, turn, {2.0f, 0.5f, 1.25f}, {0.1f, 0.2f, 0.3f});
    EXPECT_TRUE(Same(leaf.position(), fresh.position()));
    EXPECT_TRUE(Same(leaf.lossyScale(), fresh.lossyScale()));
    EXPECT_TRUE(Same(leaf.TransformPoint({1.0f, 1.0f, 1.0f}), fresh.TransformPoint({1.0f, 1.0f, 1.0f})));
    EXPECT_TRUE(Same(leaf.rotation() * Vector3::forward(), fresh.rotation() * Vector3::forward()));

    // Moved under another parent without keeping its place, the middle takes the new parent's frame.
    GameObject& other = GameObject::Create("other");
    other.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    (void)leaf.position();
    // With false the middle keeps its local values instead of its world position, so the result
    // matches a new chain whose root is at (100, 0, 0).
    middle.SetParent(&other.transform(), false);
    Transform& moved = Chain("moved", {100.0f, 0.0f, 0.0f}, Quaternion::identity(), Vector3::one(), {0.1f, 0.2f, 0.3f});
    EXPECT_TRUE(Same(leaf.position(), moved.position()));
    // Going back under the first root must bring back the earlier world values exactly.
    middle.SetParent(&root, false);
    EXPECT_TRUE(Same(leaf.position(), fresh.position()));
}

// An interface that sits after Component in the object, so its part starts at an offset.
class Damageable {
public:
    virtual ~Damageable() = default;
    // Reading this through a looked-up pointer shows that the pointer was moved to the right part
    // of the object; a wrong offset would read other memory.
    int health = 3;
};
class Crate : public Component, public Damageable {};
class Barrel : public Crate {};
class Lamp : public Component {};

TEST_F(Objects, ComponentLookupsByTypeAnswerAsACastForEveryClassAndInterface)
{
    GameObject& first = GameObject::Create("first");
    Barrel& barrel = first.AddComponent<Barrel>();
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Lamp>();
    Crate& crate = second.AddComponent<Crate>();
    crate.health = 7;

    // Asked twice, so the second answer comes from what the first taught.
    for (int pass = 0; pass < 2; ++pass) {
        // The cast shifts the address to the Damageable part, so the lookup has to return the
        // shifted pointer and not the start of the component.
        EXPECT_EQ(first.GetComponent<Damageable>(), static_cast<Damageable*>(&barrel));
        EXPECT_EQ(first.GetComponent<Crate>(), &barrel);
        EXPECT_EQ(first.GetComponent<Lamp>(), nullptr);
        EXPECT_EQ(second.GetComponent<Damageable>()->health, 7);
        EXPECT_EQ(second.GetComponent<Barrel>(), nullptr);
        // The transform is itself a component and comes first, ahead of the Lamp and the Crate;
        // together they make the three counted below.
        EXPECT_EQ(second.GetComponent<Component>(), &second.transform());
        EXPECT_EQ(second.GetComponents<Component>().size(), 3u);
        // Finds the Barrel through its base class as well as the Crate.
        EXPECT_EQ(World::FindObjectsOfType<Damageable>().size(), 2u);
        EXPECT_EQ(World::FindObjectOfType<Barrel>(), &barrel);
    }
}

TEST_F(Objects, ActiveInHierarchyFollowsParents)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag was true all along, so leaving the inactive parent is enough to make it
    // active.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(Objects, TagsAndFindWithTag)
{
    GameObject& enemy = GameObject::Create("wolf");
    enemy.SetTag("Enemy");
    EXPECT_TRUE(enemy.CompareTag("Enemy"));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), &enemy);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 0u);
}

TEST(Event, ListenersRunInOrderAndMayRemoveThemselvesOrOthers)
{
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures both handles by reference and
    // uses them while the event is running.
    Subscription first;
    Subscription second;
    first = event.Listen([&](int v) {
        calls.push_back("first:" + std::to_string(v));
        // Ends the listener that is running at this moment, and the next line ends one whose turn
        // has not come, so "second" never appears.
        first.Reset();
        second.Reset();
    });
    second = event.Listen([&](int v) { calls.push_back("second:" + std::to_string(v)); });
    // Subscribe is used without keeping a handle, and the listener stays for later calls.
    event.Subscribe([&](int v) {
        calls.push_back("third:" + std::to_string(v));
        // A listener added during an Invoke waits for the next one, so "late" is missing from the
        // first result. The second Invoke adds another, but just the one from the first round
        // runs.
        event.Subscribe([&](int) { calls.push_back("late"); });
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "third:1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third:2", "late"}));
}

TEST(Event, ASubscriptionEndsWithItsHolderAndMovesWithoutEnding)
{
    Event<> event;
    int calls = 0;
    std::vector<Subscription> held;
    {
        Subscription scoped = event.Listen([&calls] { ++calls; });
        // The move hands the listener over to the vector, so the end of the scope destroys an
        // inactive handle and the listener lives on.
        held.push_back(std::move(scoped));
        EXPECT_FALSE(scoped.Active());
    }
    event.Invoke();
    EXPECT_EQ(calls, 1) << "the moved-to handle keeps listening";

    Subscription replaced = event.Listen([&calls] { calls += 10; });
    // Ends the listener that adds 10. The next Invoke then adds 1 from the held handle and 100
    // from this one, taking the count from 1 to 102.
    replaced = event.Listen([&calls] { calls += 100; });
    event.Invoke();
    EXPECT_EQ(calls, 102) << "assigning over a handle ends the listener it held";

    // Destroying the handle in the vector ends its listener just as Reset does for the other,
    // which leaves the event empty.
    held.clear();
    replaced.Reset();
    event.Invoke();
    EXPECT_EQ(calls, 102);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ASubscriptionOutlivingItsEventEndsQuietly)
{
    // Declared outside the block so that it outlives the event it listens to.
    Subscription left;
    {
        Event<> event;
        left = event.Listen([] {});
        EXPECT_TRUE(left.Active());
    }
    EXPECT_FALSE(left.Active());
    // Resetting a handle whose event is gone must do nothing, and must not reach for the destroyed
    // event.
    left.Reset();
}

} // namespace
