/*
 * Drives the static request helpers of Network against a loopback HTTP server and checks two sides
 * of each exchange: what the server received and what the caller got back. SetUp registers the
 * handlers and starts the server; each test then begins a request or coroutine and steps engine
 * frames until it has ended. Handlers run on the server's threads, so what they note down passes
 * to the test through one vector behind a mutex. Failures are told apart by where they surface:
 * the request's error text, the callback's value, or an entry in the engine log.
 */
#include "Core/Scripts/Core/Networking/CertificateHandlerImpl.h"
#include "Core/Scripts/Core/Networking/Network.h"

#include "Core/Networking/NetworkingFixture.h"

#include "Platform/Engine/HttpClient.h"

#include <gmock/gmock.h>

namespace {

using QVR::Core::DataManagement::CertificateHandlerImpl;
using QVR::Core::DataManagement::Network;
using testing::ElementsAre;

// The /catalogue handler's body uses the same two keys, so a successful read must replace the
// defaults with "7" and 3.
struct Catalogue {
    std::string version;
    int count = 0;
};
ENGINE_JSON_RECORD(Catalogue, version, count)

class NetworkTest : public Testing::NetworkingFixture {
protected:
    void SetUp() override
    {
        NetworkingFixture::SetUp();
        auto& s = server.server();
        // The captured digits become the status and no body is set, so /status/503 answers with a
        // bare 503.
        s.Get("/status/(\\d+)",
              [](const httplib::Request& req, httplib::Response& res) { res.status = std::stoi(req.matches[1]); });
        // Gives the timeout test a request that is still unanswered when its 500 ms run out.
        s.Get("/hang", [this](const httplib::Request&, httplib::Response&) { server.HoldResponse(); });
        s.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenLock);
            seen.push_back(req.get_header_value("Content-Type") + " | " + req.body);
            res.set_content("{\"ok\":true}", "application/json");
        });
        s.Get("/catalogue", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenLock);
            // A header that was not sent reads as an empty string, so a request without a token is
            // noted as " | application/json".
            seen.push_back(req.get_header_value("Authorization") + " | " + req.get_header_value("Content-Type"));
            if (req.get_header_value("Authorization") != "Bearer abc") {
                // There is no return here: a 401 goes out with the same JSON body as a 200, which
                // lets a test check the logged status and the parsed body separately.
                res.status = 401;
            }
            res.set_content("{\"version\":\"7\",\"count\":3}", "application/json");
        });
        s.Get("/not-json",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "text/html"); });
        StartServer();
    }

    std::vector<std::string> Seen()
    {
        std::lock_guard lock(seenLock);
        return seen;
    }

    // True means the routine ended within the frame bound, not that it succeeded; one that ends
    // with an exception gives true as well.
    bool Run(Engine::Routine routine, float dt = FrameTime)
    {
        const auto handle = Runner().StartCoroutine(std::move(routine));
        return StepUntil([&] { return !Runner().IsRoutineRunning(handle); }, dt);
    }

    // Guards `seen`, which handlers append to on server threads while the test reads it; Seen()
    // returns a copy so the lock is not held during matching.
    std::mutex seenLock;
    std::vector<std::string> seen;
};

TEST_F(NetworkTest, GetCarriesTheFrameworksCertificateHandlerAndPostSendsTheForm)
{
    auto get = Network::GET(server.Url("/status/200"));
    // The cast gives null both for no handler and for a handler of another type, so this one check
    // covers presence and type.
    EXPECT_NE(dynamic_cast<CertificateHandlerImpl*>(get->request().certificateHandler().get()), nullptr);
    ASSERT_TRUE(StepUntil([&] { return get->isDone(); }));
    EXPECT_EQ(get->request().error(), std::nullopt);

    Engine::HttpForm form;
    form.AddField("package_name", "com.quorvel.runner");
    // An empty value must still be sent, as the "timezone=" at the end of the expected body shows.
    form.AddField("timezone", "");
    auto post = Network::POST(server.Url("/form"), form);
    EXPECT_EQ(post->request().certificateHandler(), nullptr) << "a POST relies on the standard validation alone";
    ASSERT_TRUE(StepUntil([&] { return post->isDone(); }));
    EXPECT_EQ(post->request().text(), "{\"ok\":true}");
    EXPECT_THAT(Seen(), ElementsAre("application/x-www-form-urlencoded | package_name=com.quorvel.runner&timezone="));
}

