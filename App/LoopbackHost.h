#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace App {

// The player's stand-in services on one loopback HTTP host that the player starts itself: the
// connectivity probe at "/" and the content store under "/content". Other services add their
// routes before Start. Requests are answered on the host's own thread; the game reaches it only
// through the engine's HTTP client, whose frames wait for its answers (HttpClient::AwaitTransfers).
class LoopbackHost {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    static constexpr const char* ContentPrefix = "/content";

    LoopbackHost();
    ~LoopbackHost();
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;

    // Serves the files under `folder` at ContentPrefix (ranges included). False when the folder is
    // not there.
    bool ServeContent(const std::string& folder);
    // A route of its own; `path` is an exact path ("/default/getPreConfigMetadata").
    void AddGet(const std::string& path, Handler handler);
    void AddPost(const std::string& path, Handler handler);

    // Binds 127.0.0.1 at a port the system picks and serves until Stop. False (with Error) when no
    // port could be had.
    bool Start();
    void Stop();

    bool IsRunning() const { return port_ > 0; }
    // "http://127.0.0.1:PORT"; empty before Start.
    std::string BaseUrl() const;
    std::string ContentUrl() const { return BaseUrl() + ContentPrefix; }
    const std::string& Error() const { return error_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string error_;
};

} // namespace App
