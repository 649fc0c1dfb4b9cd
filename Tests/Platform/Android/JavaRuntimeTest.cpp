#include "Platform/Android/JavaClass.h"
#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaObject.h"
#include "Platform/Android/JavaProxy.h"
#include "Platform/Android/JavaRuntime.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace Engine::Android {
namespace {

const std::string kBridge = "com.qvr.android.QVR_AndroidBridge";

class JavaRuntimeTest : public Testing::EngineFixture {};

// A proxy that counts one callback, as a program proxy that only logs would.
class CountingProxy : public JavaProxy {
public:
    // The interface name given here is what callbacks are later recorded under, and it also yields
    // the JNI signature Lcom/example/Listener; when the proxy is passed as an argument.
    CountingProxy() : JavaProxy("com.example.Listener") {}

    JavaValue Invoke(const std::string& methodName, const JavaArgs& args) override
    {
        // Names this proxy doesn't handle go to the base class, which throws NoSuchMethodError, so
        // the counter moves for onEvent alone.
        if (methodName != "onEvent") {
            return JavaProxy::Invoke(methodName, args);
        }
        calls += 1;
        return JavaValue(true);
    }

    // Atomic because several threads call Invoke on one proxy at once; with a plain int,
    // increments could be lost and the exact total checked below would not hold.
    std::atomic<int> calls{0};
};

// Turns a throw into text, so that one comparison checks both that the call failed and how. Only
// JavaException is caught; another exception type would escape and fail the test. The fallback
// text makes a call that did not throw show up as a readable mismatch.
std::string ThrownText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const JavaException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST_F(JavaRuntimeTest, WithoutAScriptEveryClassIsMissing)
{
    EXPECT_EQ(ThrownText([] { JavaClass bridge(kBridge); }),
              "java.lang.ClassNotFoundException: com.qvr.android.QVR_AndroidBridge");
    EXPECT_EQ(ThrownText([] { JavaObject::New("com.quorvel.qvr.androidlib.webview.Webview"); }),
              "java.lang.ClassNotFoundException: com.quorvel.qvr.androidlib.webview.Webview");
    // A lookup is counted even when it fails, but neither the missing class nor the missing object
    // leaves a call record.
    EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), 1);
    EXPECT_TRUE(JavaRuntime::Calls().empty());
}

TEST_F(JavaRuntimeTest, StaticCallsReturnTheScriptedValueAndAreRecordedWithTheirArguments)
{
    // Returns gives a fixed value whatever the arguments are, which is why isAppInstalled needs no
    // mention of "com.a". OnStatic runs a function instead; here it returns an empty JavaValue for
    // a call without a result.
    JavaRuntime::Install(kBridge)
        .Returns("getCurrentTimezone", "Europe/Berlin")
        .Returns("isAppInstalled", true)
        .Returns("a_getListOfInstalledApps", std::vector<std::string>{"com.a", "com.b"})
        .OnStatic("scheduleNotification", [](const JavaArgs&) { return JavaValue(); });
    const JavaClass bridge(kBridge);

    EXPECT_EQ(bridge.CallStatic<std::optional<std::string>>("getCurrentTimezone"), "Europe/Berlin");
    EXPECT_TRUE(bridge.CallStatic<bool>("isAppInstalled", "com.a"));
    EXPECT_EQ(bridge.CallStatic<std::optional<std::vector<std::string>>>("a_getListOfInstalledApps"),
              (std::vector<std::string>{"com.a", "com.b"}));
    bridge.CallStatic("scheduleNotification", std::string("{}"));

    const auto calls = JavaRuntime::Calls();
    // Records keep call order, so index 1 is isAppInstalled and index 3 is scheduleNotification.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].kind, JavaCall::Kind::Static);
    EXPECT_EQ(calls[1].target, kBridge);
    EXPECT_EQ(calls[1].method, "isAppInstalled");
    EXPECT_EQ(calls[1].args, JavaArgs{JavaValue("com.a")});
    EXPECT_EQ(calls[3].args, JavaArgs{JavaValue("{}")});
    EXPECT_EQ(calls[3].thread, std::this_thread::get_id());
}

TEST_F(JavaRuntimeTest, NullResultsReadAsEmptyOptionals)
{
    // A scripted null differs from a method without a script: it is a successful call whose
    // optional result is empty, while an unscripted method throws.
    JavaRuntime::Install(kBridge).Returns("getCurrentTimezone", nullptr).Returns("a_getListOfInstalledApps", nullptr);
    const JavaClass bridge(kBridge);

    EXPECT_EQ(bridge.CallStatic<std::optional<std::string>>("getCurrentTimezone"), std::nullopt);
    EXPECT_EQ(bridge.CallStatic<std::optional<std::vector<std::string>>>("a_getListOfInstalledApps"), std::nullopt);
}

