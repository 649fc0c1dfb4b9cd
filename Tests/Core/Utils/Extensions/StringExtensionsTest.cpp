#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Utils/Extensions/LogExtensions.h"
#include "Core/Scripts/Core/Utils/Extensions/StringExtensions.h"

#include "Platform/Engine/GameObject.h"

#include <stdexcept>
#include <string>
#include <vector>

using Engine::LogType;
using QVR::Core::Logging::QVLog;
using QVR::Core::Utils::Extension::LogExtensions;
using QVR::Core::Utils::Extension::StringExtensions;

namespace {

class LogShortcutsTest : public Testing::EngineFixture {};

TEST_F(LogShortcutsTest, TextGoesThroughTheChannelOrStraightToTheEngineLog)
{
    QVLog::SetContextMask(68);
    StringExtensions::Log("on channel", &QVLog::QVR);
    StringExtensions::Log("filtered", &QVLog::GamePlay);
    StringExtensions::Log("bare", nullptr);
    StringExtensions::LogWarning("bare warning", nullptr, nullptr);
    StringExtensions::LogWarning("ads warning", &QVLog::Ads, nullptr);
    StringExtensions::LogError("gameplay error", &QVLog::GamePlay, nullptr);
    StringExtensions::LogError("bare error", nullptr, nullptr);

    const std::vector<std::string> expected{
        "[QVR] on channel", "bare", "bare warning", "[Ads] ads warning", "[Gameplay] gameplay error", "bare error"};
    EXPECT_EQ(log.Messages(), expected);
    EXPECT_EQ(log.Messages(LogType::Warning), (std::vector<std::string>{"bare warning", "[Ads] ads warning"}));
}

TEST_F(LogShortcutsTest, ComponentShortcutsUseTheGameplayChannel)
{
    auto& component = Engine::GameObject::Create("Runner").AddComponent<Engine::Component>();
    LogExtensions::Log(component, "jump");
    LogExtensions::LogWarning(component, "late");
    QVLog::SetContextMask(0);
    LogExtensions::Log(component, "hidden");
    LogExtensions::LogError(component, "fell");
    LogExtensions::LogException(component, std::runtime_error("lost"));

    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"[Gameplay] jump", "[Gameplay] late", "[Gameplay] fell", "[Gameplay] lost"}));
    EXPECT_EQ(log.Messages(LogType::Exception), std::vector<std::string>{"[Gameplay] lost"});
}

} // namespace
