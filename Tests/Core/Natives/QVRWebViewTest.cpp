/*
 * Drives the embedded web view, the full-screen web activity and the activity listener through
 * recorded Java calls. Requests go out as calls on installed Java classes, and answers come back
 * through the proxies passed in those calls, often from a second thread. An overridden address
 * waits for the main thread and is delivered on the next frame, while script results and activity
 * messages arrive at once on the calling thread. Create keeps handing out the same view until
 * Dispose or a world reset, so each test must leave none behind.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Natives/Android/ActivityCallbackListener.h"
#include "Core/Scripts/Core/Natives/Android/QVRWebView.h"
#include "Core/Scripts/Core/Natives/Android/QVRWebViewActivity.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <thread>

using Engine::Android::JavaRuntime;
using QVR::WebView::QVRWebView;

namespace {

// The web view over the Java stand-in; the intercept callbacks come from a real other thread.
class QVRWebViews : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The template has to be registered before Instance is called, so that the manager can be
        // built from it. The frame that follows lets it start up before any test begins.
        Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create("QVRManager");
            go.AddComponent<QVR::QVRManager>();
            return go;
        });
        QVR::QVRManager::Instance();
        Frame();
        auto& view = JavaRuntime::Install(QVRWebView::JavaClassName);
        // These are the view methods that most tests reach; a test that calls others installs its
        // own, longer list.
        for (const char* method : {"init", "loadUrl", "destroy", "evaluateJavascript"}) {
            view.OnCall(method, [](Engine::Android::JavaObject&, const Engine::Android::JavaArgs&) {
                return Engine::Android::JavaValue();
            });
        }
        // Comes last, so messages from the setup cannot end up in the exact log comparisons.
        log.Clear();
    }

    void TearDown() override
    {
        // Create returns the view the test left behind, or makes one if there is none; either way
        // it is disposed. This has to happen before the base teardown, while the Java class still
        // answers destroy.
        if (auto view = QVRWebView::Create()) {
            view->Dispose();
        }
        EngineFixture::TearDown();
    }

    // The listener the Java view was given, called as the Java side would, from its own thread.
    bool Intercept(const std::string& url)
    {
        const auto init = JavaRuntime::CallsTo(QVRWebView::JavaClassName, "init");
        EXPECT_FALSE(init.empty());
        // The newest init call belongs to the current view, and its only argument is the intercept
        // listener. A view must therefore have been created before this helper is used.
        const auto listener = init.back().args.at(0).AsProxy();
        bool answer = false;
        std::thread java([&] { answer = JavaRuntime::Callback(listener, "OnUrlIntercept", {url}).Get<bool>(); });
        // The join makes the plain bool safe to read and keeps the captured references valid for
        // as long as the thread runs.
        java.join();
        return answer;
    }
};

TEST_F(QVRWebViews, AnOverriddenAddressReachesTheGameOnTheMainThreadAndTheLogShowsOnlySchemeAndHost)
{
    auto view = QVRWebView::Create();
    std::vector<std::string> overridden;
    const auto main = std::this_thread::get_id();
    bool onMain = false;
    view->OverrideUrlSchemes(
        [&](const std::string& url) {
            overridden.push_back(url);
            onMain = std::this_thread::get_id() == main;
        },
        {"myapp://", "https://pay.example/done", "myapp://"});
    EXPECT_EQ(view->UrlsToOverride(), (std::vector<std::string>{"myapp://", "https://pay.example/done"}));

    // The returned bool tells the Java side whether the address was taken over: the first starts
    // with a listed prefix, the second has an unlisted host.
    EXPECT_TRUE(Intercept("myapp://login?token=s3cr3t"));
    EXPECT_FALSE(Intercept("https://user:pw@other.example/page?session=abc"));
    // The decision is made on the Java thread, but the game callback is only queued there. It must
    // not have run before Frame.
    EXPECT_TRUE(overridden.empty()) << "not on the Java thread";
    Frame();
    EXPECT_EQ(overridden, std::vector<std::string>{"myapp://login?token=s3cr3t"});
    EXPECT_TRUE(onMain);
    // The first line has lost its query, the second also its user name, password and path. The
    // callback above still received the complete address.
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                testing::ElementsAre("OnUrlIntercept : myapp://login", "OnUrlIntercept : https://other.example"));
}

TEST_F(QVRWebViews, TheGameCallbackIsTheOneSetWhenTheMainThreadRunsIt)
{
    auto view = QVRWebView::Create();
    std::vector<std::string> first;
    std::vector<std::string> second;
    view->OverrideUrlSchemes([&first](const std::string& url) { first.push_back(url); }, {"myapp://"});
    EXPECT_TRUE(Intercept("myapp://done"));
    view->OverrideUrlSchemes([&second](const std::string& url) { second.push_back(url); }, {"other://"});
    Frame();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"myapp://done"});
}

TEST_F(QVRWebViews, EachCallReachesTheJavaSideWithItsArgumentsAndResultsStayOnTheJavaThread)
{
    auto& viewClass = JavaRuntime::Install(QVRWebView::JavaClassName);
    // The list from the fixture lacks clearCache and setVisible, which this test also calls.
    for (const char* method : {"init", "clearCache", "loadUrl", "setVisible", "evaluateJavascript", "destroy"}) {
        viewClass.OnCall(method, [](Engine::Android::JavaObject&, const Engine::Android::JavaArgs&) {
            return Engine::Android::JavaValue();
        });
    }
    using QVR::WebView::QVRWebViewActivity;
    JavaRuntime::Install(QVRWebViewActivity::JavaClassName)
        .Returns("startWebViewActivity", nullptr)
        .Returns("close", nullptr);

    auto view = QVRWebView::Create();
    view->ClearCache();
    view->LoadUrl("https://page.test/");
    view->SetVisible(false);
    std::string result;
    std::thread::id resultThread;
    view->EvaluateJS("document.title", [&](const std::string& r) {
        result = r;
        resultThread = std::this_thread::get_id();
    });
    QVRWebViewActivity::ShowWebView("https://full.test/");
    QVRWebViewActivity::CloseWebView();

    struct Case {
        const char* target;
        const char* method;
        std::size_t arguments;
    };
    // The two calls with 2 arguments pass a proxy after the text: one for the script result, one
    // for activity messages. destroy is left out because the view is disposed only in the
    // teardown.
    for (const Case c : {Case{QVRWebView::JavaClassName, "init", 1}, Case{QVRWebView::JavaClassName, "clearCache", 0},
                         Case{QVRWebView::JavaClassName, "loadUrl", 1}, Case{QVRWebView::JavaClassName, "setVisible", 1},
                         Case{QVRWebView::JavaClassName, "evaluateJavascript", 2},
                         Case{QVRWebViewActivity::JavaClassName, "startWebViewActivity", 2},
                         Case{QVRWebViewActivity::JavaClassName, "close", 0}}) {
        const auto calls = JavaRuntime::CallsTo(c.target, c.method);
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].args.size(), c.arguments) << c.method;
    }
    EXPECT_EQ(JavaRuntime::CallsTo(QVRWebView::JavaClassName, "loadUrl")[0].args[0].AsString(), "https://page.test/");
    EXPECT_FALSE(JavaRuntime::CallsTo(QVRWebView::JavaClassName, "setVisible")[0].args[0].Get<bool>());
    const auto eval = JavaRuntime::CallsTo(QVRWebView::JavaClassName, "evaluateJavascript")[0];
    EXPECT_EQ(eval.args[0].AsString(), "document.title");
    const auto show = JavaRuntime::CallsTo(QVRWebViewActivity::JavaClassName, "startWebViewActivity")[0];
    EXPECT_EQ(show.args[0].AsString(), "https://full.test/");

    std::vector<std::string> messages;
    // MessageReceived is static while the lambda refers to a local vector, so it has to be set
    // back to null before the test ends.
    QVRWebViewActivity::MessageReceived = [&messages](const std::string& m) { messages.push_back(m); };
    std::thread java([&] {
        JavaRuntime::Callback(eval.args[1].AsProxy(), "OnResult", {std::string("Title")});
        JavaRuntime::Callback(show.args[1].AsProxy(), "OnMessageReceived", {std::string("closed")});
    });
    // Taken before join, since afterwards the thread object no longer has the id that resultThread
    // is compared with.
    const auto javaThread = java.get_id();
    java.join();
    QVRWebViewActivity::MessageReceived = nullptr;
    // No frame has been run since the callbacks, so these values can only have come straight from
    // the Java thread.
    EXPECT_EQ(result, "Title");
    EXPECT_EQ(resultThread, javaThread) << "at once, on the delivering thread";
    EXPECT_EQ(messages, std::vector<std::string>{"closed"});
}

TEST_F(QVRWebViews, DisposeDestroysTheJavaViewAndTheNextCreateIsNew)
{
    auto first = QVRWebView::Create();
    // A null callback is accepted together with a prefix list. The list marks the first view, so
    // anything carried over to the second would show.
    first->OverrideUrlSchemes(nullptr, {"a://"});
    first->LoadUrl("https://example.test/");
    EXPECT_EQ(JavaRuntime::CallCount(QVRWebView::JavaClassName, "loadUrl"), 1);
    first->Dispose();
    EXPECT_EQ(JavaRuntime::CallCount(QVRWebView::JavaClassName, "destroy"), 1);
    auto second = QVRWebView::Create();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->UrlsToOverride().empty());
}

TEST_F(QVRWebViews, AWorldResetLeavesNoViewForTheNextProcess)
{
    auto before = QVRWebView::Create();
    before->OverrideUrlSchemes(nullptr, {"a://"});

    // Dispose is deliberately not called here, so it is the reset itself that must drop the kept
    // view and its prefix list.
    Engine::World::Reset();
    UseTestDataFolder();

    auto after = QVRWebView::Create();
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->UrlsToOverride().empty());
}

TEST_F(QVRWebViews, ANullActivityMessageIsDropped)
{
    std::vector<std::string> messages;
    QVR::WebView::QVRWebViewActivity::MessageReceived = [&messages](const std::string& m) { messages.push_back(m); };
    // Built directly, without any Java class, so only the listener's own treatment of null is
    // tested. The "closed" message that follows shows that delivery still works after the dropped
    // one.
    QVR::WebView::WebViewActivityListener listener(&QVR::WebView::QVRWebViewActivity::Instance());
    listener.OnMessageReceived(std::nullopt);
    listener.OnMessageReceived(std::string("closed"));
    EXPECT_EQ(messages, std::vector<std::string>{"closed"});
    QVR::WebView::QVRWebViewActivity::MessageReceived = nullptr;
}

TEST_F(QVRWebViews, AnActivityListenerIsRegisteredUntilDisposedAndConsumesNoKey)
{
    using QVR::Core::Natives::Android::ActivityCallbackListener;
    auto& main = JavaRuntime::Install(ActivityCallbackListener::MainClassName);
    main.Returns("registerActivityCallbackListener", nullptr).Returns("unregisterActivityCallbackListener", nullptr);
    // Shared ownership is needed because the same object is also passed to JavaRuntime as the
    // proxy being called.
    auto listener = std::make_shared<ActivityCallbackListener>();
    listener->Register();
    EXPECT_EQ(JavaRuntime::CallCount(ActivityCallbackListener::MainClassName, "registerActivityCallbackListener"), 1);
    // False leaves the key to be handled elsewhere. onPause has no result, so its answer reads as
    // null.
    EXPECT_FALSE(JavaRuntime::Callback(listener, "onKeyDown", {std::int32_t{4}}).Get<bool>());
    EXPECT_TRUE(JavaRuntime::Callback(listener, "onPause").IsNull());
    listener->Dispose();
    EXPECT_EQ(JavaRuntime::CallCount(ActivityCallbackListener::MainClassName, "unregisterActivityCallbackListener"), 1);
}

} // namespace