TEST_F(JavaRuntimeTest, FailuresArriveAsJavaExceptions)
{
    JavaRuntime::Install(kBridge)
        .Throws("openUrl", "android.content.ActivityNotFoundException", "No Activity found")
        .Returns("isInternetConnected", "yes");
    const JavaClass bridge(kBridge);

    struct Case {
        const char* what;
        std::function<void()> call;
        std::string thrown;
    };
    // The signature in the text is built from the C++ types at the call: "com.a" and 3 give
    // (Ljava/lang/String;I) and the bool result gives Z. In the last case the method is scripted,
    // but with a string, so asking for a bool finds no ()Z and fails just like a missing method.
    const Case cases[] = {
        {"the script throws", [&] { bridge.CallStatic("openUrl", "https://example.com"); },
         "android.content.ActivityNotFoundException: No Activity found"},
        {"no such method", [&] { bridge.CallStatic<bool>("isAppInstalled", "com.a", 3); },
         "java.lang.NoSuchMethodError: no static method with name='isAppInstalled' signature='(Ljava/lang/String;I)Z' "
         "in class Lcom/qvr/android/QVR_AndroidBridge;"},
        {"another result type", [&] { bridge.CallStatic<bool>("isInternetConnected"); },
         "java.lang.NoSuchMethodError: no static method with name='isInternetConnected' signature='()Z' "
         "in class Lcom/qvr/android/QVR_AndroidBridge;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThrownText(c.call), c.thrown) << c.what;
    }
    // Each attempt reached the class and is on record.
    EXPECT_EQ(JavaRuntime::Calls().size(), 3u);
}

TEST_F(JavaRuntimeTest, ReleasedOrUninstalledHandlesStopWorking)
{
    JavaRuntime::Install(kBridge).Returns("isInternetConnected", true);
    JavaClass released(kBridge);
    // A copy shares the underlying handle with its source, so disposing either one ends both.
    const JavaClass copy = released;
    released.Dispose();
    // The second Dispose does nothing, and the release count below stays at 1.
    released.Dispose();

    EXPECT_EQ(JavaRuntime::Releases(kBridge), 1);
    EXPECT_TRUE(copy.IsDisposed());
    EXPECT_EQ(ThrownText([&] { copy.CallStatic<bool>("isInternetConnected"); }),
              "java.lang.IllegalStateException: static call 'isInternetConnected' on a released handle of "
              "com.qvr.android.QVR_AndroidBridge");

    // This handle is never disposed. It fails because the class is checked again at each call, and
    // the error is NoClassDefFoundError rather than the ClassNotFoundException of a failed lookup.
    const JavaClass kept(kBridge);
    JavaRuntime::Uninstall(kBridge);
    EXPECT_EQ(ThrownText([&] { kept.CallStatic<bool>("isInternetConnected"); }),
              "java.lang.NoClassDefFoundError: com.qvr.android.QVR_AndroidBridge");
}

TEST_F(JavaRuntimeTest, WorldResetForgetsClassesAndRecords)
{
    JavaRuntime::Install(kBridge).Returns("isInternetConnected", true);
    // Leaves one lookup and one call on record, so that the reset has something to forget.
    JavaClass(kBridge).CallStatic<bool>("isInternetConnected");

    World::Reset();

    EXPECT_FALSE(JavaRuntime::IsInstalled(kBridge));
    EXPECT_TRUE(JavaRuntime::Calls().empty());
    EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), 0);
}

TEST_F(JavaRuntimeTest, ObjectsAreConstructedAndCalledThroughTheirClassScript)
{
    const std::string webview = "com.quorvel.qvr.androidlib.webview.Webview";
    std::vector<std::string> loaded;
    // The script holds the local vector by reference, so it may run only while this test body is
    // active. It also receives the object it was called on, which lets it report the class name.
    JavaRuntime::Install(webview).OnCall("loadUrl", [&](JavaObject& self, const JavaArgs& args) {
        loaded.push_back(self.ClassName() + " " + *args.at(0).AsString());
        return JavaValue();
    });

    const auto view = JavaObject::New(webview);
    view->Call("loadUrl", "https://example.com");
    EXPECT_EQ(loaded, std::vector<std::string>{webview + " https://example.com"});
    // The constructor without arguments worked above with no script of its own, while one taking a
    // string has no match.
    EXPECT_EQ(ThrownText([&] { JavaObject::New(webview, "extra"); }),
              "java.lang.NoSuchMethodError: no constructor with signature='(Ljava/lang/String;)V' in class "
              "Lcom/quorvel/qvr/androidlib/webview/Webview;");
    EXPECT_EQ(ThrownText([&] { view->Call<bool>("setVisible", true); }),
              "java.lang.NoSuchMethodError: no method with name='setVisible' signature='(Z)Z' in class "
              "Lcom/quorvel/qvr/androidlib/webview/Webview;");

    view->Dispose();
    EXPECT_EQ(JavaRuntime::Releases(webview), 1);
    EXPECT_THROW(view->Call("loadUrl", "https://example.com"), JavaException);

    const auto calls = JavaRuntime::Calls();
    // Only the first two records are examined, the construction and the loadUrl call; the failed
    // attempts after them may add more.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, JavaCall::Kind::Construct);
    EXPECT_EQ(calls[0].method, "<init>");
    EXPECT_EQ(calls[1].kind, JavaCall::Kind::Instance);
}

