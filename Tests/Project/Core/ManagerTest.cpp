/*
 * Checks a manager base that allows one instance per class: the first to wake answers Instance()
 * and outlives scene loads, while a later copy is removed with its whole object. SetUp registers a
 * "Home" scene that builds a manager with a child and numbers it by load, so a test can tell the
 * kept instance from a copy. Tests load scenes, step a frame where a removal is due, then count
 * what is left.
 */
#include "Support/EngineFixture.h"

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> wakes;

class TestManager : public Manager<TestManager> {
public:
    int copy = 0;

protected:
    void Awake() override
    {
        Manager<TestManager>::Awake();
        // Logs copy as it stands at waking. The expected "TestManager 1" holds only if Awake runs
        // after the scene builder has set copy, not inside AddComponent.
        wakes.push_back("TestManager " + std::to_string(copy));
    }
};

class OtherManager : public Manager<OtherManager> {};

int homeLoads = 0;

class Managers : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        wakes.clear();
        homeLoads = 0;
        SceneManager::RegisterScene("Home", [] {
            GameObject& root = GameObject::Create("LevelManager");
            GameObject::Create("Child", &root.transform());
            root.AddComponent<TestManager>().copy = ++homeLoads;
        });
        SceneManager::RegisterScene("Level", [] { GameObject::Create("Track"); });
    }

    static std::vector<TestManager*> LiveManagers() { return World::FindObjectsOfType<TestManager>(true); }
    static std::size_t ObjectsNamed(const std::string& name)
    {
        std::size_t count = 0;
        for (GameObject* go : World::AllGameObjects()) {
            count += go->name() == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Managers, FirstInstanceRegistersAndIsKeptAcrossASceneLoad)
{
    EXPECT_EQ(TestManager::Instance(), nullptr);
    SceneManager::LoadScene("Home");
    TestManager* first = TestManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->copy, 1);
    // The instance sits in the kept scene and not in Home, so loading Level does not take it away.
    EXPECT_EQ(first->gameObject().scene().handle(), Scene::KeptHandle);

    SceneManager::LoadScene("Level");
    Frame();
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(ObjectsNamed("LevelManager"), 1u);
    EXPECT_EQ(ObjectsNamed("Child"), 1u);
}

TEST_F(Managers, ACopyFromLoadingHomeAgainRemovesItsWholeObject)
{
    SceneManager::LoadScene("Home");
    TestManager* first = TestManager::Instance();
    SceneManager::LoadScene("Home");

    // The copy's object goes at the end of the frame; until then the first still answers.
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(LiveManagers().size(), 2u);
    Frame();

    EXPECT_EQ(TestManager::Instance(), first);
    ASSERT_EQ(LiveManagers().size(), 1u);
    EXPECT_EQ(LiveManagers().front()->copy, 1);
    EXPECT_EQ(ObjectsNamed("LevelManager"), 1u);
    // Two here would mean that the copy's child outlived its parent.
    EXPECT_EQ(ObjectsNamed("Child"), 1u);
    // The derived wake still runs on the copy, after the base step.
    EXPECT_EQ(wakes, (std::vector<std::string>{"TestManager 1", "TestManager 2"}));
}

TEST_F(Managers, DestroyingTheInstanceClearsItAndTheNextOneRegisters)
{
    SceneManager::LoadScene("Home");
    Object::Destroy(&TestManager::Instance()->gameObject());
    Frame();
    EXPECT_EQ(TestManager::Instance(), nullptr);

    SceneManager::LoadScene("Home");
    ASSERT_NE(TestManager::Instance(), nullptr);
    // The second load numbers its manager 2, which shows that a new object answers and not the
    // destroyed one.
    EXPECT_EQ(TestManager::Instance()->copy, 2);
}

TEST_F(Managers, InstanceReadsEmptyAfterAWorldResetAndANewWorldRegistersAgain)
{
    SceneManager::LoadScene("Home");
    ASSERT_NE(TestManager::Instance(), nullptr);

    World::Reset();
    EXPECT_EQ(TestManager::Instance(), nullptr);

    // Set-up runs again by hand for the new world: it registers the scenes once more and restarts
    // homeLoads at 0.
    SetUp();
    SceneManager::LoadScene("Home");
    ASSERT_NE(TestManager::Instance(), nullptr);
    EXPECT_EQ(LiveManagers().size(), 1u);
    Frame();
    // Still one after a frame, when a copy would be gone: the newcomer was not mistaken for a
    // second instance.
    EXPECT_EQ(LiveManagers().size(), 1u);
}

TEST_F(Managers, EachManagerClassHasItsOwnInstance)
{
    SceneManager::LoadScene("Home");
    GameObject& audio = GameObject::Create("AudioManager");
    OtherManager& other = audio.AddComponent<OtherManager>();
    Frame();

    EXPECT_EQ(OtherManager::Instance(), &other);
    EXPECT_NE(TestManager::Instance(), nullptr);
    EXPECT_EQ(ObjectsNamed("AudioManager"), 1u);
}

} // namespace
