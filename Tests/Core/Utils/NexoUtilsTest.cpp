#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Core/Networking/NetworkingFixture.h"

#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <mutex>

namespace {

using Engine::Android::JavaRuntime;
using QVR::CoreConfig;
using QVR::QVRManager;
using QVR::Core::Logging::QVLog;
using QVR::Core::Utils::NexoUtils;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

const std::string kBridge = "com.qvr.android.QVR_AndroidBridge";
using Form = std::vector<std::pair<std::string, std::string>>;

// Reverses URL encoding for one name or value. In "a%3Bb" the two digits after the percent sign
// give 0x3B, a semicolon, and the index skips them, so the result is "a;b". A percent sign with
// fewer than two characters after it is kept as it is; otherwise both must be hex digits, or
// std::stoi may throw.
std::string Unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The fields of a URL-encoded body, in the order sent.
Form Decode(const std::string& body)
{
    // Pairs are split before they are unescaped, so an encoded '&' or '=' inside a value cannot
    // break a field apart. For "a=1&b=" the first pass takes "a=1" and moves start to 4, the
    // second takes "b=" with an empty value and moves start to 7, past the size of 6, which ends
    // the loop. An empty body gives one field with an empty name.
    Form fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        // A pair without '=' becomes a name with an empty value.
        fields.emplace_back(Unescape(pair.substr(0, eq)), eq == std::string::npos ? "" : Unescape(pair.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

std::vector<std::string> Names(const Form& form)
{
    std::vector<std::string> names;
    for (const auto& field : form) {
        names.push_back(field.first);
    }
    return names;
}

// Returns the first field of that name. The marker for an absent field differs from an empty
// string because some fields, such as user_id without a stored id, are sent empty.
std::string Value(const Form& form, const std::string& name)
{
    for (const auto& field : form) {
        if (field.first == name) {
            return field.second;
        }
    }
    return "<missing>";
}

const std::vector<std::string> kDefaultFields = {"package_name",
                                                 "platform",
                                                 "app_name",
                                                 "version",
                                                 "model",
                                                 "is_tv",
                                                 "installed_apps",
                                                 "os",
                                                 "graphics_device_name",
                                                 "system_memory_size",
                                                 "screen_width",
                                                 "screen_height",
                                                 "screen_dpi",
                                                 "app_platform",
                                                 "installer_name",
                                                 "unity_version",
                                                 "install_mode",
                                                 "system_language",
                                                 "device_name",
                                                 "processor",
                                                 "ram",
                                                 "graphics_ram",
                                                 "max_texture_size",
                                                 "test"};

// A launch against a loopback backend: the pre-configuration endpoint answers `preConfigReply`
// with `preConfigStatus` (or holds its answer while `holdPreConfig`), "/ads" answers `adReply`.
class NexoUtilsTest : public Testing::NetworkingFixture {
protected:
    void SetUp() override
    {
        NetworkingFixture::SetUp();
        QVLog::SetContextMask(68);
        // These answers feed the form: the timezone field and the app list, to which the game's
        // own package is added.
        JavaRuntime::Install(kBridge)
            .Returns("getCurrentTimezone", "Europe/Berlin")
            .Returns("a_getListOfInstalledApps", std::vector<std::string>{"com.mail", "com.maps"})
            .Returns("runUnityCrashFix", nullptr);
        auto& s = server.server();
        s.Post("/default/getPreConfigMetadata", [this](const httplib::Request& req, httplib::Response& res) {
            // The form is recorded before the answer is held, so a test can see that the request
            // has arrived while its reply is still outstanding.
            Record(preConfigForms, req.body);
            if (holdPreConfig) {
                server.HoldResponse();
            }
            // Status and reply are read when the request comes in, so a test may change them after
            // SetUp but before Launch.
            res.status = preConfigStatus;
            res.set_content(preConfigReply, "application/json");
        });
        s.Post("/ads", [this](const httplib::Request& req, httplib::Response& res) {
            Record(adForms, req.body);
            res.set_content(adReply, "application/json");
        });
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(echoForms, req.body);
            res.set_content("[1,2]", "application/json");
        });
        StartServer();
        // The default reply points the ad address back at this server, so ad requests end up in
        // the "/ads" handler.
        preConfigReply = R"({"ad_config_url": ")" + server.Url("/ads") + R"("})";
    }

    // The core configuration module and the host; the host's first frame starts the module, which
    // sends the pre-configuration request.
    CoreConfig& Launch(bool coppa = false, bool toLoopback = true)
    {
        // The asset is filled in before the host exists, because the host's first frame already
        // starts the module that uses it. Without toLoopback the configuration keeps its built-in
        // address.
        auto& config = Engine::Resources::AddAsset<CoreConfig>("CoreConfig");
        config.COPPA = coppa;
        if (toLoopback) {
            config.PreConfigMetadataUrl = server.Url("/default/getPreConfigMetadata");
        }
        Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        Frame();
        return config;
    }

    // Steps frames until the pre-configuration is over. IsInitialized also turns true after a
    // failed request, so success has to be judged by the metadata or the log.
    bool PreConfigurationEnds()
    {
        return StepUntil([] { return NexoUtils::Instance().IsInitialized; });
    }

    // Stores each answer, including null ones. An empty answers list therefore means that no
    // callback has come, while a nullopt element means that one came without data.
    NexoUtils::JsonCallback Collect()
    {
        return [this](std::optional<Engine::Json> node) { answers.push_back(std::move(node)); };
    }

    // Called from the server's request handlers, which run on the server's side while the test
    // reads the same lists, hence the lock.
    void Record(std::vector<Form>& into, const std::string& body)
    {
        std::lock_guard lock(formsLock);
        into.push_back(Decode(body));
    }
    // Takes the list by reference and copies it under the lock; the caller can then inspect the
    // copy while handlers go on recording.
    std::vector<Form> Forms(const std::vector<Form>& from)
    {
        std::lock_guard lock(formsLock);
        return from;
    }

    std::vector<std::string> Errors() const { return log.Messages(Engine::LogType::Error); }

    std::string preConfigReply;
    int preConfigStatus = 200;
    // Atomic because the test sets it while server handlers may read it.
    std::atomic<bool> holdPreConfig{false};
    std::string adReply = R"({"version": "3", "default": []})";
    std::mutex formsLock;
    std::vector<Form> preConfigForms;
    std::vector<Form> adForms;
    std::vector<Form> echoForms;
    std::vector<std::optional<Engine::Json>> answers;
};

// A null storedUserId means that nothing is stored before the launch. expectedNames is the
// complete list in order, so an unexpected field fails the case as well as a lacking one.
struct FormCase {
    const char* name;
    bool coppa;
    const char* storedUserId;
    std::vector<std::string> expectedNames;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that is otherwise shared with the plain
// TEST_F tests.
class NexoUtilsFormTest : public NexoUtilsTest, public testing::WithParamInterface<FormCase> {};

// Works on its own copy of names, so kDefaultFields stays unchanged for the other cases.
std::vector<std::string> With(std::vector<std::string> names, std::initializer_list<const char*> more)
{
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

TEST_P(NexoUtilsFormTest, ThePreConfigurationFormCarriesTheDeviceFieldsInOrderThenTheTimezone)
{
    const FormCase& c = GetParam();
    // Stored before Launch, since the form is built from the preferences once the module starts.
    if (c.storedUserId != nullptr) {
        Engine::PlayerPrefs::SetString("user_id", c.storedUserId);
    }
    Engine::Screen::SetDpi(420.5f);
    Engine::SystemInfo::SetSystemMemorySize(5731);
    Launch(c.coppa);
    ASSERT_TRUE(PreConfigurationEnds());

    const auto forms = Forms(preConfigForms);
    ASSERT_EQ(forms.size(), 1u);
    const Form& form = forms[0];
    // This exact match also proves that a child-directed launch sends neither user_id nor
    // device_id; the values are checked by name below.
    EXPECT_THAT(Names(form), ElementsAreArray(c.expectedNames));
    // The bridge lists two apps and the form has three: the game's own package is joined on with a
    // semicolon. The memory size of 5731 set above appears twice, as system_memory_size and as
    // ram.
    const Form expectedValues = {
        {"package_name", "com.quorvel.runner"},
        {"platform", "Google_PlayStore"},
        {"app_name", "Quorvel Runner"},
        {"version", "1.0.0"},
        {"model", "Pixel 7"},
        {"is_tv", "False"},
        {"installed_apps", "com.mail;com.maps;com.quorvel.runner"},
        {"os", "Android OS 14 / API-34"},
        {"graphics_device_name", "Mali-G710"},
        {"system_memory_size", "5731"},
        {"screen_width", "1080"},
        {"screen_height", "1920"},
        {"screen_dpi", "420.5"},
        {"app_platform", "Android"},
        {"installer_name", "com.android.vending"},
        {"unity_version", Engine::Application::engineVersion()},
        {"install_mode", "Store"},
        {"system_language", "English"},
        {"device_name", "Pixel 7"},
        {"processor", "ARM64 FP ASIMD AES"},
        {"ram", "5731"},
        {"graphics_ram", "2048"},
        {"max_texture_size", "8192"},
        {"test", "0"},
        {"timezone", "Europe/Berlin"},
    };
    for (const auto& [name, value] : expectedValues) {
        EXPECT_EQ(Value(form, name), value) << name;
    }
    if (!c.coppa) {
        EXPECT_EQ(Value(form, "user_id"), c.storedUserId != nullptr ? c.storedUserId : "");
        EXPECT_EQ(Value(form, "device_id"), Engine::SystemInfo::deviceUniqueIdentifier());
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[QVR] Current Timezone Android: Europe/Berlin"));
    EXPECT_EQ(JavaRuntime::CallCount(kBridge, "getCurrentTimezone"), 2) << "logged from one answer, sent from a second";
}

INSTANTIATE_TEST_SUITE_P(Coppa, NexoUtilsFormTest,
                         testing::Values(FormCase{"ChildDirectedSendsNoIds", true, nullptr,
                                                  With(kDefaultFields, {"timezone"})},
                                         FormCase{"NoStoredUserIdSendsAnEmptyOne", false, nullptr,
                                                  With(kDefaultFields, {"user_id", "device_id", "timezone"})},
                                         FormCase{"StoredUserIdIsSent", false, "u-17",
                                                  With(kDefaultFields, {"user_id", "device_id", "timezone"})}),
                         [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST_F(NexoUtilsTest, AReplyWithOnlyTheAdAddressKeepsEveryOtherDefault)
{
    Launch();
    EXPECT_FALSE(NexoUtils::Instance().IsInitialized);
    EXPECT_FALSE(NexoUtils::Instance().PreConfigMetadata().has_value());
    ASSERT_TRUE(PreConfigurationEnds());

    const auto& metadata = NexoUtils::Instance().PreConfigMetadata();
    ASSERT_TRUE(metadata.has_value());
    EXPECT_EQ(metadata->adConfigUrl, server.Url("/ads"));
    EXPECT_EQ(metadata->country, "UNKNOWN");
    EXPECT_FALSE(metadata->enableVfr);
    EXPECT_FALSE(metadata->disableBrightData);
    EXPECT_FALSE(metadata->disablePromo);
    EXPECT_EQ(metadata->qvAdConfigUrl, std::nullopt);
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "[QVR] NexoUtils Response: " + preConfigReply))
        << "a release build";
}

TEST_F(NexoUtilsTest, AFullReplyFillsEveryFieldAndADebugBuildLogsIt)
{
    // Set before Launch because the build type decides both the "test" field of the form and
    // whether the reply is logged.
    Engine::Application::SetIsDebugBuild(true);
    // The three flags are given as a boolean, a string and a number, and each has to read as true.
    // The unknown "extra" object must not disturb the rest.
    preConfigReply = R"({"enable_vfr": true, "disable_brightdata": "True", "disable_promo": 1, "country": "DE",
                         "ad_config_url": "https://ads.example.com/a", "house_ad_config_url": "https://ads.example.com/h",
                         "extra": {"ignored": true}})";
    Launch();
    ASSERT_TRUE(PreConfigurationEnds());

    const auto& metadata = *NexoUtils::Instance().PreConfigMetadata();
    EXPECT_TRUE(metadata.enableVfr);
    EXPECT_TRUE(metadata.disableBrightData);
    EXPECT_TRUE(metadata.disablePromo);
    EXPECT_EQ(metadata.country, "DE");
    EXPECT_EQ(metadata.adConfigUrl, "https://ads.example.com/a");
    // The reply's house_ad_config_url lands in qvAdConfigUrl.
    EXPECT_EQ(metadata.qvAdConfigUrl, "https://ads.example.com/h");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[QVR] NexoUtils Response: " + preConfigReply));
    EXPECT_EQ(Value(Forms(preConfigForms).at(0), "test"), "1");
}

TEST_F(NexoUtilsTest, AdConfigAskedBeforeThePreConfigurationEndsWaitsThenPostsToTheAdAddress)
{
    holdPreConfig = true;
    Launch();
    NexoUtils::GetAdConfig(Collect());
    // Waits until the server has the request, so the ten frames that follow pass while the reply
    // is truly held back. Neither a callback nor an ad request may happen in them.
    ASSERT_TRUE(StepUntil([&] { return !Forms(preConfigForms).empty(); }));
    Frames(10);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(Forms(adForms), IsEmpty());

    server.ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));

    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ((*answers[0])["version"], "3");
    const auto adRequests = Forms(adForms);
    ASSERT_EQ(adRequests.size(), 1u);
    // The ad request carries the same fields as a pre-configuration form that includes the ids.
    EXPECT_THAT(Names(adRequests[0]), ElementsAreArray(With(kDefaultFields, {"user_id", "device_id", "timezone"})));
    EXPECT_EQ(Value(adRequests[0], "timezone"), "Europe/Berlin");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(NexoUtilsTest, AFailedPreConfigurationIsLoggedOnceAndAdConfigThenCallsBackNullWithoutARequest)
{
    preConfigStatus = 500;
    Launch();
    ASSERT_TRUE(PreConfigurationEnds());
    // ElementsAre demands exactly this one error, so a second log entry for the same failure would
    // fail here.
    EXPECT_THAT(Errors(), ElementsAre("[QVR] HTTP/1.1 500 Internal Server Error"));
    // After a failure the metadata exists but holds defaults, so having a value does not mean that
    // the server answered well.
    ASSERT_TRUE(NexoUtils::Instance().PreConfigMetadata().has_value());
    EXPECT_EQ(NexoUtils::Instance().PreConfigMetadata()->adConfigUrl, std::nullopt);
    EXPECT_EQ(NexoUtils::Instance().PreConfigMetadata()->country, "UNKNOWN");

    // The pre-configuration is over and left no ad address, so the null answer comes at once, with
    // no frame stepped in between.
    NexoUtils::GetAdConfig(Collect());

    ASSERT_EQ(answers.size(), 1u) << "called back inside the call";
    EXPECT_EQ(answers[0], std::nullopt);
    // Gives a late ad request or a retry the chance to show up before both lists are checked.
    Frames(5);
    EXPECT_THAT(Forms(adForms), IsEmpty());
    EXPECT_EQ(Forms(preConfigForms).size(), 1u) << "nothing is retried";
}

TEST_F(NexoUtilsTest, ABackendThatNeverAnswersTimesOutAndTheDefaultsHold)
{
    holdPreConfig = true;
    Launch();
    EXPECT_FALSE(StepUntil([] { return NexoUtils::Instance().IsInitialized; }, 1.0f, 59));
    ASSERT_TRUE(StepUntil([] { return NexoUtils::Instance().IsInitialized; }, 1.0f, 2));
    EXPECT_THAT(Errors(), ElementsAre("[QVR] Request timeout"));
    EXPECT_EQ(NexoUtils::Instance().PreConfigMetadata()->adConfigUrl, std::nullopt);
    server.ReleaseHeld();
}

TEST_F(NexoUtilsTest, AReplyNestedTooDeepIsNotJsonAndTheDefaultsHold)
{
    preConfigReply = R"({"ad_config_url": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
    Launch();
    ASSERT_TRUE(PreConfigurationEnds());
    EXPECT_THAT(Errors(), ElementsAre("[QVR] NexoUtils: the reply of " + server.Url("/default/getPreConfigMetadata") +
                                      " is not valid JSON: nested deeper than 256 levels"));
    EXPECT_EQ(NexoUtils::Instance().PreConfigMetadata()->adConfigUrl, std::nullopt);
}

TEST_F(NexoUtilsTest, TheHeadlessGameCannotReachTheBackendAndLogsWhy)
{
    // The second false keeps the configuration's own address in place of the loopback one.
    const auto& config = Launch(false, false);
    EXPECT_EQ(config.PreConfigMetadataUrl, "https://nexo.example.com/default/getPreConfigMetadata");
    ASSERT_TRUE(PreConfigurationEnds());
    EXPECT_THAT(Errors(), ElementsAre(std::string("[QVR] ") + Engine::HttpClient::NetworkOffError));
    // A blocked request ends like a failed one: initialized, with no ad address.
    EXPECT_EQ(NexoUtils::Instance().PreConfigMetadata()->adConfigUrl, std::nullopt);
}

TEST_F(NexoUtilsTest, HouseAdConfigCallsBackNullWhateverTheReplyHeld)
{
    preConfigReply =
        R"({"ad_config_url": ")" + server.Url("/ads") + R"(", "house_ad_config_url": ")" + server.Url("/ads") + R"("})";
    Launch();
    NexoUtils::GetHouseAdConfig(Collect());
    EXPECT_THAT(answers, IsEmpty()) << "waits for the pre-configuration first";
    ASSERT_TRUE(PreConfigurationEnds());
    Frames(2);

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_THAT(Forms(adForms), IsEmpty());
}

TEST_F(NexoUtilsTest, TheTimezoneIsEmptyWhenTheBridgeFails)
{
    // Replaces the answers from SetUp: the timezone call now throws and the app list is null.
    JavaRuntime::Install(kBridge)
        .Throws("getCurrentTimezone", "java.lang.IllegalStateException", "no zone")
        .Returns("a_getListOfInstalledApps", nullptr)
        .Returns("runUnityCrashFix", nullptr);
    // The exception does not reach the caller; it becomes an empty timezone, and the log line is
    // still written. This works before any launch.
    EXPECT_EQ(NexoUtils::GetTimezone(), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[QVR] Current Timezone Android: "));

    Launch();
    ASSERT_TRUE(PreConfigurationEnds());
    const Form form = Forms(preConfigForms).at(0);
    // The field is sent empty and not left out, which Value would report as "<missing>".
    EXPECT_EQ(Value(form, "timezone"), "");
    // With a null list from the bridge, the game's own package still remains.
    EXPECT_EQ(Value(form, "installed_apps"), "com.quorvel.runner");
}

TEST_F(NexoUtilsTest, AReplyThatIsNotJsonIsLoggedAndHandedOnAsNull)
{
    adReply = "<html>busy</html>";
    Launch();
    NexoUtils::GetAdConfig(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));

    EXPECT_EQ(answers[0], std::nullopt);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0],
                testing::StartsWith("[QVR] NexoUtils: the reply of " + server.Url("/ads") + " is not valid JSON: "));