TEST_F(JavaRuntimeTest, ScriptsHandOutObjectsAndKeepPassedProxies)
{
    const std::string analytics = "com.quorvel.analytics.AnalyticsManager";
    std::shared_ptr<JavaProxy> kept;
    // getInstance hands out an object made with CreateObject, as a Java singleton getter would,
    // and register keeps the proxy beyond the call.
    JavaRuntime::Install(analytics)
        .OnStatic("getInstance", [&](const JavaArgs&) { return JavaValue(JavaRuntime::CreateObject(analytics)); })
        .OnStatic("register", [&](const JavaArgs& args) {
            kept = args.at(0).AsProxy();
            return JavaValue();
        });
    const JavaClass cls(analytics);
    const auto proxy = std::make_shared<CountingProxy>();

    const auto instance = cls.CallStatic<std::shared_ptr<JavaObject>>("getInstance");
    cls.CallStatic("register", proxy);

    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->ClassName(), analytics);
    // Compares pointers: the script received the very proxy that was passed, not a copy or a
    // wrapper.
    EXPECT_EQ(kept, proxy);
    EXPECT_EQ(JavaRuntime::CallsTo(analytics, "register").at(0).args.at(0).Signature(), "Lcom/example/Listener;");
}

TEST_F(JavaRuntimeTest, ProxyCallbacksFromOtherThreadsAreDeliveredAndRecorded)
{
    JavaRuntime::Install(kBridge).Returns("isInternetConnected", true);
    const JavaClass bridge(kBridge);
    const auto proxy = std::make_shared<CountingProxy>();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 50;

    std::vector<std::thread> javaThreads;
    std::vector<std::thread::id> ids;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread captures its own shared_ptr copy, so the proxy stays alive for as long as a
        // thread may call it.
        javaThreads.emplace_back([proxy] {
            for (int i = 0; i < kPerThread; ++i) {
                JavaRuntime::Callback(proxy, "onEvent", {JavaValue(i)});
            }
        });
        // The id has to be read before the join, because a joined std::thread reports an empty id.
        ids.push_back(javaThreads.back().get_id());
    }
    // The main thread keeps calling into Java meanwhile.
    for (int i = 0; i < kPerThread; ++i) {
        bridge.CallStatic<bool>("isInternetConnected");
    }
    // Both the counter and the records are read only after every thread has ended; earlier, the
    // totals could still be growing.
    for (auto& t : javaThreads) {
        t.join();
    }

    // Four threads with 50 callbacks each must give exactly 200, both in the proxy and in the
    // records.
    EXPECT_EQ(proxy->calls, kThreads * kPerThread);
    const auto callbacks = JavaRuntime::CallsTo("com.example.Listener", "onEvent");
    ASSERT_EQ(callbacks.size(), static_cast<std::size_t>(kThreads * kPerThread));
    for (const auto& c : callbacks) {
        EXPECT_EQ(c.kind, JavaCall::Kind::Callback);
        // The order in which threads interleave isn't fixed, so the check is only that each
        // callback carries the id of one of the started threads.
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.thread), ids.end());
    }
    EXPECT_EQ(JavaRuntime::CallCount(kBridge, "isInternetConnected"), kPerThread);
}

TEST_F(JavaRuntimeTest, AProxyMethodThatIsNotImplementedThrowsBackToJava)
{
    const auto proxy = std::make_shared<CountingProxy>();

    // A callback names no result type, so the signature ends in '?' where a normal call shows its
    // return type.
    EXPECT_EQ(ThrownText([&] { JavaRuntime::Callback(proxy, "onOther", {JavaValue("x")}); }),
              "java.lang.NoSuchMethodError: no proxy method with name='onOther' signature='(Ljava/lang/String;)?' "
              "in interface com.example.Listener");
    EXPECT_EQ(proxy->calls, 0);
}

} // namespace
} // namespace Engine::Android
