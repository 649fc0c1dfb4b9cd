/*
 * Checks how game objects find, place and switch each other through the transform hierarchy, and
 * how events call and drop their listeners. The object tests run on the engine fixture and build
 * small parent and child trees, while the event tests need no engine. What matters most here is
 * derived state: world position and active state come from the parents, and the set of listeners
 * may change while an event is being sent.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Event.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Objects = Testing::EngineFixture;

// Each path segment matches direct children only. "Play" is a grandchild of the root, so it is
// found through "Canvas/Play" but not by its bare name.
TEST_F(Objects, ChildLookupByNameAndPath)
{
    GameObject& root = GameObject::Create("UI");
    GameObject& canvas = GameObject::Create("Canvas", &root.transform());
    GameObject& button = GameObject::Create("Play", &canvas.transform());
    EXPECT_EQ(root.transform().Find("Canvas"), &canvas.transform());
    EXPECT_EQ(root.transform().Find("Canvas/Play"), &button.transform());
    EXPECT_EQ(root.transform().Find("Play"), nullptr);
    EXPECT_EQ(root.transform().Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(&button.transform().root(), &root.transform());
    EXPECT_EQ(canvas.transform().GetChild(0).gameObject().name(), "Play");
}

// The parent's scale is applied first, then its rotation, then its position: (0, 0, 1) becomes (0,
// 0, 2), the quarter turn about y makes it (2, 0, 0), and adding (10, 0, 0) gives (12, 0, 0).
TEST_F(Objects, WorldPositionFollowsParentRotationAndScale)
{
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(child.transform().position() == (Vector3{12.0f, 0.0f, 0.0f}));

    // Re-parenting keeps the world position by default.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.transform().position() == (Vector3{12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(child.transform().parent(), nullptr);
}

// Switching the parent off leaves the child's own flag alone, so the child is active again as soon
// as it is detached.
TEST_F(Objects, ActiveInHierarchyFollowsParents)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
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
    // Declared before the first listener so that its lambda can name it. The lambdas capture
    // tokens by reference and read them during Invoke, when both have been assigned.
    Event<int>::Token second = 0;
    Event<int>::Token first = event.Subscribe([&](int v) {
        calls.push_back("first:" + std::to_string(v));
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { calls.push_back("second:" + std::to_string(v)); });
    event.Subscribe([&](int v) {
        calls.push_back("third:" + std::to_string(v));
        // A listener added during a call waits for the next one. The third listener adds another
        // on each call, but the one added during Invoke(2) doesn't run in it, so "late" appears
        // once.
        event.Subscribe([&](int) { calls.push_back("late"); });
    });
    event.Invoke(1);
    // The second listener was still waiting its turn when the first removed it, and it is skipped
    // in the same round.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "third:1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third:2", "late"}));
}

// The owner is known by its address; its value plays no part. One call removes both listeners
// registered under it and leaves the one without an owner.
TEST(Event, RemovalByOwner)
{
    Event<> event;
    int a = 0;
    int b = 0;
    const int ownerA = 0;
    event.Subscribe([&a] { ++a; }, &ownerA);
    event.Subscribe([&a] { ++a; }, &ownerA);
    event.Subscribe([&b] { ++b; });
    event.UnsubscribeOwner(&ownerA);
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(event.Count(), 1u);
}

} // namespace
