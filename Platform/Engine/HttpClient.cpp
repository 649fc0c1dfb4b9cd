/*
 * Runs HTTP and local file requests over one libcurl multi handle, driven from the engine's frame
 * loop. Start turns a request into a Transfer and queues it; Step moves the network forward,
 * decides which transfers have ended, copies their outcomes into the requests and then raises the
 * completion events. The libcurl callbacks run inside curl_multi_perform and only write into their
 * own Transfer, mostly the body, the headers and flags that Step later turns into an error text.
 * Failures in Start and calls to Abort mark the transfer finished too, so they are reported
 * through the same Step path. The settings and the list of transfers live in a single
 * HttpClientState, registered with World on first use.
 */
#include "Platform/Engine/HttpClient.h"

#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"

#include <curl/curl.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <exception>
#include <iterator>
#include <string_view>

namespace Engine {

namespace {

constexpr int DefaultPollWaitMilliseconds = 2;
// Slack for rounding in the elapsed time: with a limit of 0.5 s, a transfer that has run for
// 0.49995 s already counts as timed out, because 0.49995 + 0.0001 reaches the limit.
constexpr double TimeoutTolerance = 1e-4;
constexpr long MaxRedirects = 10;
constexpr const char* TimeoutError = "Request timeout";
constexpr const char* AbortedError = "Request aborted";
constexpr const char* RefusedError = "Server certificate refused by the request's certificate handler";
constexpr const char* DecodeError = "Failed to decode the downloaded image";

// Strips the line ending that libcurl leaves on header lines as well as outer blanks; text made
// only of such characters gives an empty string.
std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Gives the 6-bit value of a base64 character, or -1 for anything else. Padding and line breaks
// fall in the second group, and PemToDer relies on that to skip them.
int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    return c == '/' ? 63 : -1;
}

// The DER bytes inside a PEM certificate block.
std::vector<std::uint8_t> PemToDer(std::string_view pem)
{
    constexpr std::string_view Begin = "-----BEGIN CERTIFICATE-----";
    constexpr std::string_view End = "-----END CERTIFICATE-----";
    const auto begin = pem.find(Begin);
    const auto end = pem.find(End);
    std::vector<std::uint8_t> der;
    // Without both markers in the right order the result is empty, which OnConnected treats as a
    // refusal.
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) {
        return der;
    }
    unsigned bits = 0;
    int count = 0;
    for (const char c : pem.substr(begin + Begin.size(), end - begin - Begin.size())) {
        const int value = Base64Value(c);
        if (value < 0) {
            continue;
        }
        // Six bits enter at the bottom and a byte leaves from the top once eight are waiting. For
        // "TWFu", T (19) and W (22) make 1238 with count 12; count drops to 4 and 1238 >> 4 gives
        // 0x4D, the first byte. At most 12 bits are pending at a time, so the 24-bit mask loses
        // nothing needed. Fewer than eight bits left at the end are dropped.
        bits = ((bits << 6) | static_cast<unsigned>(value)) & 0xFFFFFFu;
        count += 6;
        if (count >= 8) {
            count -= 8;
            der.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFFu));
        }
    }
    return der;
}

