#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Modules/Authentication_Core.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

using Engine::PlayerPrefs;
using QVR::Core::Modules::Authentication_Core;

namespace {

// A login service that answers from its fields and takes two frames to log in or out.
class FakeLogin : public Authentication_Core {
public:
    bool loggedIn = false;
    std::string userId = "player-42";
    std::vector<std::string> calls;

protected:
    // Publishing here is what lets the static calls find the fake as soon as LoadModule() has
    // added it.
    void OnLoad() override { SetInstance(this); }
    bool isLoggedIn() override { return loggedIn; }
    Engine::Routine login() override
    {
        calls.push_back("login");
        co_await Engine::NextFrame{};
        // Two waits give the login test a frame in between at which the user is still logged out.
        co_await Engine::NextFrame{};
        loggedIn = true;
    }
    Engine::Routine logout() override
    {
        calls.push_back("logout");
        co_await Engine::NextFrame{};
        loggedIn = false;
    }
    std::string getUserId() override
    {
        // Recorded so that a test can prove the stored id was used without asking the module.
        calls.push_back("getUserId");
        return userId;
    }
    std::string getUserName() override { return "Toran"; }
    std::string getUserEmail() override { return "toran@example.com"; }
};

class Authentication_CoreTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runner = &Engine::GameObject::Create("Runner").AddComponent<RunnerComponent>();
    }

    // Adds nothing to Component; it only gives the tests an object on which coroutines can be
    // started.
    class RunnerComponent : public Engine::Component {};

    FakeLogin& LoadModule() { return Engine::Resources::AddAsset<FakeLogin>("Authentication"); }

    RunnerComponent* runner = nullptr;
};

TEST_F(Authentication_CoreTest, WithoutModuleNobodyIsLoggedInAndThereIsNoUserId)
{
    PlayerPrefs::SetString("user_id", "");
    EXPECT_EQ(Authentication_Core::Instance(), nullptr);
    EXPECT_FALSE(Authentication_Core::IsLoggedIn());
    EXPECT_EQ(Authentication_Core::GetUserId(true), std::nullopt);
    EXPECT_EQ(Authentication_Core::GetUserId(false), std::nullopt);
    // A deleted key would give "unset", so this shows that a failed lookup leaves the stored entry
    // in place.
    EXPECT_EQ(PlayerPrefs::GetString("user_id", "unset"), "");

    const auto login = runner->StartCoroutine(Authentication_Core::Login());
    // With no module the routine has nothing to wait for and is over before StartCoroutine
    // returns.
    EXPECT_FALSE(runner->IsRoutineRunning(login));
}

TEST_F(Authentication_CoreTest, LogoutWithoutModuleForgetsTheUserIdAtOnce)
{
    PlayerPrefs::SetString("user_id", "old-player");
    const auto logout = runner->StartCoroutine(Authentication_Core::Logout());
    EXPECT_FALSE(runner->IsRoutineRunning(logout));
    EXPECT_FALSE(PlayerPrefs::HasKey("user_id"));
}

TEST_F(Authentication_CoreTest, EmptyStoredIdAsksTheModuleAndSavesItsAnswer)
{
    FakeLogin& module = LoadModule();
    PlayerPrefs::SetString("user_id", "");

    EXPECT_EQ(Authentication_Core::GetUserId(true), "player-42");
    EXPECT_EQ(module.calls, std::vector<std::string>{"getUserId"});

    PlayerPrefs::Load(); // what a new process would read back
    EXPECT_EQ(PlayerPrefs::GetString("user_id"), "player-42");
}

TEST_F(Authentication_CoreTest, CachedIdIsUsedUnlessAFreshOneIsAskedFor)
{
    FakeLogin& module = LoadModule();
    PlayerPrefs::SetString("user_id", "stored-7");

    EXPECT_EQ(Authentication_Core::GetUserId(true), "stored-7");
    EXPECT_TRUE(module.calls.empty());

    // Passing false skips "stored-7", asks the module and overwrites the stored id with
    // "player-42".
    EXPECT_EQ(Authentication_Core::GetUserId(false), "player-42");
    EXPECT_EQ(PlayerPrefs::GetString("user_id"), "player-42");
}

TEST_F(Authentication_CoreTest, LoginAndLogoutRunTheModulesRoutinesToTheirEnd)
{
    FakeLogin& module = LoadModule();
    PlayerPrefs::SetString("user_id", "player-42");

    const auto login = runner->StartCoroutine(Authentication_Core::Login());
    Frame();
    // One frame brings the routine to its second wait; the flag is set only when the next frame
    // resumes it.
    EXPECT_FALSE(Authentication_Core::IsLoggedIn());
    Frame();
    EXPECT_TRUE(Authentication_Core::IsLoggedIn());
    EXPECT_FALSE(runner->IsRoutineRunning(login));

    runner->StartCoroutine(Authentication_Core::Logout());
    EXPECT_TRUE(PlayerPrefs::HasKey("user_id")); // only once the module's logout is over
    Frame();
    EXPECT_FALSE(Authentication_Core::IsLoggedIn());
    EXPECT_FALSE(PlayerPrefs::HasKey("user_id"));
    // No "getUserId" entry appears, so neither logging in nor logging out asks the module for the
    // id.
    EXPECT_EQ(module.calls, (std::vector<std::string>{"login", "logout"}));
}

} // namespace
