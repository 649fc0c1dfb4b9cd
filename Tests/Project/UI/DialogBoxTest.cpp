/*
 * Shows a dialog built by the content code, presses its buttons and reads back visibility, texts
 * and the order of callbacks. SetUp keeps raw pointers to the dialog's parts and leaves the dialog
 * inactive, so each test starts from a closed one. The callbacks given to the dialog append to a
 * shared list, which tells whether they ran and in what order.
 */
#include "Content/Scenes/UiBuilder.h"
#include "Support/EngineFixture.h"

#include "Project/Scripts/UI/DialogBox.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

namespace {

using Project::Scripts::UI::DialogBox;
using testing::ElementsAre;

// The content's dialog (Content/Scenes/HomeScene.cpp), hidden until a test shows it.
class GameDialog : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::GameObject& canvas = Engine::GameObject::Create("UI");
        dialog = &Content::Ui::AddDialog(canvas.transform());
        popUp = dialog->popUp.get();
        spinner = dialog->loadingIcon.get();
        title = dialog->title.get();
        message = dialog->message.get();
        ok = dialog->defaultButton.get();
        okText = dialog->defaultBtnText.get();
        cta = dialog->ctaButton.get();
        ctaText = dialog->ctaText.get();
        // Closed only after the parts have been looked up. Showing a message must therefore
        // activate the dialog itself, or the visibility checks would fail.
        dialog->gameObject().SetActive(false);
    }

    DialogBox* dialog = nullptr;
    Engine::GameObject* popUp = nullptr;
    Engine::GameObject* spinner = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* message = nullptr;
    Engine::Button* ok = nullptr;
    Engine::Text* okText = nullptr;
    Engine::Button* cta = nullptr;
    Engine::Text* ctaText = nullptr;
    // Filled by the callbacks that tests hand to the dialog. A list that is still empty after a
    // press proves that no action ran.
    std::vector<std::string> pressed;
};

TEST_F(GameDialog, AMessageWithoutCallToActionShowsOneButtonWhoseActionRunsBeforeTheDialogCloses)
{
    // The action records whether the dialog is still active when it runs, so one string settles
    // the order of action and closing. The std::nullopt stands for no call-to-action text and
    // hides the second button.
    dialog->ShowDialogBox(
        "Error", "Failed to download level.", "OK",
        [&] { pressed.push_back(dialog->gameObject().activeSelf() ? "action, open" : "action, closed"); }, std::nullopt,
        nullptr, nullptr);

    EXPECT_TRUE(Engine::UI::IsVisible(ok->gameObject()));
    EXPECT_FALSE(cta->gameObject().activeSelf());
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(title->text(), "Error");
    EXPECT_EQ(message->text(), "Failed to download level.");
    EXPECT_EQ(okText->text(), "OK");
    EXPECT_THAT(Engine::UI::PressableButtons(dialog->gameObject()), ElementsAre(ok));

    EXPECT_TRUE(Engine::UI::Press(*ok));
    EXPECT_THAT(pressed, ElementsAre("action, open"));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(GameDialog, AnEmptyCallToActionTextStillShowsTheSecondButtonAndANullActionOnlyCloses)
{
    // An empty string is still a value in the optional, unlike std::nullopt, so the second button
    // appears with a blank label.
    dialog->ShowDialogBox("T", "M", "Later", nullptr, std::string(), nullptr, nullptr);
    EXPECT_TRUE(cta->gameObject().activeSelf());
    EXPECT_EQ(ctaText->text(), "");

    EXPECT_TRUE(Engine::UI::Press(*cta));
    EXPECT_FALSE(dialog->gameObject().activeSelf());

    // Reopens the dialog that the last press closed, now with an action only on the second button.
    // Pressing the first one must close the dialog without running it.
    dialog->ShowDialogBox(
        "T", "M", "Later", nullptr, std::string("Go"), [&] { pressed.push_back("cta"); }, nullptr);
    EXPECT_TRUE(Engine::UI::Press(*ok));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(pressed.empty());
}

TEST_F(GameDialog, ASecondMessageReplacesTheTextsAndTheListenersOfTheFirst)
{
    dialog->ShowDialogBox(
        "First", "one", "A", [&] { pressed.push_back("first"); }, std::string("B"),
        [&] { pressed.push_back("first cta"); }, nullptr);
    // The first message is still open here, since nothing was pressed. If listeners were added
    // rather than replaced, one press would record "first" as well as "second".
    dialog->ShowDialogBox(
        "Second", "two", "C", [&] { pressed.push_back("second"); }, std::nullopt, nullptr, nullptr);

    EXPECT_EQ(title->text(), "Second");
    EXPECT_FALSE(cta->gameObject().activeSelf()) << "no call-to-action this time";
    EXPECT_TRUE(Engine::UI::Press(*ok));
    EXPECT_THAT(pressed, ElementsAre("second"));
}

TEST_F(GameDialog, WithoutAStartUpActionEveryShowResetsTheMessageSizeToSixtyFive)
{
    int restyled = 0;
    // The last argument runs once, inside the call. The size it sets, 40, still stands when the
    // call returns.
    dialog->ShowDialogBox("T", "M", "OK", nullptr, std::nullopt, nullptr, [&] {
        ++restyled;
        message->SetFontSize(40.0f);
    });
    EXPECT_EQ(restyled, 1);
    EXPECT_EQ(message->fontSize(), 40.0f);

    dialog->ShowDialogBox("T", "M", "OK", nullptr, std::nullopt, nullptr, nullptr);
    EXPECT_EQ(message->fontSize(), 65.0f);
}

TEST_F(GameDialog, TheSpinnerOnAClosedDialogChangesOnlyItsChildren)
{
    // Only the children's own flags change here: spinner on, pop-up off. The spinner stays
    // invisible because the dialog above it is inactive.
    dialog->ShowLoadingIcon();
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FALSE(Engine::UI::IsVisible(*spinner));
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_FALSE(popUp->activeSelf());

    // Activating the dialog is enough to reveal the spinner, with no second call for it. The OK
    // button stays hidden.
    dialog->gameObject().SetActive(true);
    EXPECT_TRUE(Engine::UI::IsVisible(*spinner));
    EXPECT_FALSE(Engine::UI::IsVisible(ok->gameObject()));
}

} // namespace