// One running transfer: libcurl's handle and what its callbacks write.
struct Transfer {
    // Shared ownership keeps the request and its operation alive until the outcome is delivered,
    // even if the caller lets go of them. libcurl also reads the request's body bytes in place
    // during the upload.
    std::shared_ptr<HttpRequest> request;
    std::shared_ptr<HttpOperation> operation;
    CURL* easy = nullptr;
    // libcurl uses this list without copying it, so it has to outlive the easy handle's work.
    curl_slist* headers = nullptr;
    double sentAt = 0.0;
    std::int64_t sentFrame = 0;
    // This flag and the next record why a callback stopped the transfer, since libcurl's own
    // result code would only report a generic abort or write error.
    bool certificateRefused = false;
    bool bodyTooLarge = false;
    std::size_t maxBodyBytes = 0;
    bool finished = false;
    std::optional<std::string> error;
    std::string statusLine;
    std::vector<std::uint8_t> data;
    std::vector<HttpRequest::Header> responseHeaders;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Release(nullptr); }

    // The handle must leave the multi handle before it is cleaned up, and the header list is freed
    // only after the handle that refers to it. Both pointers are nulled, so a second call, such as
    // the one from the destructor, does nothing. Pass null when the handle was never added to the
    // multi.
    void Release(CURLM* multi)
    {
        if (easy != nullptr) {
            if (multi != nullptr) {
                curl_multi_remove_handle(multi, easy);
            }
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (headers != nullptr) {
            curl_slist_free_all(headers);
            headers = nullptr;
        }
    }

    // Ends the transfer early but leaves it in the list; Step delivers the error later. With the
    // handle gone, the response code will be reported as 0.
    void Fail(CURLM* multi, std::string text)
    {
        Release(multi);
        finished = true;
        error = std::move(text);
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The right side is the room left. With a limit of 100 and 90 bytes stored, a chunk of 10 fits
    // and one of 20 is refused. The min keeps the unsigned subtraction from wrapping, and
    // comparing against the room avoids adding two sizes that could overflow. A limit of 0 refuses
    // any non-empty chunk.
    if (bytes > transfer.maxBodyBytes - std::min(transfer.maxBodyBytes, transfer.data.size())) {
        // Answering fewer bytes than given ends the transfer.
        transfer.bodyTooLarge = true;
        return 0;
    }
    transfer.data.insert(transfer.data.end(), data, data + bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // The status line is tested first, so a colon in its reason text is not taken for a header.
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or an interim reply): only the last one is kept.
        transfer.statusLine = Trim(line);
        transfer.responseHeaders.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits the line: "X-Time: 10:20" gives the name "X-Time" and the
        // value "10:20". The blank line that ends the headers has no colon and is ignored.
        // Repeated names are kept as separate entries, in the order they arrived.
        transfer.responseHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

bool IsHttpsScheme(std::string_view scheme)
{
    constexpr std::string_view Https = "https";
    // Ignores case in the given scheme. The size comparison comes first because std::equal reads
    // as many characters from the scheme as Https has.
    return scheme.size() == Https.size() && std::equal(Https.begin(), Https.end(), scheme.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Called once the connection is up (the TLS handshake, with its standard validation, is done) and
// before the request goes out: the request's own certificate handler has its say here.
int OnConnected(void* user, char*, char*, int, int)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const auto& handler = transfer.request->certificateHandler();
    // The scheme of this hop: a redirect may lead from http to https.
    char* scheme = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_SCHEME, &scheme);
    if (!handler || scheme == nullptr || !IsHttpsScheme(scheme)) {
        return CURL_PREREQFUNC_OK;
    }
    std::vector<std::uint8_t> der;
    curl_certinfo* info = nullptr;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_CERTINFO, &info) == CURLE_OK && info != nullptr &&
        info->num_of_certs > 0) {
        // Entry 0 is the server's own certificate; the rest of the chain is not shown to the
        // handler. Its fields come as "name:value" strings, and the one named "Cert" holds the PEM
        // text.
        for (curl_slist* field = info->certinfo[0]; field != nullptr; field = field->next) {
            const std::string_view text(field->data);
            if (text.rfind("Cert:", 0) == 0) {
                der = PemToDer(text.substr(5));
            }
        }
    }
    bool accepted = false;
    try {
        // A certificate that could not be extracted is refused without asking the handler. An
        // exception from the handler is logged and also counts as a refusal; it must not travel up
        // through libcurl's C frames.
        accepted = !der.empty() && handler->ValidateCertificate(der);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    if (!accepted) {
        transfer.certificateRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

} // namespace

// The client's process-wide state; it takes the frame driver's per-frame subsystem slot.
// Whether an address names this machine: "localhost", an IPv4 literal in 127.0.0.0/8 or the IPv6
// loopback literal, each read as an address rather than by its first letters; a file address too.
// No name is looked up.
bool IsLoopbackHost(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return false;
    }
    bool local = false;
    char* host = nullptr;
    // Schemes libcurl does not support are still parsed here, so the answer depends on the host
    // alone. An address that cannot be parsed is not local.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* scheme = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "file") {
            local = true;
        }
        curl_free(scheme);
        if (!local && curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string name(host);
            in_addr v4{};
            in6_addr v6{};
            if (name == "localhost") {
                local = true;
            } else if (::inet_pton(AF_INET, name.c_str(), &v4) == 1) {
                // The address is in network byte order, so after ntohl the top byte is the first
                // number of the dotted form.
                local = (ntohl(v4.s_addr) >> 24) == 127;
            } else if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
                // libcurl returns an IPv6 host with its square brackets, which inet_pton does not
                // accept.
                name = name.substr(1, name.size() - 2);
                local = ::inet_pton(AF_INET6, name.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
            }
        }
    }
    curl_free(host);
    curl_url_cleanup(parsed);
    return local;
}

