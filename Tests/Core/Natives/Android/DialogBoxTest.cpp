/*
 * Checks that DialogBox::Show hands a callback listener and three texts to a static Java method
 * and releases the class whether or not that call succeeds. Java exceptions go on to the caller
 * and are not logged. A button press comes back later through the listener's OnButtonClicked,
 * which writes one log line.
 */
#include "Core/Scripts/Core/Natives/Android/DialogBox.h"
#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaRuntime.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace QVR::Core::Natives::Android {
namespace {

using Engine::LogType;
using Engine::Android::JavaArgs;
using Engine::Android::JavaException;
using Engine::Android::JavaRuntime;
using Engine::Android::JavaValue;

const std::string kDialogClass = "com.quorvel.qvr.androidlib.DialogBox";

class DialogBoxTest : public Testing::EngineFixture {};

TEST_F(DialogBoxTest, WithoutTheUiLibraryTheFailureReachesTheCaller)
{
    // Caught by hand because the message is compared as well as the type. FAIL is reached only if
    // Show returns normally.
    try {
        DialogBox::Show("Quit?", "Yes", "No");
        FAIL() << "Show did not throw";
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: com.quorvel.qvr.androidlib.DialogBox");
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DialogBoxTest, ShowsWithListenerAndTextsInOrderAndReleasesTheClass)
{
    // Holds the listener past the end of Show, so the press can be delivered after the class has
    // been released.
    std::shared_ptr<Engine::Android::JavaProxy> listener;
    JavaRuntime::Install(kDialogClass).OnStatic("ShowDialogBox", [&](const JavaArgs& args) {
        listener = args.at(0).AsProxy();
        return JavaValue();
    });

    DialogBox::Show("Quit the game?", "Yes", "No");

    const auto calls = JavaRuntime::CallsTo(kDialogClass, "ShowDialogBox");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 4u);
    // The listener is created inside Show, so the test can only identify it by its interface
    // signature. The three texts are compared by value, in the order question, yes, no.
    EXPECT_EQ(calls[0].args[0].Signature(), "Lcom/quorvel/qvr/androidlib/DialogBoxCallbackListener;");
    EXPECT_EQ((JavaArgs{calls[0].args[1], calls[0].args[2], calls[0].args[3]}),
              (JavaArgs{JavaValue("Quit the game?"), JavaValue("Yes"), JavaValue("No")}));
    EXPECT_EQ(JavaRuntime::Releases(kDialogClass), 1);

    // The press comes back on a Java thread and is only logged.
    std::thread javaThread([listener] { JavaRuntime::Callback(listener, "OnButtonClicked", {JavaValue("Yes")}); });
    javaThread.join();
    EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{"Hi From Java Yes"});
}

TEST_F(DialogBoxTest, AFailingShowIsPassedOnAfterTheClassIsReleased)
{
    JavaRuntime::Install(kDialogClass)
        .Throws("ShowDialogBox", "android.view.WindowManager$BadTokenException", "Unable to add window");

    EXPECT_THROW(DialogBox::Show("Quit?", "Yes", "No"), JavaException);
    // One release despite the exception shows that the cleanup also runs on the failing path.
    EXPECT_EQ(JavaRuntime::Releases(kDialogClass), 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DialogBoxTest, ANullButtonNameIsLoggedAsEmpty)
{
    std::shared_ptr<Engine::Android::JavaProxy> listener;
    JavaRuntime::Install(kDialogClass).OnStatic("ShowDialogBox", [&](const JavaArgs& args) {
        listener = args.at(0).AsProxy();
        return JavaValue();
    });
    DialogBox::Show("Quit?", "Yes", "No");

    // An empty JavaValue stands for a Java null. It must add nothing after the prefix, so the
    // logged line keeps its trailing space.
    JavaRuntime::Callback(listener, "OnButtonClicked", {JavaValue()});

    EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{"Hi From Java "});
}

} // namespace
} // namespace QVR::Core::Natives::Android
