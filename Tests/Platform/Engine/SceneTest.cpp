/*
 * Checks scene loading, template instantiation and the search for components by type. Marker
 * components write their wake and destroy calls to one shared list, so the tests can compare the
 * order of events as well as their number. SetUp registers two small scenes, Home with markers a
 * and b and Level with marker c, and the tests load them by name. The last test changes the
 * hierarchy step by step and holds the kept list of active components against a fresh search.
 */
#include "Support/EngineFixture.h"

#include "Platform/Engine/ActiveComponents.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared by the markers and the tests. It outlives a single test, so SetUp has to clear it.
std::vector<std::string> calls;

class Marker : public Component {
public:
    // Assigned after AddComponent has returned. The Awake entries can carry it only because waking
    // waits until the scene or template builder has finished.
    std::string id;

protected:
    void Awake() override
    {
        // During a build every object already exists when the first wake runs.
        calls.push_back(id + ".Awake sees " + std::to_string(World::FindObjectsOfType<Marker>().size()));
    }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class Scenes : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        calls.clear();
        SceneManager::RegisterScene("Home", [] {
            GameObject::Create("a").AddComponent<Marker>().id = "a";
            GameObject::Create("b").AddComponent<Marker>().id = "b";
        });
        SceneManager::RegisterScene("Level", [] { GameObject::Create("c").AddComponent<Marker>().id = "c"; });
    }
};

TEST_F(Scenes, LoadBuildsThenWakesAndDestroysWhatIsNotKept)
{
    SceneManager::LoadScene("Home");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake sees 2", "b.Awake sees 2"}));

    // Marker a is kept, so the second load destroys only b, and does so before c wakes. The count
    // of 2 that c sees is a and itself, and a writes no second Awake entry.
    Object::DontDestroyOnLoad(GameObject::Find("a"));
    calls.clear();
    SceneManager::LoadScene("Level");
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDestroy", "c.Awake sees 2"}));
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
}

TEST_F(Scenes, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed)
{
    SceneManager::LoadScene("Home");
    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(op);
    // Without permission to activate, progress climbs by 0.3 in the first frame, reaches 0.9 by
    // the third and stays there, while Home remains the active scene.
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frame();
        progress.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");

    bool completed = false;
    // Both handlers are added while the load is held back, so neither result can stem from an
    // earlier event.
    op->completed.Subscribe([&completed](AsyncOperation&) { completed = true; });
    std::string loadedName;
    SceneManager::sceneLoaded.Subscribe([&loadedName](Scene s, LoadSceneMode) { loadedName = s.name(); });
    // One more frame is enough to activate: progress goes from 0.9 to 1, and both events have
    // fired by the end of that frame.
    op->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(loadedName, "Level");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndChangesNothing)
{
    SceneManager::LoadScene("Home");
    // The two unknown loads log one error each, which makes two. The asynchronous form also
    // returns null instead of an operation.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

TEST_F(Scenes, TemplateCopyWakesDuringInstantiate)
{
    // The return type is spelled out because a lambda would otherwise deduce GameObject by value
    // and not the reference to the root.
    Resources::RegisterTemplate("Thing", []() -> GameObject& {
        GameObject& root = GameObject::Create("Thing");
        GameObject& child = GameObject::Create("Part", &root.transform());
        child.AddComponent<Marker>().id = "part";
        return root;
    });
    Transform& parent = GameObject::Create("parent").transform();
    GameObject* copy = Resources::Instantiate("Thing", &parent);
    ASSERT_NE(copy, nullptr);
    // The entry starts with "part", so the child woke after the builder had set its id, yet before
    // Instantiate returned, since no frame is stepped here.
    EXPECT_EQ(calls, (std::vector<std::string>{"part.Awake sees 1"}));
    EXPECT_EQ(copy->transform().parent(), &parent);
    EXPECT_EQ(Resources::Instantiate("Missing"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(Scenes, FindByTypeSeesInactiveObjectsOnlyWhenAsked)
{
    GameObject& hidden = GameObject::Create("hidden");
    // Switched off before the marker is added, so this component never sits on an active object in
    // this test.
    hidden.SetActive(false);
    hidden.AddComponent<Marker>().id = "h";
    GameObject::Create("shown").AddComponent<Marker>().id = "s";
    EXPECT_EQ(World::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(World::FindObjectOfType<Marker>()->id, "s");
    // With inactive objects included the hidden one comes first, as it was created first. Without
    // them the same search gives "s".
    EXPECT_EQ(World::FindObjectOfType<Marker>(true)->id, "h");
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

std::vector<std::string> Ids(const std::vector<Marker*>& markers)
{
    // Compares markers by id and keeps their order, so a list with the right members in the wrong
    // order still fails.
    std::vector<std::string> ids;
    for (const Marker* marker : markers) {
        ids.push_back(marker->id);
    }
    return ids;
}

// The kept list answers as the search does, whatever happened to the hierarchy since it was made.
TEST_F(Scenes, TheListOfActiveComponentsOfATypeFollowsTheHierarchyInItsOrder)
{
    SceneManager::LoadScene("Home");
    // Holds the kept list and a fresh search against the same expected ids, which tells a stale
    // list from a wrong search.
    auto expectSameAsSearch = [](const std::vector<std::string>& expected) {
        EXPECT_EQ(Ids(ActiveComponents<Marker>::Get()), expected);
        EXPECT_EQ(Ids(World::FindObjectsOfType<Marker>()), expected);
    };
    expectSameAsSearch({"a", "b"});

    GameObject& a = *GameObject::Find("a");
    GameObject& b = *GameObject::Find("b");
    GameObject& holder = GameObject::Create("holder");
    GameObject& d = GameObject::Create("d", &holder.transform());
    d.AddComponent<Marker>().id = "d";
    expectSameAsSearch({"a", "b", "d"});

    // Switching a off and on again brings it back to its old place at the front, not to the end.
    a.SetActive(false);
    expectSameAsSearch({"b", "d"});
    a.SetActive(true);
    // Order follows the hierarchy, depth first: b leaves the root level and becomes the last child
    // of holder, after d. Moving it to first sibling then puts it ahead of d, but still behind a.
    b.transform().SetParent(&holder.transform());
    expectSameAsSearch({"a", "d", "b"});
    b.transform().SetAsFirstSibling();
    expectSameAsSearch({"a", "b", "d"});
    // Inactivity passes down: d and b are active themselves but drop out with their parent,
    // leaving only a.
    holder.SetActive(false);
    expectSameAsSearch({"a"});
    holder.SetActive(true);

    // Removes only the component, not the object d. The step is needed because a destroy takes
    // effect at the end of a frame.
    Object::Destroy(d.GetComponent<Marker>());
    World::Step(1.0f / 60.0f);
    expectSameAsSearch({"a", "b"});
    // A second marker on the same object is listed too, right after the first, in the order they
    // were added.
    b.AddComponent<Marker>().id = "b2";
    expectSameAsSearch({"a", "b", "b2"});
    EXPECT_EQ(ActiveComponents<Marker>::First()->id, "a");

    SceneManager::LoadScene("Level");
    expectSameAsSearch({"c"});
    World::Reset();
    EXPECT_TRUE(ActiveComponents<Marker>::Get().empty());
    EXPECT_EQ(ActiveComponents<Marker>::First(), nullptr);
}

} // namespace
