#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/Resources.h"

#include "Support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using QVR::CoreConfig;
using QVR::QVRManager;

class CoreConfigTest : public Testing::EngineFixture {};

TEST_F(CoreConfigTest, LoadingTheAssetPublishesItAndSetsTheFrameRate)
{
    // Before an asset is loaded the accessor gives null, and the static debug query answers false
    // instead of failing.
    EXPECT_EQ(CoreConfig::Instance(), nullptr);
    EXPECT_FALSE(CoreConfig::DebugSymbols());
    auto& config = Engine::Resources::AddAsset<CoreConfig>("CoreConfig");
    EXPECT_EQ(CoreConfig::Instance(), &config);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    // Changed on the asset after loading, and the static query sees it, so the flag is read live
    // from the published instance.
    config.debugSymbols = true;
    EXPECT_TRUE(CoreConfig::DebugSymbols());
}

TEST_F(CoreConfigTest, InitSendsThePreConfigurationRequestThenStartsNotifications)
{
    auto& config = Engine::Resources::AddAsset<CoreConfig>("CoreConfig");
    auto& host = Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();

    config.Init(host);

    // No frame has run yet, so the request is still pending and NexoUtils is not initialised.
    EXPECT_EQ(Engine::HttpClient::ActiveCount(), 1u) << "the pre-configuration request is under way";
    EXPECT_THAT(log.Messages(Engine::LogType::Log), testing::ElementsAre("Notification Init called"));
    const auto& nexo = QVR::Core::Utils::NexoUtils::Instance();
    EXPECT_FALSE(nexo.IsInitialized);

    // The headless engine reaches only this machine, so the request to the backend fails.
    Frames(3);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, std::string("[QVR] ") + Engine::HttpClient::NetworkOffError));
    EXPECT_TRUE(nexo.IsInitialized);
    ASSERT_TRUE(nexo.PreConfigMetadata().has_value());
    EXPECT_EQ(nexo.PreConfigMetadata()->adConfigUrl, std::nullopt);
    EXPECT_EQ(nexo.PreConfigMetadata()->country, "UNKNOWN");
}

TEST_F(CoreConfigTest, PlatformFollowsTheStoreAndIsGooglePlayByDefault)
{
    auto& config = Engine::Resources::AddAsset<CoreConfig>("CoreConfig");
    EXPECT_EQ(config.platform(), CoreConfig::Platform::Google_PlayStore);
    EXPECT_STREQ(ToString(config.platform()), "Google_PlayStore");
    QVRManager::SetAppStoreOverride(QVRManager::AppStoreType::Amazon);
    EXPECT_EQ(config.platform(), CoreConfig::Platform::Amazon_AppStore);
    // Samsung has no platform of its own here and falls back to the Google Play value. Coming
    // straight after Amazon, it also shows that the platform is worked out on each call, not
    // remembered.
    QVRManager::SetAppStoreOverride(QVRManager::AppStoreType::Samsung);
    EXPECT_EQ(config.platform(), CoreConfig::Platform::Google_PlayStore);
}

TEST_F(CoreConfigTest, PolicyPagesOpenInTheBrowserExceptOnTV)
{
    Engine::Application::SetIdentifier("com.quorvel.runner");
    auto& config = Engine::Resources::AddAsset<CoreConfig>("CoreConfig");
    QVRManager::DetectEnvironment();
    QVRManager::OpenPrivacyPolicy();
    QVRManager::OpenTermsOfService();
    EXPECT_THAT(Engine::Application::OpenedUrls(),
                testing::ElementsAre(config.PrivacyPolicyUrl, config.TermsOfServiceUrl));
    EXPECT_EQ(config.GetStoreURL(), "https://play.google.com/store/apps/details?id=com.quorvel.runner");
    config.SetCoppa();
    EXPECT_TRUE(config.COPPA);
}

} // namespace
