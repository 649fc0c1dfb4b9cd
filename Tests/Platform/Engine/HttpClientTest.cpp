/*
 * Sends requests to a server on this machine and checks the status, body, error and moment of
 * completion that the client reports. Send returns an operation that advances only as the world is
 * stepped, so the tests step frames until it is done and then read the request through it. The
 * first fixture serves plain HTTP routes, some of which never finish by themselves. The second
 * serves HTTPS with a certificate chosen by each test. Timeouts, size limits and accepted
 * authorities are settings of the client as a whole, not of one request.
 */
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/HttpForm.h"
#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include "Support/EngineFixture.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using Engine::HttpClient;
using Engine::HttpForm;
using Engine::HttpOperation;
using Engine::HttpRequest;
using testing::ElementsAre;

// The first bytes of a 3 x 2 PNG: enough for the engine, which reads only the size.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0", 29);

class HttpClientTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto& s = server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Greeting", "hi");
            res.set_content("Hello, loopback", "text/plain");
        });
        // Keeps what arrived, so that a test can check the request as sent and not just the reply.
        // The handler runs on a server thread while the test reads on its own, hence the lock.
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenLock);
            seenBody = req.body;
            seenContentType = req.get_header_value("Content-Type");
            res.set_content("got " + req.body, "text/plain");
        });
        s.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // A 204 response carries no body, so none is set for it.
            if (res.status != 204) {
                res.set_content("body of " + std::string(req.matches[1]), "text/plain");
            }
        });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // The answer is held back, so the tests that use this route end their requests by
            // timeout, abort or world reset.
            server.HoldResponse();
            res.set_content("late", "text/plain");
        });
        // A body that never ends, sent until the client goes away.
        s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                // The result of the write is passed on, so the stream stops once the client has
                // closed the connection.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        s.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'y'), "text/plain");
        });
        s.Get("/picture.png",
              [](const httplib::Request&, httplib::Response& res) { res.set_content(kPng, "image/png"); });
        s.Get("/redirect",
              [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.Url("/hello")); });
        // A documentation address that is never routed; the client must not even try it.
        s.Get("/away",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("http://203.0.113.7/"); });
        server.Start();
    }

    void TearDown() override
    {
        // The handlers reach the lock and the strings through this fixture. Those members are
        // declared after the server and so are destroyed before it, which is why the server is
        // stopped here and not left to its destructor.
        server.Stop();
        EngineFixture::TearDown();
    }

    // Steps frames until the transfer has ended; false when it has not within the bound.
    static bool StepUntilDone(const HttpOperation& operation, float dt = FrameTime, int maxFrames = 3000)
    {
        // With the default step, 3000 frames are 50 s of frame time. That is less than the
        // client's default timeout of 60 s, so a stuck request makes this return false before it
        // can end as a timeout.
        for (int i = 0; i < maxFrames && !operation.isDone(); ++i) {
            Engine::World::Step(dt);
        }
        return operation.isDone();
    }

    Testing::LoopbackServer server;
    // Guards the two strings below, which the server's thread writes and the test reads.
    std::mutex seenLock;
    std::string seenBody;
    std::string seenContentType;
};

TEST_F(HttpClientTest, GetReadsStatusTextBytesAndHeadersAndRaisesCompletedOnce)
{
    auto operation = HttpRequest::Get(server.Url("/hello"))->Send();
    int completions = 0;
    operation->completed.Subscribe([&](HttpOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
    });
    EXPECT_FALSE(operation->isDone()) << "nothing moves before the client's frame step";

    ASSERT_TRUE(StepUntilDone(*operation));
    // Further frames after the end would show a second raise of the event.
    Frames(3);

    const HttpRequest& request = operation->request();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request.error(), std::nullopt);
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "Hello, loopback");
    EXPECT_EQ(request.data().size(), 15u);
    // The server sent the name as X-Greeting, so the lookup must ignore case.
    EXPECT_EQ(request.GetResponseHeader("x-greeting"), "hi");
    EXPECT_EQ(HttpClient::ActiveCount(), 0u);
}

