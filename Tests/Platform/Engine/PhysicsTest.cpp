/*
 * Builds small scenes of boxes and capsule controllers, runs them through simulated frames and
 * compares the callbacks that arrive with an exact list. Each box and runner made by the helpers
 * carries a recorder that appends one line per callback to a shared list, so both who hears of a
 * contact and in what order are checked. Pairs are reported in creation order, so the order in
 * which a test makes its objects is part of what it expects. Trigger contacts need frames to pass,
 * while the controller tests call Move directly and look at the outcome at once.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/ControllerColliderHit.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Lives outside the fixture so that components can reach it without a pointer to the test. It
// keeps its content across tests and across World::Reset, so it has to be emptied by hand before a
// new scene.
std::vector<std::string> contacts;

// Writes "<own name> enter|exit <other name>/<other tag>" for every trigger callback.
class ContactRecorder : public Component {
public:
    // When set, the object goes inactive inside its own enter callback, after its line is
    // recorded.
    bool deactivateOnEnter = false;

protected:
    void OnTriggerEnter(Collider& other) override
    {
        contacts.push_back(name() + " enter " + other.name() + "/" + other.tag());
        if (deactivateOnEnter) {
            gameObject().SetActive(false);
        }
    }
    void OnTriggerExit(Collider& other) override
    {
        contacts.push_back(name() + " exit " + other.name() + "/" + other.tag());
    }
    void OnControllerColliderHit(ControllerColliderHit& hit) override
    {
        contacts.push_back(name() + " hit " + hit.gameObject().name());
    }
};

// Moves its controller forward every frame, as the runner does after the animation step.
class Runner : public Component {
public:
    float speed = 10.0f;

protected:
    void Update() override
    {
        // The downward part presses the capsule to the ground at height 0, so y stays 0 while z
        // advances. At speed 120 and a frame of 1/60 s the step is 2 units. The pointer is used
        // directly, so the object needs its CharacterController before the first Update.
        GetComponent<CharacterController>()->Move(Vector3{0.0f, -1.0f, speed} * Time::deltaTime());
    }
};

class PhysicsTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        contacts.clear();
    }

    // With centre 1 and height 2 the capsule's bottom sits at the pivot, so a runner at y 0 rests
    // on the ground. Radius 0.5 makes it reach from z - 0.5 to z + 0.5. Speed 0 gives a runner
    // that stays in place yet still calls Move every frame.
    GameObject& MakeRunner(float z = 0.0f, float speed = 10.0f)
    {
        GameObject& go = GameObject::Create("Runner");
        go.SetTag("Player");
        go.transform().SetPosition({0.0f, 0.0f, z});
        CharacterController& cc = go.AddComponent<CharacterController>();
        cc.SetCenter({0.0f, 1.0f, 0.0f});
        cc.SetHeight(2.0f);
        cc.SetRadius(0.5f);
        go.AddComponent<ContactRecorder>();
        go.AddComponent<Runner>().speed = speed;
        return go;
    }

    // Size is the full edge length around the position: size 1 at z 5 covers 4.5 to 5.5. The box
    // gets no Rigidbody, so a test that needs a body adds one to the box or to a parent.
    GameObject& MakeBox(const std::string& name, Vector3 position, Vector3 size, bool trigger = true,
                        const std::string& tag = "Obstacle")
    {
        GameObject& go = GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetPosition(position);
        BoxCollider& box = go.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        go.AddComponent<ContactRecorder>();
        return go;
    }
};

TEST_F(PhysicsTest, RunnerPassingThroughAnObstacleEntersAndExitsOnceOnBothSides)
{
    MakeBox("Rock", {0.0f, 0.5f, 5.0f}, {1.0f, 1.0f, 1.0f});
    GameObject& runner = MakeRunner();

    // 10 units/s: the capsule's front (z + 0.5) reaches the rock's back face (4.5) after 0.4 s.
    Seconds(0.35);
    // After 0.35 s the runner is at z 3.5 and its front at 4.0, half a unit short of the rock.
    EXPECT_TRUE(contacts.empty());
    // At 0.45 s the front is at 5.0, inside the rock. The rock was made before the runner, so its
    // line comes first.
    Seconds(0.1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Rock enter Runner/Player", "Runner enter Rock/Obstacle"}));

    contacts.clear();
    Seconds(0.1); // still inside until the capsule's back (z - 0.5) passes the rock's front face (5.5)
    EXPECT_TRUE(contacts.empty());
    // At 0.55 s the capsule's back was at 5.0; at 0.65 s it is at 6.0, past 5.5, so the exit
    // arrives.
    Seconds(0.1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Rock exit Runner/Player", "Runner exit Rock/Obstacle"}));
    contacts.clear();
    Seconds(1.0);
    EXPECT_TRUE(contacts.empty());
    // 1.65 s at 10 units/s is about z 16.5, so the trigger did not hold the runner up.
    EXPECT_GT(runner.transform().position().z, 15.0f);
}

// StaticA and StaticB overlap as triggers, but neither has a body. SolidBody has one, but neither
// it nor SolidStatic is a trigger. The solid pair sits 5 units higher so that the two pairs cannot
// mix.
TEST_F(PhysicsTest, TriggersNeedABodyOnOneSideAndSolidPairsReportNothing)
{
    MakeBox("StaticA", {0.0f, 0.0f, 0.0f}, Vector3::one());
    MakeBox("StaticB", {0.2f, 0.0f, 0.0f}, Vector3::one());
    GameObject& solidBody = MakeBox("SolidBody", {0.0f, 5.0f, 0.0f}, Vector3::one(), false);
    solidBody.AddComponent<Rigidbody>().SetIsKinematic(true);
    MakeBox("SolidStatic", {0.2f, 5.0f, 0.0f}, Vector3::one(), false);
    Frames(3);
    EXPECT_TRUE(contacts.empty());

    // A kinematic rigidbody on a parent makes its child trigger a body; the parent hears of it too.
    GameObject& parent = GameObject::Create("Thrown");
    parent.AddComponent<Rigidbody>().SetIsKinematic(true);
    parent.AddComponent<ContactRecorder>();
    GameObject& child = MakeBox("ThrownBox", {0.0f, 0.0f, 0.0f}, Vector3::one(), true, "Weapon");
    child.transform().SetParent(&parent.transform());
    // Moving the parent carries the child box to z 0.1, where it overlaps both static triggers.
    parent.transform().SetPosition({0.0f, 0.0f, 0.1f});
    Frames(3);
    // In each pair the older static box hears first, then the child collider, then the parent that
    // holds the body. The static side hears once, and of the collider's object ThrownBox, not of
    // Thrown.
    EXPECT_EQ(contacts,
              (std::vector<std::string>{"StaticA enter ThrownBox/Weapon", "ThrownBox enter StaticA/Obstacle",
                                        "Thrown enter StaticA/Obstacle", "StaticB enter ThrownBox/Weapon",
                                        "ThrownBox enter StaticB/Obstacle", "Thrown enter StaticB/Obstacle"}));
}

TEST_F(PhysicsTest, AColliderFindsItsRigidbodyAgainAfterEveryChangeOfTheHierarchy)
{
    GameObject& holder = GameObject::Create("Holder");
    GameObject& box = MakeBox("Box", Vector3::zero(), Vector3::one());
    box.transform().SetParent(&holder.transform());
    // One reference is asked after each step, so an answer remembered from before a change would
    // fail.
    const Collider& collider = *box.GetComponent<Collider>();
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);

    Rigidbody& body = holder.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    box.transform().SetParent(nullptr);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    box.transform().SetParent(&holder.transform());
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    Object::Destroy(&body);
    // The body is looked for again after a frame has passed, which gives the destruction time to
    // take effect.
    Frames(1);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    Rigidbody& own = box.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.attachedRigidbody(), &own);
}

// Removing one side gives no exit to either side, unlike moving apart. Coming back counts as a new
// contact, reported in order of creation and not of return: Runner before Coin.
TEST_F(PhysicsTest, ContactsEndSilentlyWhenAColliderGoesAndEnterAgainWhenItComesBack)
{
    struct Case {
        const char* what;
        void (*remove)(GameObject&);
        void (*restore)(GameObject&);
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& g) { g.SetActive(false); }, [](GameObject& g) { g.SetActive(true); }},
        {"collider disabled", [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test, so SetUp does not run between them. Without this reset the
        // runner and coin of the first case would still be in the scene.
        World::Reset();
        contacts.clear();
        GameObject& runner = MakeRunner(0.0f, 0.0f);
        GameObject& coin = MakeBox("Coin", {0.0f, 1.0f, 0.0f}, Vector3::one(), true, "Coin");
        Frames(2);
        // The silence checked below would mean nothing if the contact had never begun, so the case
        // stops here.
        ASSERT_EQ(contacts.size(), 2u);
        contacts.clear();

        c.remove(coin);
        Frames(3);
        EXPECT_TRUE(contacts.empty());
        c.restore(coin);
        Frames(2);
        EXPECT_EQ(contacts, (std::vector<std::string>{"Runner enter Coin/Coin", "Coin enter Runner/Player"}));
        (void)runner;
    }

    World::Reset();
    contacts.clear();
    MakeRunner(0.0f, 0.0f);
    GameObject& doomed = MakeBox("Crate", {0.0f, 1.0f, 0.0f}, Vector3::one());
    Frames(2);
    contacts.clear();
    Object::Destroy(&doomed);
    Frames(3);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(PhysicsTest, SidesThatSwitchThemselvesOffInTheCallbackStillLetTheOtherSideHear)
{
    MakeRunner(0.0f, 0.0f);
    // The two pickups overlap each other from z -0.3 to 0.3, but as two triggers without a body
    // they form no pair and add no lines.
    GameObject& first = MakeBox("PickupA", {0.0f, 1.0f, 0.2f}, Vector3::one(), true, "Coin");
    GameObject& second = MakeBox("PickupB", {0.0f, 1.0f, -0.2f}, Vector3::one(), true, "Coin");
    first.GetComponent<ContactRecorder>()->deactivateOnEnter = true;
    second.GetComponent<ContactRecorder>()->deactivateOnEnter = true;
    Frames(2);
    // Pairs go in creation order, the older collider's side first.
    EXPECT_EQ(contacts, (std::vector<std::string>{"Runner enter PickupA/Coin", "PickupA enter Runner/Player",
                                                  "Runner enter PickupB/Coin", "PickupB enter Runner/Player"}));
    contacts.clear();
    // Both pickups are inactive by now, and going inactive inside a callback also ends a contact
    // without an exit.
    Frames(3);
    EXPECT_TRUE(contacts.empty());
    EXPECT_FALSE(first.activeSelf());
}

TEST_F(PhysicsTest, AFastControllerCannotSkipAThinTriggerBetweenSteps)
{
    // The laser spans z 2.975 to 3.025. The capsule covers 1.5 to 2.5 after one frame and 3.5 to
    // 4.5 after the next, so it overlaps the laser at neither stop and the enter has to come from
    // the way between them.
    MakeBox("Laser", {0.0f, 1.0f, 3.0f}, {2.0f, 2.0f, 0.05f});
    MakeRunner(0.0f, 120.0f); // 2 units a frame, more than the capsule and the laser together
    Frames(4);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Laser enter Runner/Player", "Runner enter Laser/Obstacle",
                                                  "Laser exit Runner/Player", "Runner exit Laser/Obstacle"}));
}

TEST_F(PhysicsTest, ATeleportedControllerDoesNotSweepTheWayBetween)
{
    // The wall covers z 49.5 to 50.5, on the straight line from 100 to 0. A position set through
    // the transform must count as a new start, or a sweep would report the wall.
    MakeBox("Wall", {0.0f, 1.0f, 50.0f}, Vector3::one());
    GameObject& runner = MakeRunner(100.0f, 0.0f);
    Frames(2);
    runner.transform().SetPosition({0.0f, 0.0f, 0.0f}); // the floating-origin reset
    Frames(3);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(PhysicsTest, NoContactsAtTimeScaleZeroBecauseNoFixedStepRuns)
{
    MakeRunner(0.0f, 0.0f);
    MakeBox("Coin", {0.0f, 1.0f, 0.0f}, Vector3::one(), true, "Coin");
    Time::SetTimeScale(0.0f);
    // Capsule and coin overlap from the start, so ten silent frames show that contacts wait for a
    // fixed step and not for a frame.
    Frames(10);
    EXPECT_TRUE(contacts.empty());
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(PhysicsTest, OverlapBoxFindsActiveCollidersInCreationOrder)
{
    // A covers x -0.5 to 0.5 and B 0 to 1, so a box around 0.2 meets both. Far begins at 8.5, and
    // Off shares A's place but is inactive.
    MakeBox("A", {0.0f, 0.0f, 0.0f}, Vector3::one());
    MakeBox("B", {0.5f, 0.0f, 0.0f}, Vector3::one(), false);
    MakeBox("Far", {9.0f, 0.0f, 0.0f}, Vector3::one());
    GameObject& off = MakeBox("Off", {0.0f, 0.0f, 0.0f}, Vector3::one());
    off.SetActive(false);

    std::vector<std::string> names;
    for (Collider* c : Physics::OverlapBox({0.2f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f})) {
        names.push_back(c->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
    // With false as the last argument one hit is left, in line with triggers being skipped: A is a
    // trigger, B is solid.
    EXPECT_EQ(Physics::OverlapBox({0.2f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, false).size(), 1u);
}

TEST_F(PhysicsTest, BoxBoundsFollowScaleAndQuarterTurns)
{
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject& go = GameObject::Create("Box", &parent.transform());
    go.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    go.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    BoxCollider& box = go.AddComponent<BoxCollider>();
    box.SetSize({1.0f, 2.0f, 4.0f});
    box.SetCenter({0.0f, 0.5f, 0.0f});
    // The parent's scale doubles the local position to x 2 and the centre offset to y 1, which a
    // turn about y leaves alone. The size becomes 2, 4, 8, and the quarter turn swaps x and z to
    // give 8, 4, 2.
    const Bounds b = box.bounds();
    EXPECT_EQ(b.center(), (Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(b.size(), (Vector3{8.0f, 4.0f, 2.0f}));
}

// Uses the same helpers, but its tests run no frames, so the controller moves just where a test
// calls Move.
class CharacterControllerTest : public PhysicsTest {};

TEST_F(CharacterControllerTest, FallsToTheGroundAndIsGroundedOnlyWhileResting)
{
    GameObject& go = GameObject::Create("Runner");
    go.transform().SetPosition({0.0f, 3.0f, 0.0f});
    CharacterController& cc = go.AddComponent<CharacterController>();
    cc.SetCenter({0.0f, 1.2f, 0.0f}); // bottom 0.2 above the pivot
    EXPECT_FALSE(cc.isGrounded());

    cc.Move({0.0f, -1.0f, 0.5f});
    EXPECT_FALSE(cc.isGrounded());
    EXPECT_EQ(go.transform().position(), (Vector3{0.0f, 2.0f, 0.5f}));

    // The move asks for y -3, but the capsule's bottom stops at height 0. It lies 0.2 above the
    // pivot, so the pivot ends at -0.2.
    const CollisionFlags flags = cc.Move({0.0f, -5.0f, 0.0f});
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_FLOAT_EQ(go.transform().position().y, -0.2f);

    cc.Move({0.0f, 0.0f, 1.0f}); // sliding along the ground
    EXPECT_TRUE(cc.isGrounded());
    cc.Move({0.0f, 0.3f, 0.0f}); // a jump leaves it
    EXPECT_FALSE(cc.isGrounded());
    EXPECT_NEAR(go.transform().position().y, 0.1f, 1e-6f);
}

TEST_F(CharacterControllerTest, ReportsSolidBoxesItOverlapsButNotTriggers)
{
    GameObject& runner = MakeRunner(0.0f, 0.0f);
    MakeBox("Wall", {0.0f, 1.0f, 2.0f}, Vector3::one(), false);
    MakeBox("Coin", {0.0f, 1.0f, 2.0f}, Vector3::one(), true);
    CharacterController& cc = *runner.GetComponent<CharacterController>();

    // At z 1 the capsule's front is at 1.5, exactly the wall's near face; touching does not count
    // as overlapping.
    cc.Move({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(contacts.empty());
    // At z 1.8 the front is at 2.3, well inside the wall. No frame runs, so the hit has to be
    // reported from within Move.
    const CollisionFlags flags = cc.Move({0.0f, 0.0f, 0.8f});
    EXPECT_EQ(contacts, (std::vector<std::string>{"Runner hit Wall"}));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_EQ(runner.transform().position().z, 1.8f); // no push-out
}

TEST_F(CharacterControllerTest, MoveOnAnInactiveControllerWarnsAndStays)
{
    GameObject& go = GameObject::Create("Runner");
    CharacterController& cc = go.AddComponent<CharacterController>();
    // The game object stays active; a disabled component is enough for Move to refuse.
    cc.SetEnabled(false);
    cc.Move({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(go.transform().position(), Vector3::zero());
    // Stops the test here if the log is empty, as the next line reads its first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "CharacterController.Move called on inactive controller");
}

} // namespace
