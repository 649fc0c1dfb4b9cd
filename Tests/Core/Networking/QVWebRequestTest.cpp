/*
 * Follows a request object from its factory call through header and body setters and SendAsync to
 * the response it records, then checks the helpers that send and read records as JSON. The
 * loopback server's /echo handler notes each request as one line of text and answers with a fixed
 * record, so a test can compare exactly what was sent and what came back. SendAsync and the
 * helpers return coroutines, which have to be stepped to their end before the response, the
 * callback results or the log are looked at.
 */
#include "Core/Scripts/Core/Networking/HttpExtensions.h"
#include "Core/Scripts/Core/Networking/QVWebRequest.h"

#include "Core/Networking/NetworkingFixture.h"

#include <gmock/gmock.h>

namespace {

using QVR::Core::Networking::HttpExtensions;
using QVR::Core::Networking::Method;
using QVR::Core::Networking::QVWebRequest;
using testing::ElementsAre;

// Serves both as the posted payload and as the type a reply is read into. The posted JSON is
// compared as exact text, so the order of the keys matters too.
struct Score {
    std::string player;
    int points = 0;
};
ENGINE_JSON_RECORD(Score, player, points)

class QVWebRequestTest : public Testing::NetworkingFixture {
protected:
    void SetUp() override
    {
        NetworkingFixture::SetUp();
        auto& s = server.server();
        // Shared by three verbs and copied into each registration, so it may outlive this
        // function. The line it notes is method, Content-Type and body, with X-Team added only
        // when sent; the reply is Toran with 42 whatever came in, which tells a parsed reply from
        // an echoed payload.
        const auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenLock);
            seen.push_back(req.method + " " + req.get_header_value("Content-Type") + " | " + req.body +
                           (req.has_header("X-Team") ? " | X-Team: " + req.get_header_value("X-Team") : ""));
            res.set_header("X-Served", "yes");
            res.set_content("{\"player\":\"Toran\",\"points\":42}", "application/json");
        };
        s.Post("/echo", record);
        s.Get("/echo", record);
        s.Delete("/echo", record);
        s.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // A 204 response carries no body, so this status is left without one while the others
            // get a text that tests can look for.
            if (res.status != 204) {
                res.set_content("status body", "text/plain");
            }
        });
        s.Get("/text",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("plain words", "text/plain"); });
        // The POST twin of /text gives the JSON helpers a reply with status 200 that cannot be
        // parsed.
        s.Post("/text",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("plain words", "text/plain"); });
        StartServer();
    }

    std::vector<std::string> Seen()
    {
        std::lock_guard lock(seenLock);
        return seen;
    }

    // Reports only that the routine ended within the frame bound; a routine stopped by an
    // exception also gives true, so tests look at the response or the log for the outcome.
    bool Run(Engine::Routine routine)
    {
        const auto handle = Runner().StartCoroutine(std::move(routine));
        return StepUntil([&] { return !Runner().IsRoutineRunning(handle); });
    }

    // Handlers append to `seen` on server threads, so both sides take this lock.
    std::mutex seenLock;
    std::vector<std::string> seen;
};

TEST_F(QVWebRequestTest, SettingAHeaderTwiceSendsOneHeaderWithTheSecondValue)
{
    auto request = QVWebRequest::Get(server.Url("/echo"));
    request->SetHeader("X-Team", "red").SetHeader("X-Team", "blue");
    // The replacement happens when the header is set, before anything is sent.
    EXPECT_EQ(request->headers().size(), 1u);
    ASSERT_TRUE(Run(request->SendAsync()));
    // The two spaces after GET surround an empty Content-Type, and the gap between the bars is the
    // empty body.
    EXPECT_THAT(Seen(), ElementsAre("GET  |  | X-Team: blue"));
}

// Three requests carry one, two and then three kinds of body. The winner decides the Content-Type
// as well as the bytes, so the header can never describe a body that was passed over.
TEST_F(QVWebRequestTest, APostSendsThePayloadOverTheFormAndTheFormOverThePostData)
{
    Engine::HttpForm form;
    form.AddField("a", "1");
    {
        auto request = QVWebRequest::Post(server.Url("/echo"));
        request->SetPostData("{\"x\":1}", "application/json");
        ASSERT_TRUE(Run(request->SendAsync()));
    }
    {
        auto request = QVWebRequest::Post(server.Url("/echo"));
        request->SetPostData("{\"x\":1}", "application/json").SetFormData(form);
        ASSERT_TRUE(Run(request->SendAsync()));
    }
    {
        auto request = QVWebRequest::Post(server.Url("/echo"));
        request->SetPostData("{\"x\":1}", "application/json")
            .SetFormData(form)
            .SetPayloadRaw({'r', 'a', 'w'}, "application/octet-stream");
        ASSERT_TRUE(Run(request->SendAsync()));
    }
    EXPECT_THAT(Seen(), ElementsAre("POST application/json | {\"x\":1}", "POST application/x-www-form-urlencoded | a=1",
                                    "POST application/octet-stream | raw"));
}