// Refuses a connection to any address off this machine (a redirect could lead there).
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address)
{
    bool local = false;
    if (address->family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address->addr);
        local = (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    } else if (address->family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address->addr);
        local = IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
    }
    if (!local) {
        // libcurl calls this with the resolved address, so the check covers what a name really led
        // to, not just how it was spelled. A bad socket makes the connection attempt fail; address
        // families other than the two above end here as well.
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
}

struct HttpClientState final : Subsystem {
    CURLM* multi = nullptr;
    bool loopbackOnly = true;
    // Held by pointer because libcurl keeps the raw address of each Transfer for its callbacks;
    // the objects must not move when the vector grows.
    std::vector<std::unique_ptr<Transfer>> transfers;
    int pollWait = DefaultPollWaitMilliseconds;
    double defaultTimeout = HttpClient::DefaultTimeoutSeconds;
    std::size_t maxBodyBytes = HttpClient::DefaultMaxBodyBytes;
    std::string trustedPem;
    bool awaited = false;

    HttpClientState()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~HttpClientState() override
    {
        // Easy handles have to be detached from the multi handle before that is cleaned up.
        for (auto& t : transfers) {
            t->Release(multi);
        }
        transfers.clear();
        curl_multi_cleanup(multi);
    }
    HttpClientState(const HttpClientState&) = delete;
    HttpClientState& operator=(const HttpClientState&) = delete;

    // Runs after the frame's routines.
    void TweenStep() override { HttpClient::Step(); }
    void Reset() override { HttpClient::Reset(); }

    static HttpClientState& Get()
    {
        static HttpClientState state;
        // The comma expression lets a static initializer make the call, so the subsystem is added
        // once, after the state has been constructed.
        static const bool registered = (World::AddSubsystem(state), true);
        (void)registered;
        return state;
    }
};

std::size_t HttpClient::ActiveCount() { return HttpClientState::Get().transfers.size(); }

void HttpClient::SetPollWait(int milliseconds) { HttpClientState::Get().pollWait = std::max(0, milliseconds); }

int HttpClient::pollWait() { return HttpClientState::Get().pollWait; }

void HttpClient::SetDefaultTimeout(double seconds)
{
    // Zero, negative and NaN values all fail the comparison and select the default. Step reads
    // this setting every time, so a change also affects transfers already running.
    HttpClientState::Get().defaultTimeout = seconds > 0.0 ? seconds : DefaultTimeoutSeconds;
}

double HttpClient::defaultTimeout() { return HttpClientState::Get().defaultTimeout; }

// Start copies the limit into the transfer, so a change applies only to requests sent afterwards.
void HttpClient::SetMaxBodyBytes(std::size_t bytes) { HttpClientState::Get().maxBodyBytes = bytes; }

std::size_t HttpClient::maxBodyBytes() { return HttpClientState::Get().maxBodyBytes; }

void HttpClient::SetTrustedAuthorities(std::string pem) { HttpClientState::Get().trustedPem = std::move(pem); }

void HttpClient::Reset()
{
    HttpClientState& state = HttpClientState::Get();
    // The list is emptied first, then each request is marked done with the abort error so that
    // code polling it does not wait for ever. This includes transfers that had finished but were
    // not yet delivered; their own outcome is replaced.
    std::vector<std::unique_ptr<Transfer>> dropped = std::move(state.transfers);
    state.transfers.clear();
    for (auto& t : dropped) {
        t->Release(state.multi);
        Complete(*t->request, 0, {}, {}, {}, AbortedError);
    }
    state.pollWait = DefaultPollWaitMilliseconds;
    state.defaultTimeout = DefaultTimeoutSeconds;
    state.maxBodyBytes = DefaultMaxBodyBytes;
    state.trustedPem.clear();
    state.loopbackOnly = true;
    state.awaited = false;
}

void HttpClient::SetAwaitedTransfers(bool awaited) { HttpClientState::Get().awaited = awaited; }

bool HttpClient::awaitedTransfers() { return HttpClientState::Get().awaited; }

