/*
 * Exercises the static AndroidBridge wrappers against JavaRuntime, where a test installs a Java
 * class, scripts its answers and later reads back the recorded calls. A wrapper loads the bridge
 * class on first use, keeps the handle, calls the Java method and converts its answer. When the
 * call fails, it normally logs the exception and returns a neutral value; the connectivity test
 * writes to standard output instead. Installed classes, lookup counts and the kept handle last
 * until the world is reset.
 */
#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"
#include "Core/Scripts/Core/Natives/Android/CrashFixProxy.h"
#include "Platform/Android/JavaException.h"
#include "Platform/Android/JavaRuntime.h"
#include "Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace QVR::Core::Natives::Android {
namespace {

using Engine::LogEntry;
using Engine::LogType;
using Engine::Android::JavaArgs;
using Engine::Android::JavaRuntime;
using Engine::Android::JavaValue;

const std::string kBridge = "com.qvr.android.QVR_AndroidBridge";
const std::string kMissing = "java.lang.ClassNotFoundException: com.qvr.android.QVR_AndroidBridge";

class AndroidBridgeTest : public Testing::EngineFixture {
protected:
    std::vector<std::string> Exceptions() const { return log.Messages(LogType::Exception); }
};

TEST_F(AndroidBridgeTest, WithoutTheJavaLibraryEveryWrapperLogsOnceAndFallsBack)
{
    struct Case {
        const char* wrapper;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"GetTimeZone", [] { EXPECT_EQ(AndroidBridge::GetTimeZone(), ""); }},
        {"scheduleNotification", [] { AndroidBridge::scheduleNotification("{\"notifications\":[]}"); }},
        {"GetListOfInstalledApps", [] { EXPECT_EQ(AndroidBridge::GetListOfInstalledApps(), std::nullopt); }},
        {"IsAppInstalled", [] { EXPECT_FALSE(AndroidBridge::IsAppInstalled("com.quorvel.other")); }},
        {"OpenUrl", [] { AndroidBridge::OpenUrl("https://example.com"); }},
        {"RunCrashFix", [] { AndroidBridge::RunCrashFix(); }},
        {"ReportReadyToUse", [] { AndroidBridge::ReportReadyToUse(); }},
    };
    // Lookups add up over the whole table, so the expected count grows with each wrapper: 1 after
    // GetTimeZone and 7 after ReportReadyToUse.
    int attempts = 0;
    for (const auto& c : cases) {
        // Without clearing, the entries of earlier wrappers would be counted against this one.
        log.Clear();
        c.call();
        attempts += 1;
        EXPECT_EQ(log.Entries().size(), 1u) << c.wrapper;
        EXPECT_EQ(Exceptions(), std::vector<std::string>{kMissing}) << c.wrapper;
        // The handle was never set, so every call tries to load the class again.
        EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), attempts) << c.wrapper;
    }
}

TEST_F(AndroidBridgeTest, ConnectivityTestReportsItsFailureOnStandardOutput)
{
    log.Clear();
    // This wrapper is missing from the table above because its failure is printed and not logged.
    // The capture surrounds just the one call, so the output can be compared exactly.
    testing::internal::CaptureStdout();
    const bool connected = AndroidBridge::IsInternetConnected();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(connected);
    EXPECT_EQ(out, kMissing + "\n");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AndroidBridgeTest, WrappersPassArgumentsAndAnswersThroughOneKeptHandle)
{
    // isAppInstalled answers from its argument, so one installed class can produce both true and
    // false. The two methods whose wrappers return nothing are given a null answer.
    JavaRuntime::Install(kBridge)
        .Returns("getCurrentTimezone", "Asia/Kolkata")
        .Returns("a_getListOfInstalledApps", std::vector<std::string>{"com.whatsapp", "com.quorvel.runner2"})
        .OnStatic("isAppInstalled",
                  [](const JavaArgs& args) { return JavaValue(*args.at(0).AsString() == "com.whatsapp"); })
        .Returns("isInternetConnected", true)
        .Returns("scheduleNotification", nullptr)
        .Returns("openUrl", nullptr);

    EXPECT_EQ(AndroidBridge::GetTimeZone(), "Asia/Kolkata");
    EXPECT_EQ(AndroidBridge::GetListOfInstalledApps(),
              (std::vector<std::string>{"com.whatsapp", "com.quorvel.runner2"}));
    EXPECT_TRUE(AndroidBridge::IsAppInstalled("com.whatsapp"));
    EXPECT_FALSE(AndroidBridge::IsAppInstalled("com.other"));
    EXPECT_TRUE(AndroidBridge::IsInternetConnected());
    AndroidBridge::scheduleNotification("{\"a\":1}");
    AndroidBridge::OpenUrl("https://quorvel.example/privacy");

    // Seven wrapper calls share a single class lookup, which shows that the handle is kept after
    // the first.
    EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), 1);
    EXPECT_EQ(JavaRuntime::CallsTo(kBridge, "scheduleNotification").at(0).args, JavaArgs{JavaValue("{\"a\":1}")});
    EXPECT_EQ(JavaRuntime::CallsTo(kBridge, "openUrl").at(0).args,
              JavaArgs{JavaValue("https://quorvel.example/privacy")});
    // Index 1 is the second IsAppInstalled call, the one that asked for com.other.
    EXPECT_EQ(JavaRuntime::CallsTo(kBridge, "isAppInstalled").at(1).args, JavaArgs{JavaValue("com.other")});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AndroidBridgeTest, NullAnswersReadAsTheNeutralValues)
{
    // A null answer is not a failure: the fallbacks are the same as when the class is missing, but
    // nothing may be logged.
    JavaRuntime::Install(kBridge).Returns("getCurrentTimezone", nullptr).Returns("a_getListOfInstalledApps", nullptr);

    EXPECT_EQ(AndroidBridge::GetTimeZone(), "");
    EXPECT_EQ(AndroidBridge::GetListOfInstalledApps(), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AndroidBridgeTest, AFailedJavaCallLogsItsExceptionAndKeepsTheHandle)
{
    // The second method exists but answers with a string. The lookup goes by the full signature,
    // whose return type Z is boolean, so it fails with NoSuchMethodError instead of a conversion
    // error.
    JavaRuntime::Install(kBridge)
        .Throws("getCurrentTimezone", "java.lang.SecurityException", "zone denied")
        .Returns("isAppInstalled", "not a boolean");

    EXPECT_EQ(AndroidBridge::GetTimeZone(), "");
    EXPECT_FALSE(AndroidBridge::IsAppInstalled("com.whatsapp"));

    EXPECT_EQ(Exceptions(), (std::vector<std::string>{
                                "java.lang.SecurityException: zone denied",
                                "java.lang.NoSuchMethodError: no static method with name='isAppInstalled' "
                                "signature='(Ljava/lang/String;)Z' in class Lcom/qvr/android/QVR_AndroidBridge;",
                            }));
    // Both failures come after the class was found, so the handle stays good and the second
    // wrapper does not look it up again.
    EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), 1);
}

