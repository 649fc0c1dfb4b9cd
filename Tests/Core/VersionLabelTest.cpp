/*
 * Checks what two version label components write into a text component on their own object.
 * LabelObject prepares the object while it is inactive and activates it last, so the label finds
 * its texts in place when it starts. Texts then reads the results in component order.
 */
#include "Core/Scripts/AppVersion.h"
#include "Core/Scripts/Core/Modules/ProxyAnalytics_Core.h"
#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"
#include "Core/Scripts/RemoteContentBuildVersion.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/Text.h"

#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ScriptedRemoteContent : public QVR::Core::Modules::RemoteContent_Core {
public:
    // The co_return makes this a coroutine that ends without downloading; the test needs nothing
    // but BuildVersion.
    Engine::Routine DownloadContent(std::vector<std::string>) override { co_return; }
};

class VersionLabelTest : public Testing::EngineFixture {
protected:
    template <typename Label>
    Engine::GameObject& LabelObject(bool plain, bool rich)
    {
        auto& go = Engine::GameObject::Create("Version");
        go.SetActive(false);
        // The rich text is added first on purpose: a label that took the first component would
        // overwrite "rich", which the test expects to stay.
        if (rich) {
            go.AddComponent<Engine::Text>().SetText("rich");
        }
        if (plain) {
            auto& text = go.AddComponent<Engine::Text>();
            text.SetSupportRichText(false);
            text.SetText("plain");
        }
        go.AddComponent<Label>();
        go.SetActive(true);
        return go;
    }

    static std::vector<std::string> Texts(const Engine::GameObject& go)
    {
        std::vector<std::string> out;
        for (const auto* text : go.GetComponents<Engine::Text>()) {
            out.push_back(text->text());
        }
        return out;
    }
};

TEST_F(VersionLabelTest, AppVersionWritesVersionAndCountryToThePlainLabelFirst)
{
    Engine::Application::SetVersion("1.4.2");
    EXPECT_EQ(Texts(LabelObject<QVR::AppVersion>(true, true)), (std::vector<std::string>{"rich", "1.4.2#"}));

    QVR::Core::Modules::ProxyAnalytics_Core::CurrentCountryCode = "IN";
    EXPECT_EQ(Texts(LabelObject<QVR::AppVersion>(false, true)), (std::vector<std::string>{"1.4.2#IN"}));
    // The country code is static and would otherwise carry over into later tests. Without one the
    // label ends at the separator, as in "1.4.2#".
    QVR::Core::Modules::ProxyAnalytics_Core::CurrentCountryCode.reset();
}

TEST_F(VersionLabelTest, RemoteContentBuildVersionShowsTheFirstEightCharactersOrNothing)
{
    // No remote content exists yet, so the separator stands alone. Afterwards the twelve
    // characters "a1b2c3d4e5f6" are cut to "a1b2c3d4".
    EXPECT_EQ(Texts(LabelObject<QVR::RemoteContentBuildVersion>(true, false)), (std::vector<std::string>{"#"}));

    Engine::Resources::AddAsset<ScriptedRemoteContent>("RemoteContent").BuildVersion = "a1b2c3d4e5f6";
    EXPECT_EQ(Texts(LabelObject<QVR::RemoteContentBuildVersion>(true, false)), (std::vector<std::string>{"#a1b2c3d4"}));
}

TEST_F(VersionLabelTest, WithoutALabelNothingHappens)
{
    // Activation has to get through without a text to write to, and the label must not add one
    // itself.
    auto& go = LabelObject<QVR::AppVersion>(false, false);
    EXPECT_TRUE(go.GetComponents<Engine::Text>().empty());
}

} // namespace