    // A pre-configuration reply that is not JSON leaves every default, as a failed request does.
    Boot();
    QVLog::SetContextMask(68);
    JavaRuntime::Install(kBridge).Returns("getCurrentTimezone", "UTC").Returns("runUnityCrashFix", nullptr);
    preConfigReply = "";
    Launch();
    ASSERT_TRUE(PreConfigurationEnds());
    EXPECT_EQ(NexoUtils::Instance().PreConfigMetadata()->adConfigUrl, std::nullopt);
    EXPECT_THAT(Errors(), testing::Contains(testing::StartsWith("[QVR] NexoUtils: the reply of " +
                                                                server.Url("/default/getPreConfigMetadata") +
                                                                " is not valid JSON: ")));
}

TEST_F(NexoUtilsTest, AJsonResponseSendsTheCallersFieldsAfterTheTimezone)
{
    Launch(true);
    NexoUtils::GetJsonResponse(server.Url("/echo"), NexoUtils::Parameters{{"level", "7"}, {"mode", "endless run"}},
                               Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(*answers[0], Engine::Json::array({1, 2}));
    const Form form = Forms(echoForms).at(0);
    EXPECT_THAT(Names(form), ElementsAreArray(With(kDefaultFields, {"timezone", "level", "mode"})));
    EXPECT_EQ(Value(form, "mode"), "endless run");

    // No address at all is a failed request.
    NexoUtils::GetJsonResponse(std::nullopt, std::nullopt, Collect());
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], std::nullopt);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(NexoUtilsTest, AnAdAddressThatIsNeitherHttpsNorLoopbackGetsNoRequest)
{
    EXPECT_TRUE(NexoUtils::IsSecureOrLoopback("https://ads.example.com/a"));
    EXPECT_TRUE(NexoUtils::IsSecureOrLoopback("http://127.0.0.1:8080/ads"));
    EXPECT_FALSE(NexoUtils::IsSecureOrLoopback("http://127.0.0.1.example.com/ads"));
    preConfigReply = R"({"ad_config_url": "http://ads.example.com/a"})";
    Launch();
    NexoUtils::GetAdConfig(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_THAT(Errors(),
                ElementsAre("[QVR] NexoUtils: ad_config_url is not https, no request sent: http://ads.example.com/a"));
    EXPECT_THAT(Forms(adForms), IsEmpty());
}

} // namespace