TEST_F(QVWebRequestTest, TheResponseRecordsSuccessOnlyForStatus200)
{
    // `success` and `error` are separate columns because they are not opposites: 204 is no
    // success, yet has no error text.
    struct Case {
        std::string path;
        bool success;
        std::optional<std::string> error;
        std::int64_t code;
        std::string text;
    };
    const Case cases[] = {
        {"/text", true, std::nullopt, 200, "plain words"},
        {"/status/204", false, std::nullopt, 204, ""},
        {"/status/404", false, "HTTP/1.1 404 Not Found", 404, "status body"},
    };
    for (const Case& c : cases) {
        auto request = QVWebRequest::Get(server.Url(c.path));
        std::vector<std::string> results;
        ASSERT_TRUE(Run(request->SendAsync([&](std::string text) { results.push_back(text); }))) << c.path;
        // Stops the test here if nothing was recorded, since the next line dereferences the
        // optional.
        ASSERT_TRUE(request->Response().has_value()) << c.path;
        const auto& response = *request->Response();
        EXPECT_EQ(response.IsSuccess, c.success) << c.path;
        EXPECT_EQ(response.Error, c.error) << c.path;
        EXPECT_EQ(response.StatusCode, c.code) << c.path;
        EXPECT_EQ(response.Text, c.text) << c.path;
        // The callback gets the body on failure too: the 404 case delivers "status body", and 204
        // delivers an empty string once.
        EXPECT_THAT(results, ElementsAre(c.text)) << c.path;
    }
}

TEST_F(QVWebRequestTest, HeadAndDeleteKeepNoBodyButTheirHeaders)
{
    // httplib answers HEAD through the GET handlers, so /echo needs no registration of its own for
    // it. The DELETE handler does send a JSON body, which makes the empty Text below a matter of
    // the client not keeping it.
    for (auto request : {QVWebRequest::Head(server.Url("/echo")), QVWebRequest::Delete(server.Url("/echo"))}) {
        ASSERT_TRUE(Run(request->SendAsync()));
        EXPECT_EQ(request->Response()->Text, "") << ToString(request->Method);
        EXPECT_EQ(request->Response()->StatusCode, 200) << ToString(request->Method);
        EXPECT_EQ(request->Response()->Headers.at("X-Served"), "yes") << ToString(request->Method);
    }
}

TEST_F(QVWebRequestTest, DisposeDropsTheResponseAndTheClientRequest)
{
    auto request = QVWebRequest::Get(server.Url("/text"));
    // Before sending, the response is an empty optional and not a response with default values.
    EXPECT_FALSE(request->Response().has_value());
    ASSERT_TRUE(Run(request->SendAsync()));
    // The client request stays available after completion, and is released only by the Dispose
    // below.
    EXPECT_NE(request->Request, nullptr);
    request->Dispose();
    EXPECT_FALSE(request->Response().has_value());
    EXPECT_EQ(request->Request, nullptr);
}

TEST_F(QVWebRequestTest, AnUnknownMethodOrARelativeAddressIsRefused)
{
    QVWebRequest request(Method::GET, server.Url("/text"));
    // A value outside the known methods can get in only by assignment like this, because the
    // factories each set their own method.
    request.Method = static_cast<Method>(7);
    EXPECT_THROW(QVWebRequest::BuildRequest(request), std::out_of_range);
    // The address is checked when the request is created, so this throws to the caller without any
    // routine being run.
    EXPECT_THROW(QVWebRequest::Get("/text"), std::invalid_argument);

    auto bad = QVWebRequest::Get(server.Url("/text"));
    bad->Method = static_cast<Method>(7);
    // The same bad method now fails inside the coroutine: the exception goes to the log instead of
    // the test, Run still returns true, and no response is recorded.
    ASSERT_TRUE(Run(bad->SendAsync()));
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
    EXPECT_FALSE(bad->Response().has_value());
}

TEST_F(QVWebRequestTest, SendPostRequestPostsTheRecordAsJsonAndLogsTheResponse)
{
    ASSERT_TRUE(Run(HttpExtensions::SendPostRequest(server.Url("/echo"), Score{"Nessa", 7})));
    EXPECT_THAT(Seen(), ElementsAre("POST application/json | {\"player\":\"Nessa\",\"points\":7}"));
    // The form without a callback hands its result to the log, as "Response: " followed by the raw
    // body.
    EXPECT_THAT(log.Messages(), ElementsAre("Response: {\"player\":\"Toran\",\"points\":42}"));
}

TEST_F(QVWebRequestTest, SendPostRequestReadsTheReplyOrGivesTheDefaultAfterLoggingTheFailure)
{
    std::vector<Score> results;
    // Pip with 1 goes out and Toran with 42 comes back, so the result is read from the reply and
    // not from the payload.
    ASSERT_TRUE(Run(HttpExtensions::SendPostRequest<Score>(server.Url("/echo"), Score{"Pip", 1},
                                                           [&](Score s) { results.push_back(s); })));
    // The body "plain words" is no JSON. The callback still runs, with a default Score, so a
    // caller cannot tell this from a real empty record except by the logged error.
    ASSERT_TRUE(Run(HttpExtensions::SendPostRequest<Score>(server.Url("/text"), Score{"Pip", 1},
                                                           [&](Score s) { results.push_back(s); })));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].player, "Toran");
    EXPECT_EQ(results[0].points, 42);
    EXPECT_EQ(results[1].player, "");
    EXPECT_EQ(results[1].points, 0);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Error)[0], testing::HasSubstr("Not a JSON text"));
}

TEST_F(QVWebRequestTest, SendGetRequestReadsTheReplyAndLetsAFailureEndTheRoutine)
{
    std::vector<Score> results;
    ASSERT_TRUE(
        Run(HttpExtensions::SendGetRequest<Score>(server.Url("/echo"), [&](Score s) { results.push_back(s); })));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].points, 42);
    EXPECT_TRUE(log.Entries().empty());

    // Unlike the POST helper, the GET helper supplies no default: the parse failure ends the
    // routine before the callback, so the list stays at one entry and the log gains an exception.
    ASSERT_TRUE(
        Run(HttpExtensions::SendGetRequest<Score>(server.Url("/text"), [&](Score s) { results.push_back(s); })));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
}

} // namespace
