/*
 * Checks what registering the content sets up around the game: the order of the load hooks, the
 * log mask over the environment lines, and the module host. Each test registers the content, boots
 * "Home" and reads the outcome from the captured log or the live host.
 */
#include "Content/Content.h"

#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/World.h"

#include "Core/DataManagement/DataManagementFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class FrameworkContentTest : public Testing::DataManagementFixture {
protected:
    // Keeps the messages that start with `prefix`, in the order they were logged, so callers can
    // check sequence as well as presence.
    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& message : log.Messages()) {
            if (message.rfind(prefix, 0) == 0) {
                out.push_back(message);
            }
        }
        return out;
    }
};

TEST_F(FrameworkContentTest, LoadHooksRunInTheirFixedOrderAndTheEnvironmentLinesPassTheGamesMask)
{
    Content::RegisterAll();
    // Read before the boot: registration alone has to put the hooks in this order.
    EXPECT_THAT(Engine::World::LoadHookNames(),
                ElementsAre("QVLogPrefs.Init", "QVRManager.DetectEnvironment", "Analytics_Core.Init"));

    Engine::World::Boot("Home");

    EXPECT_THAT(Lines("[QVR]"), ElementsAre("[QVR] Runtime : Android", "[QVR] AppStore : Google",
                                            "[QVR] DeviceForm : Mobile", "[QVR] PointerActive : True"));
}

TEST_F(FrameworkContentTest, ASessionLogMaskReplacesTheGamesMask)
{
    Content::RegisterAll(0);
    Engine::World::Boot("Home");
    EXPECT_TRUE(Lines("[QVR]").empty());
    // The mask silences the lines but not the detection behind them.
    EXPECT_EQ(QVR::QVRManager::DeviceForm(), QVR::QVRManager::DeviceFormType::Mobile);
}

TEST_F(FrameworkContentTest, TheHostTemplateStartsCoreConfigFirst)
{
    Content::RegisterAll();
    Engine::World::Boot("Home");
    QVR::QVRManager* host = QVR::QVRManager::Instance();
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->modules.empty());
    EXPECT_NE(dynamic_cast<QVR::CoreConfig*>(host->modules[0].get()), nullptr);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);

    // One frame per module and one over, so five modules would get six frames.
    Frames(static_cast<int>(host->modules.size()) + 1);
    EXPECT_EQ(Lines("[QVR] Initializing module safely : ").front(), "[QVR] Initializing module safely : CoreConfig");
    EXPECT_TRUE(log.Contains("Notification Init called"));
    EXPECT_TRUE(host->IsInitialized);
}

} // namespace