TEST_F(HttpClientTest, FormPostSendsTheFieldsUrlEncodedInTheOrderAdded)
{
    HttpForm form;
    form.AddField("package_name", "com.quorvel.runner");
    form.AddField("is_tv", "False");
    // Names and values are both escaped. The space in the name becomes a plus, while the ampersand
    // and equals sign in the value become %26 and %3D, so they cannot be read as separators.
    form.AddField("device name", "Pixel 7 & co=1");
    form.AddField("ram", 8192);
    auto operation = HttpRequest::Post(server.Url("/echo"), form)->Send();
    ASSERT_TRUE(StepUntilDone(*operation));

    std::lock_guard lock(seenLock);
    EXPECT_EQ(seenBody, "package_name=com.quorvel.runner&is_tv=False&device+name=Pixel+7+%26+co%3D1&ram=8192");
    EXPECT_EQ(seenContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(operation->request().text(), "got " + seenBody);
}

TEST(HttpFormTest, EscapesEverythingButLettersDigitsAndFourMarks)
{
    EXPECT_EQ(HttpForm::Escape("aZ09*-._"), "aZ09*-._");
    // A space becomes a plus and a real plus becomes %2B, which keeps the two apart.
    EXPECT_EQ(HttpForm::Escape("a b+c/d?e~"), "a+b%2Bc%2Fd%3Fe%7E");
    // Escaping works on bytes, so one accented letter of two UTF-8 bytes gives two escapes.
    EXPECT_EQ(HttpForm::Escape("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(HttpForm().Encode(), "");
}

TEST_F(HttpClientTest, HeadReadsTheStatusWithoutABody)
{
    // The server answers HEAD through its GET route, which sets a body. The empty text shows that
    // only the headers came back.
    auto operation = HttpRequest::Head(server.Url("/hello"))->Send();
    ASSERT_TRUE(StepUntilDone(*operation));
    EXPECT_TRUE(operation->request().succeeded());
    EXPECT_EQ(operation->request().responseCode(), 200);
    EXPECT_EQ(operation->request().text(), "");
}

TEST_F(HttpClientTest, StatusesFromFourHundredAreErrorsWithTheStatusLineAndKeepTheirBody)
{
    struct Case {
        const char* path;
        long code;
        std::optional<std::string> error;
        std::string body;
    };
    // An empty error means success. The 302 here has no Location header, so there is nothing to
    // follow and it stands as the final response, body included.
    const Case cases[] = {
        {"/status/404", 404, "HTTP/1.1 404 Not Found", "body of 404"},
        {"/status/500", 500, "HTTP/1.1 500 Internal Server Error", "body of 500"},
        {"/status/204", 204, std::nullopt, ""},
        {"/status/302", 302, std::nullopt, "body of 302"},
    };
    for (const Case& c : cases) {
        auto operation = HttpRequest::Get(server.Url(c.path))->Send();
        ASSERT_TRUE(StepUntilDone(*operation)) << c.path;
        EXPECT_EQ(operation->request().responseCode(), c.code) << c.path;
        EXPECT_EQ(operation->request().error(), c.error) << c.path;
        EXPECT_EQ(operation->request().text(), c.body) << c.path;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedToTheFinalResponse)
{
    auto operation = HttpRequest::Get(server.Url("/redirect"))->Send();
    ASSERT_TRUE(StepUntilDone(*operation));
    EXPECT_EQ(operation->request().responseCode(), 200);
    EXPECT_EQ(operation->request().text(), "Hello, loopback");
}

TEST_F(HttpClientTest, OnlyThisMachineIsReachedUnlessTheNetworkIsTurnedOn)
{
    // The refusals below rest on this default, so the test stops here if it does not hold.
    ASSERT_TRUE(HttpClient::loopbackOnly());
    // Names that only look local are read as what they are, with no name looked up.
    for (const std::string url : {"https://example.invalid/", "http://127.example.invalid/", "http://127.0.0.1.nip.io/",
                                  "http://[::ffff:203.0.113.7]/", "http://1270.0.0.1/"}) {
        // The error has to be the client's own refusal. A failed name lookup or connection would
        // give another text and show that the client had tried to reach the host.
        auto outside = HttpRequest::Get(url)->Send();
        ASSERT_TRUE(StepUntilDone(*outside)) << url;
        EXPECT_EQ(outside->request().error(), HttpClient::NetworkOffError) << url;
    }
    auto otherLoopback = HttpRequest::Get("http://127.0.0.2:" + std::to_string(server.port()) + "/hello")->Send();
    ASSERT_TRUE(StepUntilDone(*otherLoopback));
    // Only the refusal is ruled out. The request may still fail to connect, since the server need
    // not listen on this second loopback address.
    EXPECT_NE(otherLoopback->request().error(), HttpClient::NetworkOffError) << "all of 127.0.0.0/8 is this machine";

    // The first address is local and allowed, so the restriction has to act on the redirect's
    // target as well. It then shows as a failed connection and not as NetworkOffError.
    auto redirected = HttpRequest::Get(server.Url("/away"))->Send();
    ASSERT_TRUE(StepUntilDone(*redirected));
    EXPECT_EQ(redirected->request().error(), "Couldn't connect to server");

    auto local = HttpRequest::Get(server.Url("/hello"))->Send();
    ASSERT_TRUE(StepUntilDone(*local));
    EXPECT_EQ(local->request().responseCode(), 200);
}

TEST_F(HttpClientTest, AnAddressWithNoServerFailsWithoutAStatus)
{
    const std::string url = server.Url("/hello");
    // The address was built while the server was running, and now nothing listens there. TearDown
    // stops the server again, so Stop must bear a second call.
    server.Stop();
    auto operation = HttpRequest::Get(url)->Send();
    ASSERT_TRUE(StepUntilDone(*operation));
    EXPECT_EQ(operation->request().error(), "Couldn't connect to server");
    EXPECT_EQ(operation->request().responseCode(), 0);
}

TEST_F(HttpClientTest, AnAddressThatIsNotHttpFails)
{
    // Only the presence of an error is checked, not its wording. The last address names a file
    // that may exist on the machine, so the empty text matters: nothing of it may be delivered.
    for (const std::string url : {"", "not an address", "ftp://127.0.0.1/x", "file:///etc/hostname"}) {
        auto operation = HttpRequest::Get(url)->Send();
        ASSERT_TRUE(StepUntilDone(*operation)) << url;
        EXPECT_TRUE(operation->request().error().has_value()) << url;
        EXPECT_EQ(operation->request().text(), "") << url;
    }
}

TEST_F(HttpClientTest, ARequestStillRunningWhenItsTimeoutPassesFails)
{
    auto request = HttpRequest::Get(server.Url("/hang"));
    request->SetTimeout(30.0);
    auto operation = request->Send();
    // The limit is measured in frame time, so steps of one second stand in for a real wait. After
    // 29 of them one second is left, and the 30th step reaches the limit and ends the request.
    Frames(29, 1.0f);
    EXPECT_FALSE(operation->isDone()) << "29 s of frame time is inside the limit";
    Frame(1.0f);
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(HttpClientTest, WithoutATimeoutOfItsOwnARequestEndsAtTheClientsDefault)
{
    EXPECT_EQ(HttpClient::defaultTimeout(), 60.0);
    auto operation = HttpRequest::Get(server.Url("/hang"))->Send();
    Frames(59, 1.0f);
    EXPECT_FALSE(operation->isDone());
    Frame(1.0f);
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->request().error(), "Request timeout");

    // The new default applies to a request sent after the change, which ends on the fifth
    // one-second step.
    HttpClient::SetDefaultTimeout(5.0);
    auto shorter = HttpRequest::Get(server.Url("/hang"))->Send();
    Frames(5, 1.0f);
    ASSERT_TRUE(shorter->isDone());
    EXPECT_EQ(shorter->request().error(), "Request timeout");
}

TEST_F(HttpClientTest, ABodyBeyondTheLimitFailsTheRequestAndKeepsNothing)
{
    EXPECT_EQ(HttpClient::maxBodyBytes(), 64u * 1024u * 1024u);
    HttpClient::SetMaxBodyBytes(1024);
    // The endless body is sent in chunks with no total length, so the limit has to be applied to
    // the bytes as they arrive. The large one has a known length of 2000. Both must end with the
    // same error.
    for (const char* path : {"/endless", "/large"}) {
        SCOPED_TRACE(path);
        auto operation = HttpRequest::Get(server.Url(path))->Send();
        ASSERT_TRUE(StepUntilDone(*operation));
        EXPECT_EQ(operation->request().error(), "Response body larger than 1024 bytes");
        EXPECT_TRUE(operation->request().data().empty());
    }
    // A body of exactly the limit is accepted; only one beyond it fails.
    HttpClient::SetMaxBodyBytes(2000);
    auto fits = HttpRequest::Get(server.Url("/large"))->Send();
    ASSERT_TRUE(StepUntilDone(*fits));
    EXPECT_EQ(fits->request().error(), std::nullopt);
    EXPECT_EQ(fits->request().data().size(), 2000u);
}

TEST_F(HttpClientTest, AbortEndsARunningRequestAtTheNextStep)
{
    auto operation = HttpRequest::Get(server.Url("/hang"))->Send();
    int completions = 0;
    operation->completed.Subscribe([&](HttpOperation&) { ++completions; });
    Frames(2);
    operation->request().Abort();
    // Abort only asks for the end. The operation finishes and raises its event in the next step,
    // so no handler runs inside the call to Abort.
    EXPECT_FALSE(operation->isDone());
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->request().error(), "Request aborted");
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpClientTest, AWorldResetDropsRunningRequestsWithoutRaisingThem)
{
    auto operation = HttpRequest::Get(server.Url("/hang"))->Send();
    bool raised = false;
    operation->completed.Subscribe([&](HttpOperation&) { raised = true; });
    Frames(2);
    // Unlike Abort, a reset ends the operation at once and raises nothing. The frames stepped
    // afterwards would show an event that was merely late.
    Engine::World::Reset();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->request().error(), "Request aborted");
    EXPECT_EQ(HttpClient::ActiveCount(), 0u);
    Frames(2);
    EXPECT_FALSE(raised);
}

TEST_F(HttpClientTest, ARequestIsSentOnce)
{
    auto request = HttpRequest::Get(server.Url("/hello"));
    auto operation = request->Send();
    // The second call throws, and the transfer started by the first one still runs to its end.
    EXPECT_THROW(request->Send(), std::logic_error);
    ASSERT_TRUE(StepUntilDone(*operation));
}

TEST_F(HttpClientTest, OutcomesEndingInTheSameStepAreRaisedInTheOrderTheRequestsWereSent)
{
    std::vector<std::string> order;
    std::vector<std::shared_ptr<HttpOperation>> operations;
    for (const std::string name : {"first", "second", "third"}) {
        auto request = HttpRequest::Get(server.Url("/hang"));
        request->SetTimeout(5.0);
        auto operation = request->Send();
        // The name is copied because the loop variable lasts for one pass only, while the handler
        // runs after the loop.
        operation->completed.Subscribe([&order, name](HttpOperation&) { order.push_back(name); });
        operations.push_back(operation);
    }
    // The three requests share a timeout of 5 s and get no answer, so they all end in the fifth
    // step. Their order therefore comes from the client and not from the server's timing.
    Frames(5, 1.0f);
    EXPECT_THAT(order, ElementsAre("first", "second", "third"));
}

// A routine that waits on a request, recording the frame it resumes in.
class Fetcher : public Engine::Component {
public:
    std::shared_ptr<HttpOperation> operation;
    std::int64_t resumedFrame = -1;
    std::string text;

    // The address is taken by value, so the coroutine owns it. A reference to the caller's
    // temporary could be dead by the time the body runs or resumes.
    Engine::Routine Fetch(std::string url)
    {
        operation = HttpRequest::Get(std::move(url))->Send();
        co_await operation->Wait();
        resumedFrame = Engine::Time::frameCount();
        text = operation->request().text();
    }
};

TEST_F(HttpClientTest, ARoutineWaitingOnARequestResumesTheFrameAfterItEnded)
{
    auto& fetcher = Engine::GameObject::Create("Fetcher").AddComponent<Fetcher>();
    fetcher.StartCoroutine(fetcher.Fetch(server.Url("/hello")));
    std::int64_t endedFrame = -1;
    // This needs the routine to have run up to its first wait inside StartCoroutine, because
    // operation is null until then.
    fetcher.operation->completed.Subscribe([&](HttpOperation&) { endedFrame = Engine::Time::frameCount(); });
    ASSERT_TRUE(StepUntilDone(*fetcher.operation));
    // The event has been raised, but the waiting routine has not gone on yet; it does so in the
    // next frame.
    EXPECT_EQ(fetcher.resumedFrame, -1);
    Frame();
    EXPECT_EQ(fetcher.resumedFrame, endedFrame + 1);
    EXPECT_EQ(fetcher.text, "Hello, loopback");
}

TEST_F(HttpClientTest, ATextureRequestDecodesThePictureFromTheNetworkOrALocalFile)
{
    auto remote = HttpRequest::GetTexture(server.Url("/picture.png"))->Send();
    ASSERT_TRUE(StepUntilDone(*remote));
    ASSERT_TRUE(remote->request().texture().has_value());
    EXPECT_EQ(remote->request().texture()->width(), 3);
    EXPECT_EQ(remote->request().texture()->height(), 2);

    // The process id in the name keeps test processes running side by side from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("qvr-http-" + std::to_string(::getpid()) + ".png");
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the request reads it.
    std::ofstream(file, std::ios::binary) << kPng;
    auto local = HttpRequest::GetLocalTexture("file://" + file.string())->Send();
    ASSERT_TRUE(StepUntilDone(*local));
    EXPECT_EQ(local->request().error(), std::nullopt);
    EXPECT_EQ(local->request().texture()->width(), 3);

    // Only the local picture request reads local files: an address from a downloaded document
    // cannot make a plain or picture request copy one.
    for (const auto& request :
         {HttpRequest::Get("file://" + file.string()), HttpRequest::GetTexture("file://" + file.string())}) {
        auto plain = request->Send();
        ASSERT_TRUE(StepUntilDone(*plain));
        EXPECT_EQ(plain->request().error(), "Unsupported protocol");
    }
    // The split holds the other way too: the local picture request does not take a network
    // address.
    auto remoteAsLocal = HttpRequest::GetLocalTexture(server.Url("/picture.png"))->Send();
    ASSERT_TRUE(StepUntilDone(*remoteAsLocal));
    EXPECT_EQ(remoteAsLocal->request().error(), "Unsupported protocol");
    std::filesystem::remove(file);

    // The transfer itself succeeds, since the route returns text with status 200. The error comes
    // from the decoding that follows.
    auto notAPicture = HttpRequest::GetTexture(server.Url("/hello"))->Send();
    ASSERT_TRUE(StepUntilDone(*notAPicture));
    EXPECT_EQ(notAPicture->request().error(), "Failed to decode the downloaded image");
    EXPECT_FALSE(notAPicture->request().texture().has_value());
}

// ---- certificate validation ----

class RecordingHandler : public Engine::HttpCertificateHandler {
public:
    // The answer is fixed for the handler's lifetime, so a test knows in advance what it will say
    // if asked.
    explicit RecordingHandler(bool accept) : accept_(accept) {}
    bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override
    {
        // Each call is recorded, so an empty list proves that the handler was never asked.
        seen.push_back(certificateData);
        return accept_;
    }
    std::vector<std::vector<std::uint8_t>> seen;

private:
    bool accept_;
};

class HttpsTest : public Testing::EngineFixture {
protected:
    // The server belongs to the test that receives it and must be kept for as long as requests are
    // made to it.
    std::unique_ptr<Testing::LoopbackServer> Serve(const std::string& certificate)
    {
        auto https = Testing::LoopbackServer::Https(certificate);
        https->server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure hello", "text/plain");
        });
        https->Start();
        return https;
    }

    static std::shared_ptr<HttpOperation> Fetch(const std::string& url,
                                                std::shared_ptr<Engine::HttpCertificateHandler> handler = nullptr)
    {
        auto request = HttpRequest::Get(url);
        request->SetCertificateHandler(std::move(handler));
        auto operation = request->Send();
        // The loop gives up after 3000 frames and returns the operation either way, so the caller
        // must check isDone or a definite result.
        for (int i = 0; i < 3000 && !operation->isDone(); ++i) {
            Engine::World::Step(FrameTime);
        }
        return operation;
    }

    static const std::string& Authority()
    {
        // The file is read on the first call and the text is kept for later ones.
        static const std::string pem = Testing::LoopbackServer::ReadCertificate("authority.pem");
        return pem;
    }
};