TEST_F(NetworkTest, AFailedGetIsReportedOnlyThroughTheErrorText)
{
    auto get = Network::GET(server.Url("/status/503"));
    ASSERT_TRUE(StepUntil([&] { return get->isDone(); }));
    // The error is the whole status line, not just the number, and the failure leaves the log
    // empty.
    EXPECT_EQ(get->request().error(), "HTTP/1.1 503 Service Unavailable");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NetworkTest, PingIsTrueOnlyForAStatusOf200)
{
    struct Case {
        std::string path;
        bool expected;
    };
    // 204 is a success status in HTTP but still gives false, so the comparison is with 200 itself
    // and not with the 2xx range.
    for (const Case& c : {Case{"/status/200", true}, Case{"/status/204", false}, Case{"/status/404", false}}) {
        // A new list for each case makes ElementsAre prove that the callback ran exactly once.
        std::vector<bool> results;
        ASSERT_TRUE(Run(Network::Ping(server.Url(c.path), 1000, [&](bool ok) { results.push_back(ok); }))) << c.path;
        EXPECT_THAT(results, ElementsAre(c.expected)) << c.path;
    }
}

TEST_F(NetworkTest, PingGivesUpAtItsTimeout)
{
    std::vector<bool> results;
    // Started by hand, because Run would step straight to the end and hide when the callback came.
    const auto handle =
        Runner().StartCoroutine(Network::Ping(server.Url("/hang"), 500, [&](bool ok) { results.push_back(ok); }));
    // Four frames of 0.1 s make 0.4 s, short of the 500 ms limit; the two after them reach 0.6 s,
    // clear of the exact boundary where float rounding could decide.
    Frames(4, 0.1f);
    EXPECT_TRUE(results.empty());
    Frames(2, 0.1f);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Runner().IsRoutineRunning(handle));
}

TEST_F(NetworkTest, GetAsyncReadsJsonWithTheBearerToken)
{
    std::vector<Catalogue> results;
    ASSERT_TRUE(
        Run(Network::GETAsync<Catalogue>(server.Url("/catalogue"), "abc", [&](Catalogue c) { results.push_back(c); })));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].version, "7");
    EXPECT_EQ(results[0].count, 3);
    EXPECT_THAT(Seen(), ElementsAre("Bearer abc | application/json"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NetworkTest, GetAsyncLogsAnUnauthorisedStatusAndStillReadsTheBody)
{
    std::vector<Catalogue> results;
    ASSERT_TRUE(Run(Network::GETAsync<Catalogue>(server.Url("/catalogue"), std::nullopt,
                                                 [&](Catalogue c) { results.push_back(c); })));
    EXPECT_THAT(Seen(), ElementsAre(" | application/json")) << "no token, no Authorization header";
    // The status is only logged: the routine carries on, parses the body and calls back with count
    // 3.
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Unauthorized"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].count, 3);
}

TEST_F(NetworkTest, GetAsyncEndsWithAnExceptionWhenTheBodyIsNoDocumentOfThatForm)
{
    bool called = false;
    // The parse failure is thrown inside the routine, so Run still returns true; the exception
    // shows up as one log entry and the callback is skipped.
    ASSERT_TRUE(Run(Network::GETAsync<Catalogue>(server.Url("/not-json"), "", [&](Catalogue) { called = true; })));
    EXPECT_FALSE(called);
    ASSERT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception)[0],
                testing::HasSubstr("is not a JSON document of the expected form"));
}

} // namespace
