/*
 * Components that note every callback in one shared list run through whole frames, and the tests
 * compare that list with the expected order. Adding a component or changing its active state makes
 * entries outside a frame, while Start, the update steps, coroutines and deferred destruction
 * happen inside Frame(). Tests clear the list between phases so that a comparison covers one phase
 * alone.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/Time.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared by all recorders, so entries of different components appear in their true order relative
// to one another.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    // Read at the time of the callback. An id assigned after AddComponent returns comes too late
    // for Awake and OnEnable, which are then noted under "r".
    std::string id = "r";
    bool throwInUpdate = false;

protected:
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override
    {
        // Noted before the throw, so a failing Update still leaves its entry.
        calls.push_back(id + ".Update");
        if (throwInUpdate) {
            throw std::runtime_error("boom");
        }
    }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { calls.push_back(id + ".Pause:" + (paused ? "1" : "0")); }
    void OnApplicationQuit() override { calls.push_back(id + ".Quit"); }
};

class RecorderWithRoutine : public Recorder {
protected:
    void Start() override
    {
        // The override hides the base version, so it is called by hand to keep the Start entry.
        Recorder::Start();
        StartCoroutine(Body());
    }
    // Each co_await hands control back to the engine: the part after NextFrame runs between Update
    // and LateUpdate of a later frame, and the last part after LateUpdate.
    Routine Body()
    {
        calls.push_back("routine.first");
        co_await NextFrame{};
        calls.push_back("routine.second");
        co_await WaitForEndOfFrame{};
        calls.push_back("routine.endOfFrame");
    }
};

class LifeCycle : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        calls.clear();
        // With the fixed step as long as a frame, the tests can expect exactly one FixedUpdate per
        // Frame().
        Time::SetFixedDeltaTime(FrameTime);
    }
};

TEST_F(LifeCycle, WakeRunsInsideAddComponentAndStartBeforeTheFirstFrame)
{
    GameObject& go = GameObject::Create("a");
    go.AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycle, FrameOrderWithRoutinesAndDeferredDestroy)
{
    GameObject& go = GameObject::Create("a");
    go.AddComponent<RecorderWithRoutine>();
    // Uses up Start and takes the routine to its first wait, so the next frame shows only what
    // repeats or resumes.
    Frame();
    calls.clear();
    // Marking comes before the frame, yet the frame still runs in full, routine included, before
    // OnDisable and OnDestroy.
    Object::Destroy(&go);
    Frame();
    // The object is destroyed at the end of the frame it was marked in, after every step.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "routine.second", "r.LateUpdate",
                                               "routine.endOfFrame", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifeCycle, InactiveObjectWakesOnFirstActivationOnly)
{
    GameObject& parent = GameObject::Create("parent");
    // Must come before the child gets its component, or the component would wake inside
    // AddComponent.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    // On, off and on again: Awake appears just for the first activation, while OnEnable and
    // OnDisable follow each switch.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifeCycle, DisabledComponentGetsNoStepsAndStartWaitsForEnable)
{
    GameObject& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>();
    // Disabled before its first frame, the component still owes its Start. The frame in between
    // does not use it up, and it runs after the later OnEnable.
    r.SetEnabled(false);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    calls.clear();
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycle, ExceptionInOneCallbackIsLoggedAndOthersRun)
{
    GameObject& a = GameObject::Create("a");
    auto& first = a.AddComponent<Recorder>();
    first.id = "first";
    first.throwInUpdate = true;
    auto& second = a.AddComponent<Recorder>();
    second.id = "second";
    Frame();
    EXPECT_EQ(log.Messages(LogType::Exception), std::vector<std::string>{"boom (in Update)"})
        << "the line names the step that threw";
    // The throw costs the component nothing but the rest of that Update: it still gets LateUpdate
    // in the same frame, and its neighbour still updates.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "first.LateUpdate"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "second.Update"), calls.end());
}

TEST_F(LifeCycle, PauseAndQuitReachEveryLiveComponent)
{
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Recorder>().id = "a";
    GameObject& b = GameObject::Create("b");
    b.SetActive(false);
    b.AddComponent<Recorder>().id = "b"; // never woken: no callbacks at all
    // Drops the wake entries of the first object, which were noted under "r" because its id was
    // set afterwards.
    calls.clear();
    World::SetApplicationPause(true);
    World::SetApplicationPause(false);
    World::Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause:1", "a.Pause:0", "a.Quit"}));
}

TEST_F(LifeCycle, HandlesReadEmptyOnlyAfterTheDeferredDestroy)
{
    GameObject& go = GameObject::Create("a");
    Ref<GameObject> object(go);
    Ref<Recorder> component(go.AddComponent<Recorder>());
    Object::Destroy(&go);
    // Destroy just marks the object, so handles to it and to its component stay valid until the
    // end of the frame.
    EXPECT_TRUE(object);
    EXPECT_TRUE(component);
    EXPECT_TRUE(go.IsPendingDestroy());
    Frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);

    // A new object in the same slot does not revive the old handle.
    GameObject& other = GameObject::Create("b");
    EXPECT_FALSE(object);
    EXPECT_TRUE(Ref<GameObject>(other));
}

TEST_F(LifeCycle, DestroyingAComponentLeavesItsObject)
{
    GameObject& go = GameObject::Create("a");
    Ref<Recorder> component(go.AddComponent<Recorder>());
    // Given the component instead of the object, Destroy takes away that one part; the object's
    // own handle is still good after the frame.
    Object::Destroy(component.get());
    Frame();
    EXPECT_FALSE(component);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go));
}

} // namespace