TEST_F(HttpsTest, ASelfSignedCertificateFailsValidation)
{
    auto https = Serve("self-signed");
    auto operation = Fetch(https->Url("/hello"));
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->request().error(), "SSL peer certificate or SSH remote key was not OK");
    EXPECT_EQ(operation->request().text(), "");
}

TEST_F(HttpsTest, ACertificateFromAnUntrustedAuthorityFailsUntilThatAuthorityIsTrusted)
{
    auto https = Serve("loopback");
    EXPECT_EQ(Fetch(https->Url("/hello"))->request().error(), "SSL peer certificate or SSH remote key was not OK");

    // Server and certificate stay the same between the two fetches, so the accepted authority is
    // the one thing that can change the outcome.
    HttpClient::SetTrustedAuthorities(Authority());
    auto operation = Fetch(https->Url("/hello"));
    EXPECT_EQ(operation->request().error(), std::nullopt);
    EXPECT_EQ(operation->request().text(), "secure hello");
}

TEST_F(HttpsTest, ACertificateForAnotherHostFailsEvenFromATrustedAuthority)
{
    // The authority is set first, so that an unknown issuer cannot be the reason for the failure.
    HttpClient::SetTrustedAuthorities(Authority());
    auto https = Serve("other-host");
    auto operation = Fetch(https->Url("/hello"));
    EXPECT_EQ(operation->request().error(), "SSL peer certificate or SSH remote key was not OK");
}

