/*
 * Tests the cache of installed packages in AppInstallsRepo. A query on an empty cache fills it
 * with the host's list and the app's own id; after that, answers come from the cache alone, even
 * for a package it lacks. Packages can also be added by hand, which counts as filling it. The
 * tests count calls to the Java method to see when the host was really asked.
 */
#include "Core/Scripts/Core/Natives/Android/AppInstallsRepo.h"
#include "Core/Scripts/QVRManager.h"
#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace QVR::Core::Utils {
namespace {

using Engine::Android::JavaRuntime;

const std::string kBridge = "com.qvr.android.QVR_AndroidBridge";
const std::string kOwnId = "com.quorvel.runner";

class AppInstallsRepoTest : public Testing::EngineFixture {
protected:
    // The application id must be in place before the first query, because the fill puts it into
    // the cache. A world reset clears this setup, so a test that resets has to repeat it.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::Application::SetIdentifier(kOwnId);
        Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
    }

    // Tells a cached answer from a new fill, which the returned bool alone cannot show.
    static int BridgeAsked() { return JavaRuntime::CallCount(kBridge, "a_getListOfInstalledApps"); }
};

TEST_F(AppInstallsRepoTest, AMissingPackageFillsTheCacheOnceAndNeverAsksAgain)
{
    JavaRuntime::Install(kBridge).Returns("a_getListOfInstalledApps",
                                          std::vector<std::string>{"com.whatsapp", "com.quorvel.puzzle"});

    // The first miss triggers the fill. The second asks for the same absent package, and must not
    // fetch the list again.
    EXPECT_FALSE(AppInstallsRepo::IsInstalled("com.quorvel.kart"));
    EXPECT_FALSE(AppInstallsRepo::IsInstalled("com.quorvel.kart"));
    EXPECT_TRUE(AppInstallsRepo::IsInstalled("com.quorvel.puzzle"));
    EXPECT_TRUE(AppInstallsRepo::IsInstalled("com.whatsapp"));

    EXPECT_EQ(BridgeAsked(), 1);
}

TEST_F(AppInstallsRepoTest, TheAppItselfCountsAsInstalledEvenWithoutTheJavaLibrary)
{
    EXPECT_TRUE(AppInstallsRepo::IsInstalled(kOwnId));
    EXPECT_FALSE(AppInstallsRepo::IsInstalled("com.whatsapp"));

    // The missing library was asked once, for the fill; the cache then holds the app's own id.
    EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception),
              std::vector<std::string>{"java.lang.ClassNotFoundException: com.qvr.android.QVR_AndroidBridge"});
}

TEST_F(AppInstallsRepoTest, AddedPackagesAreKnownWithoutAskingTheHost)
{
    JavaRuntime::Install(kBridge).Returns("a_getListOfInstalledApps", std::vector<std::string>{"com.whatsapp"});

    AppInstallsRepo::AddInstalledApps("com.quorvel.kart");
    // Adding the same package twice must do no harm.
    AppInstallsRepo::AddInstalledApps("com.quorvel.kart");

    EXPECT_TRUE(AppInstallsRepo::IsInstalled("com.quorvel.kart"));
    // The cache is no longer empty, so a miss does not fill it.
    EXPECT_FALSE(AppInstallsRepo::IsInstalled("com.whatsapp"));
    EXPECT_EQ(BridgeAsked(), 0);
}

TEST_F(AppInstallsRepoTest, EachProcessStartsWithAnEmptyCache)
{
    AppInstallsRepo::AddInstalledApps("com.quorvel.kart");

    Engine::World::Reset();
    Engine::Application::SetIdentifier(kOwnId);
    Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
    JavaRuntime::Install(kBridge).Returns("a_getListOfInstalledApps", std::vector<std::string>{});

    EXPECT_FALSE(AppInstallsRepo::IsInstalled("com.quorvel.kart"));
    // One call proves that the cache was empty again. Had the added package survived the reset,
    // the query would have been true and the count 0.
    EXPECT_EQ(BridgeAsked(), 1);
}

} // namespace
} // namespace QVR::Core::Utils