TEST_F(AndroidBridgeTest, ReadyToUseIsReportedUntilOneReportGoesThrough)
{
    bool fail = true;
    // The handler reads fail by reference, so the test can change the outcome between calls
    // without installing the class again.
    JavaRuntime::Install(kBridge).OnStatic("reportReadyToUse", [&](const JavaArgs&) -> JavaValue {
        if (fail) {
            throw Engine::Android::JavaException("java.lang.IllegalStateException", "not ready");
        }
        return {};
    });

    // The first report reaches Java and throws, which leaves it still to be made. The second goes
    // through, and the last two return without calling Java, so the count ends at 2 and not 4.
    AndroidBridge::ReportReadyToUse();
    fail = false;
    AndroidBridge::ReportReadyToUse();
    AndroidBridge::ReportReadyToUse();
    AndroidBridge::ReportReadyToUse();

    EXPECT_EQ(JavaRuntime::CallCount(kBridge, "reportReadyToUse"), 2);
    EXPECT_EQ(Exceptions(), std::vector<std::string>{"java.lang.IllegalStateException: not ready"});
}

TEST_F(AndroidBridgeTest, CrashFixNoticeFromAJavaThreadOnlyLogs)
{
    std::shared_ptr<Engine::Android::JavaProxy> received;
    JavaRuntime::Install(kBridge).OnStatic("runUnityCrashFix", [&](const JavaArgs& args) {
        // Keeps the proxy alive after RunCrashFix has returned, so that the notice can arrive
        // later, as it would from Java.
        received = args.at(0).AsProxy();
        return JavaValue();
    });

    AndroidBridge::RunCrashFix();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->InterfaceName(), "com.qvr.android.CrashFixProxy");
    // Handing over the proxy logs nothing by itself, so the single entry found later comes from
    // the callback.
    EXPECT_TRUE(log.Entries().empty());

    std::thread javaThread([received] { JavaRuntime::Callback(received, "FixedCrash"); });
    // Must be read before join, because a joined thread only reports the empty id.
    const auto javaThreadId = javaThread.get_id();
    javaThread.join();

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].message, "Native crash fix applied");
    EXPECT_EQ(JavaRuntime::CallsTo("com.qvr.android.CrashFixProxy", "FixedCrash").at(0).thread, javaThreadId);
}

TEST_F(AndroidBridgeTest, CrashFixProxyRefusesMethodsItDoesNotHave)
{
    const auto proxy = std::make_shared<CrashFixProxy>();

    // A callback has to match in both name and arguments: FixedCrash with one argument is refused
    // just like the unknown toString, and neither leaves a log entry.
    EXPECT_THROW(JavaRuntime::Callback(proxy, "FixedCrash", {JavaValue(1)}), Engine::Android::JavaException);
    EXPECT_THROW(JavaRuntime::Callback(proxy, "toString"), Engine::Android::JavaException);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AndroidBridgeTest, AResetProcessLoadsTheClassAgain)
{
    JavaRuntime::Install(kBridge).Returns("getCurrentTimezone", "UTC");
    EXPECT_EQ(AndroidBridge::GetTimeZone(), "UTC");

    // The reset drops the kept handle along with the installed class and its counters. The class
    // is therefore installed again, and the lookup count is 1 and not 2.
    Engine::World::Reset();
    JavaRuntime::Install(kBridge).Returns("getCurrentTimezone", "Europe/Paris");

    EXPECT_EQ(AndroidBridge::GetTimeZone(), "Europe/Paris");
    EXPECT_EQ(JavaRuntime::ClassLookups(kBridge), 1);
}

} // namespace
} // namespace QVR::Core::Natives::Android
