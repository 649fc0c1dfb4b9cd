#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class HttpOperation;
class HttpRequest;

// The engine's HTTP client over libcurl's multi interface. Sent requests are transfers that
// advance once per frame, in the frame driver's per-frame subsystem slot after routines: a routine
// waiting on a request resumes in the frame after the transfer ended. No thread is made and a frame
// never waits on the network beyond the short poll below.
//
// Every https request validates the server's certificate in the standard way: a chain to a trusted
// authority, the validity period and the host name of the address. No setting turns that off.
class HttpClient {
public:
    // Transfers still running.
    static std::size_t ActiveCount();

    // How long one frame step may wait for network activity while transfers run, in milliseconds;
    // 2 by default, 0 only looks. It bounds the frame, never a transfer.
    static void SetPollWait(int milliseconds);
    static int pollWait();

    // PEM text of the authorities to trust in place of the system's store (for a private service);
    // empty means the system's store. It never widens validation beyond these authorities.
    static void SetTrustedAuthorities(std::string pem);

    // Seconds of real time a request without a time-out of its own may run before it fails with
    // "Request timeout"; 60 by default, so a server that never answers cannot hold a caller for ever.
    static void SetDefaultTimeout(double seconds);
    static double defaultTimeout();
    // The largest response body a request takes, in bytes; a longer one fails the request with
    // "Response body larger than N bytes" and what arrived is dropped. 64 MiB by default.
    static void SetMaxBodyBytes(std::size_t bytes);
    static std::size_t maxBodyBytes();
    static constexpr double DefaultTimeoutSeconds = 60.0;
    static constexpr std::size_t DefaultMaxBodyBytes = 64u * 1024u * 1024u;

    // The headless engine reaches only this machine unless told otherwise: with loopback-only on (the
    // default) a request to any other host fails at once with NetworkOffError and no name is looked up.
    static void SetLoopbackOnly(bool loopbackOnly);
    static bool loopbackOnly();
    static constexpr const char* NetworkOffError = "Network access outside this machine is off";

    // The headless player's determinism: with awaited transfers on, no transfer ends in the frame that
    // sent it, and the frame driver calls AwaitTransfers between frames, which lets every running
    // transfer reach its end (bounded by `maxMilliseconds` of wall time) without raising anything.
    // The next frame step then ends them all, so a reply lands in the same frame on every run. It
    // answers false when the bound cut the wait short.
    static void SetAwaitedTransfers(bool awaited);
    static bool awaitedTransfers();
    static bool AwaitTransfers(int maxMilliseconds);

    // A fresh world: every running transfer is dropped without its completion being raised, and
    // the settings go back to their defaults.
    static void Reset();

private:
    friend class HttpRequest;
    friend struct HttpClientState;

    static void Start(const std::shared_ptr<HttpRequest>& request, const std::shared_ptr<HttpOperation>& operation);
    static void Abort(const HttpRequest& request);
    static void Step();
    // Writes the outcome into the request and marks it done.
    static void Complete(HttpRequest& request, long responseCode, std::string statusLine,
                         std::vector<std::uint8_t> data, std::vector<std::pair<std::string, std::string>> headers,
                         std::optional<std::string> error);
};

} // namespace Engine
