#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Modules/Authentication_Core.h"
#include "Core/Scripts/Core/Modules/FBInstant_Core.h"
#include "Core/Scripts/Core/Modules/Firebase_Core.h"
#include "Core/Scripts/Core/Modules/Kochava_Core.h"
#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/Core/Modules/YandexSDK_Core.h"

#include "Platform/Engine/Resources.h"

#include <string>
#include <vector>

using namespace QVR::Core::Modules;

namespace {

class FakeFirebase : public Firebase_Core {
public:
    std::vector<std::string> events;
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::vector<std::string>& args) override
    {
        events.push_back(name + ":" + std::to_string(args.size()));
    }
    void LogAdImpression(const std::string&, const std::string&, const std::string&, double, const std::string&,
                         const std::string&) override
    {}

protected:
    void OnLoad() override { SetInstance(this); }
};

class ModuleBasesTest : public Testing::EngineFixture {};

TEST_F(ModuleBasesTest, WithoutConcreteModulesEveryInstanceIsEmpty)
{
    EXPECT_EQ(Authentication_Core::Instance(), nullptr);
    EXPECT_EQ(FBInstant_Core::Instance(), nullptr);
    EXPECT_EQ(Firebase_Core::Instance(), nullptr);
    EXPECT_EQ(YandexSDK_Core::Instance(), nullptr);
    EXPECT_EQ(ProxyAnalytics_Core::Instance(), nullptr);
}

TEST_F(ModuleBasesTest, ConcreteModulePublishesItselfWhenLoadedAndGoesWithTheWorld)
{
    auto& firebase = Engine::Resources::AddAsset<FakeFirebase>("Firebase");
    EXPECT_TRUE(firebase.isEnabled);
    ASSERT_EQ(Firebase_Core::Instance(), &firebase);
    // Goes through the static accessor, so the event reaches the fake only if the published
    // pointer is the right one.
    Firebase_Core::Instance()->LogEvent("level_start", {"level", "3"});
    EXPECT_EQ(firebase.events, std::vector<std::string>{"level_start:2"});

    Engine::World::Reset();
    // The pointer has to be cleared with the world, or later callers would reach a module that no
    // longer belongs to it.
    EXPECT_EQ(Firebase_Core::Instance(), nullptr);
}

} // namespace
