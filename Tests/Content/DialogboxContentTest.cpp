/*
 * Opens dialogs with Dialogbox::Show under a framework host and checks their texts, the option
 * they report and the frame in which they vanish. The fixture sets up the host, the framework's
 * content and an event system, and the tests then look the dialog up below the host. Answers
 * arrive through a callback that writes to the fixture, so a test has to step frames between
 * pressing something and reading the result.
 */
#include "Support/EngineFixture.h"

#include "Content/Content.h"
#include "Core/Scripts/Core/UI/Dialogbox.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

#include <optional>

using QVR::Core::UI::Dialogbox;
using Option = Dialogbox::Option;

namespace {

// The framework host and the dialog's template as the content gives them.
class DialogboxContent : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // In place before Instance() is called below; the factory makes an object that carries
        // just the manager component.
        Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create("QVRManager");
            go.AddComponent<QVR::QVRManager>();
            return go;
        });
        Content::RegisterFramework();
        host = QVR::QVRManager::Instance();
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }

    Engine::GameObject* Shown() const
    {
        // Searched anew on each call, so a dialog that has gone gives null instead of a stale
        // pointer.
        Engine::Transform* found = host->transform().Find("Dialogbox");
        return found != nullptr ? &found->gameObject() : nullptr;
    }

    std::string TextAt(const std::string& path) const
    {
        // Nothing is checked on the way: the dialog must be up, and the path, relative to the
        // dialog, must end at an object with a Text.
        return Shown()->transform().Find(path)->gameObject().GetComponent<Engine::Text>()->text();
    }

    QVR::QVRManager* host = nullptr;
    // Empty until the callback runs, which tells "no answer yet" apart from both options.
    std::optional<Option> chosen;
};

TEST_F(DialogboxContent, TheDialogShowsItsTextsReportsTheButtonAndGoesAFrameLater)
{
    Dialogbox::Show(
        "Quit the game?", "Yes", "No", [this](Option option) { chosen = option; }, "Dialogbox");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(TextAt("panel/message"), "Quit the game?");
    EXPECT_EQ(TextAt("panel/ok/Text"), "Yes");
    EXPECT_EQ(TextAt("panel/cancel/Text"), "No");
    Frame();
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(),
              &Shown()->transform().Find("panel/ok")->gameObject())
        << "a remote always has a button under focus";

    ASSERT_TRUE(Engine::UI::Press(*Shown()->transform().Find("panel/ok")->gameObject().GetComponent<Engine::Button>()));
    // The press itself reports nothing. The first frame after it delivers OK with the dialog still
    // up, and the second removes the dialog.
    EXPECT_FALSE(chosen.has_value());
    Frame();
    EXPECT_EQ(chosen, Option::OK);
    EXPECT_NE(Shown(), nullptr);
    Frame();
    EXPECT_EQ(Shown(), nullptr) << "gone one frame after the callback";
}

TEST_F(DialogboxContent, EscapeIsCancel)
{
    Dialogbox::Show(
        "Quit the game?", "Yes", "No", [this](Option option) { chosen = option; }, "Dialogbox");
    Frame();
    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    // A pressed button needs one frame to report; the key gets two, one more for the tap to be
    // noticed.
    Frames(2);
    EXPECT_EQ(chosen, Option::CANCEL);
    EXPECT_EQ(ToString(*chosen), "CANCEL");
}

TEST_F(DialogboxContent, AnUnknownTemplateNameFallsBackToTheFrameworkDialog)
{
    // Nothing is pressed in this test, so no callback is needed. Shown() searches for "Dialogbox",
    // so finding a dialog proves that the unknown name was replaced.
    Dialogbox::Show("Hello", "Ok", "Back", nullptr, "NoSuchTemplate");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(TextAt("panel/message"), "Hello");
}

} // namespace