TEST_F(HttpsTest, AnExpiredCertificateFailsEvenFromATrustedAuthorityAndNoHandlerCanRescueIt)
{
    HttpClient::SetTrustedAuthorities(Testing::LoopbackServer::ReadCertificate("expired-authority.pem"));
    auto https = Serve("expired");
    auto accepting = std::make_shared<RecordingHandler>(true);
    auto operation = Fetch(https->Url("/hello"), accepting);
    EXPECT_EQ(operation->request().error(), "SSL peer certificate or SSH remote key was not OK");
    EXPECT_EQ(operation->request().text(), "");
    // The handler would have accepted, yet it was not consulted. It can add a refusal to a
    // certificate that passed validation, but cannot overturn a failed one.
    EXPECT_TRUE(accepting->seen.empty());
}

TEST_F(HttpsTest, TheCertificateHandlerSeesTheServersCertificateAndMayRefuseIt)
{
    HttpClient::SetTrustedAuthorities(Authority());
    auto https = Serve("loopback");

    auto accepting = std::make_shared<RecordingHandler>(true);
    auto accepted = Fetch(https->Url("/hello"), accepting);
    EXPECT_EQ(accepted->request().text(), "secure hello");
    ASSERT_EQ(accepting->seen.size(), 1u);
    // A DER certificate is one SEQUENCE with a two-byte length: 30 82 hi lo.
    const auto& der = accepting->seen.front();
    ASSERT_GT(der.size(), 4u);
    EXPECT_EQ(der[0], 0x30);
    EXPECT_EQ(der[1], 0x82);
    // The length is stored high byte first and leaves out the four header bytes. For example, 03
    // 20 means 800, so the whole certificate has 804 bytes.
    EXPECT_EQ(static_cast<std::size_t>((der[2] << 8) | der[3]) + 4, der.size());

    auto refusing = std::make_shared<RecordingHandler>(false);
    auto refused = Fetch(https->Url("/hello"), refusing);
    EXPECT_EQ(refused->request().error(), "Server certificate refused by the request's certificate handler");
    EXPECT_EQ(refused->request().text(), "");
    // The handler was asked once and its refusal alone ended the request, as the accepting one got
    // the body from the same server.
    EXPECT_EQ(refusing->seen.size(), 1u);
}