bool HttpClient::AwaitTransfers(int maxMilliseconds)
{
    HttpClientState& state = HttpClientState::Get();
    const bool unfinished = std::any_of(state.transfers.begin(), state.transfers.end(),
                                        [](const std::unique_ptr<Transfer>& t) { return !t->finished; });
    // Transfers that failed in Start or were aborted are already finished and have nothing to wait
    // for.
    if (!unfinished) {
        return true;
    }
    // The one place the engine reads a clock of its own: the bound of this wait, never a result.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, maxMilliseconds));
    int running = 0;
    curl_multi_perform(state.multi, &running);
    // Polls in slices of at most 10 ms, so the wait can overrun its bound slightly. The finish
    // messages are left in libcurl's queue, and the transfers stay unfinished until the next Step
    // reads them. A bound of 0 or less still performs once.
    while (running > 0 && std::chrono::steady_clock::now() < until) {
        curl_multi_poll(state.multi, nullptr, 0, 10, nullptr);
        curl_multi_perform(state.multi, &running);
    }
    return running == 0;
}

void HttpClient::SetLoopbackOnly(bool loopbackOnly) { HttpClientState::Get().loopbackOnly = loopbackOnly; }

bool HttpClient::loopbackOnly() { return HttpClientState::Get().loopbackOnly; }

void HttpClient::Start(const std::shared_ptr<HttpRequest>& request, const std::shared_ptr<HttpOperation>& operation)
{
    HttpClientState& state = HttpClientState::Get();
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.request = request;
    t.operation = operation;
    t.sentAt = Time::realtimeSinceStartup();
    t.maxBodyBytes = state.maxBodyBytes;
    t.sentFrame = Time::frameCount();
    // Queued before anything can go wrong, so each early return below still leaves an entry for
    // Step to report. The reference t stays valid because the move transfers only the pointer.
    // Nothing completes inside Start, so the caller has time to subscribe to the operation.
    state.transfers.push_back(std::move(transfer));

    t.easy = curl_easy_init();
    if (t.easy == nullptr) {
        t.Fail(nullptr, "Failed to create the request");
        return;
    }
    CURL* easy = t.easy;
    if (state.loopbackOnly) {
        // Checked before libcurl sees the address, which avoids a name lookup. The socket callback
        // below then covers the addresses actually connected to, redirects included.
        if (!IsLoopbackHost(request->url())) {
            t.Fail(nullptr, NetworkOffError);
            return;
        }
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);
    }
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    // Keeps libcurl from using signals, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Local files are reachable only for a request that is marked as one, and the redirect setting
    // below keeps a web server from pointing the client at a file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request->isLocalFileRequest() ? "file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // The standard validation, stated so no default can drift: chain, validity and host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!state.trustedPem.empty()) {
        // The blob is copied, so the setting may change while the transfer runs. Clearing the CA
        // directory stops libcurl from also trusting the certificates found there.
        curl_blob authorities{state.trustedPem.data(), state.trustedPem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authorities);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (request->certificateHandler()) {
        // A fresh connection, so the handler always sees the certificate of its own handshake.
        curl_easy_setopt(easy, CURLOPT_CERTINFO, 1L);
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &OnConnected);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, &t);
    }
    // A length announced beyond the limit fails before any of the body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);

    const std::string& method = request->method();
    const auto& body = request->body();
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "POST" || !body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // libcurl does not copy these bytes. The size is set explicitly, so the body may contain
        // zero bytes. An empty POST passes "" because a null pointer would make libcurl ask a read
        // callback for the body instead.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
    }
    // Setting post fields turns the request into a POST, so the method name has to be put back.
    // PUT with a body is sent as a POST renamed to PUT, DELETE without one as a renamed GET, and a
    // GET that carries a body needs its own name restored.
    if (method != "GET" && method != "HEAD" && method != "POST") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "GET" && !body.empty()) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    for (const auto& [name, value] : request->requestHeaders()) {
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    // No "100 Continue" round trip before a body.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);

    // On failure the handle is not part of the multi, hence the null passed to Fail.
    if (curl_multi_add_handle(state.multi, easy) != CURLM_OK) {
        t.Fail(nullptr, "Failed to start the request");
    }
}

void HttpClient::Abort(const HttpRequest& request)
{
    HttpClientState& state = HttpClientState::Get();
    for (auto& t : state.transfers) {
        // Matches by identity and leaves finished transfers alone, so an outcome already reached
        // is not overwritten. The completion event is not raised here but by a later Step.
        if (t->request.get() == &request && !t->finished) {
            t->Fail(state.multi, AbortedError);
        }
    }
}