TEST_F(HttpsTest, AHandlerIsNeverAskedAboutACertificateThatFailedValidation)
{
    auto https = Serve("self-signed");
    auto accepting = std::make_shared<RecordingHandler>(true);
    auto operation = Fetch(https->Url("/hello"), accepting);
    EXPECT_EQ(operation->request().error(), "SSL peer certificate or SSH remote key was not OK");
    EXPECT_TRUE(accepting->seen.empty());
}

TEST_F(HttpsTest, APlainHttpRequestHasNoCertificateToAskAbout)
{
    Testing::LoopbackServer plain;
    plain.server().Get("/hello",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("plain", "text/plain"); });
    plain.Start();
    // This handler refuses, so the request would fail if it were asked. The body arriving shows
    // that it was not.
    auto handler = std::make_shared<RecordingHandler>(false);
    auto operation = Fetch(plain.Url("/hello"), handler);
    EXPECT_EQ(operation->request().text(), "plain");
    EXPECT_TRUE(handler->seen.empty());
}

TEST_F(HttpsTest, AWorldResetForgetsTheTrustedAuthorities)
{
    HttpClient::SetTrustedAuthorities(Authority());
    // The same certificate passes while its authority is set. Its failure after the reset shows
    // that the setting does not outlive the world.
    Engine::World::Reset();
    auto https = Serve("loopback");
    EXPECT_EQ(Fetch(https->Url("/hello"))->request().error(), "SSL peer certificate or SSH remote key was not OK");
}

} // namespace