void HttpClient::Step()
{
    HttpClientState& state = HttpClientState::Get();
    if (state.transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(state.multi, &running);
    // The short wait gives a quick reply the chance to land in this frame, and the second perform
    // collects what arrived. Awaited transfers skip it, since their waiting is done by
    // AwaitTransfers between frames.
    if (running > 0 && state.pollWait > 0 && !state.awaited) {
        curl_multi_poll(state.multi, nullptr, 0, state.pollWait, nullptr);
        curl_multi_perform(state.multi, &running);
    }

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Handles are not removed inside this loop, because removing one would invalidate the
        // message being read. They are released further down, after the queue is drained.
        for (auto& t : state.transfers) {
            if (t->easy != message->easy_handle || t->finished) {
                continue;
            }
            const CURLcode result = message->data.result;
            t->finished = true;
            // The flags are tested before the result code: both cases also end with a libcurl
            // error, whose text would hide the real reason.
            if (t->certificateRefused) {
                t->error = RefusedError;
            } else if (t->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                t->error = "Response body larger than " + std::to_string(t->maxBodyBytes) + " bytes";
                t->data.clear();
            } else if (result != CURLE_OK) {
                t->error = curl_easy_strerror(result);
            }
        }
    }

    const double now = Time::realtimeSinceStartup();
    // Runs after the finish messages are read, so a transfer that ended in this step keeps its
    // result even if its time is up. A time-out of 0 or less on the request means the client's
    // default applies.
    for (auto& t : state.transfers) {
        const double own = t->request->timeout();
        const double limit = own > 0.0 ? own : state.defaultTimeout;
        if (!t->finished && now - t->sentAt + TimeoutTolerance >= limit) {
            t->Fail(state.multi, TimeoutError);
        }
    }

    // Outcomes are written and raised in the order the requests were sent. Awaited transfers end in a
    // frame after the one that sent them, so no reply depends on how fast the other side was.
    std::vector<std::unique_ptr<Transfer>> ended;
    const std::int64_t frame = Time::frameCount();
    const bool awaited = state.awaited;
    // The stable partition keeps the sending order in both groups: with A and C ended and B
    // running, B stays and A, C are delivered. In awaited mode, a transfer sent in frame 7 fails 7
    // >= 8 only in frame 8, so that is the earliest it can be delivered.
    auto keep = std::stable_partition(state.transfers.begin(), state.transfers.end(),
                                      [frame, awaited](const std::unique_ptr<Transfer>& t) {
                                          return !t->finished || (awaited && t->sentFrame >= frame);
                                      });
    std::move(keep, state.transfers.end(), std::back_inserter(ended));
    // Ended transfers leave the shared list before any event is raised, so a completion handler
    // can start new requests without disturbing the loops below.
    state.transfers.erase(keep, state.transfers.end());
    for (auto& t : ended) {
        long code = 0;
        // The code has to be read while the handle still exists; transfers ended through Fail have
        // none and report 0.
        if (t->easy != nullptr) {
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
        }
        t->Release(state.multi);
        Complete(*t->request, code, std::move(t->statusLine), std::move(t->data), std::move(t->responseHeaders),
                 std::move(t->error));
    }
    // A separate pass, so when the first handler runs, all requests that ended in this step are
    // already done and readable. A throwing handler is logged and does not stop the others.
    for (auto& t : ended) {
        try {
            t->operation->completed.Invoke(*t->operation);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void HttpClient::Complete(HttpRequest& request, long responseCode, std::string statusLine,
                          std::vector<std::uint8_t> data, std::vector<std::pair<std::string, std::string>> headers,
                          std::optional<std::string> error)
{
    // An earlier error takes precedence over the HTTP status. The status line is copied here
    // because it is moved into the request just below; the body of an error reply is kept. For
    // example, 404 without a status line becomes "HTTP 404".
    if (!error && responseCode >= 400) {
        error = statusLine.empty() ? "HTTP " + std::to_string(responseCode) : statusLine;
    }
    request.responseCode_ = responseCode;
    request.statusLine_ = std::move(statusLine);
    request.data_ = std::move(data);
    request.responseHeaders_ = std::move(headers);
    // Decoding is tried only for a reply without an error, and a failure becomes the request's
    // error while the raw bytes stay available.
    if (!error && request.textureRequest_) {
        Texture2D texture;
        if (ImageConversion::LoadImage(texture, request.data_)) {
            request.texture_ = texture;
        } else {
            error = DecodeError;
        }
    }
    request.error_ = std::move(error);
    // Set last, once the outcome is in place.
    request.done_ = true;
}

} // namespace Engine
