#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace Testing {

// An HTTP or HTTPS server on 127.0.0.1 at a port the system picks, serving on its own thread from
// Start to Stop. Handlers go on server() before Start. Nothing here reaches beyond loopback.
class LoopbackServer {
public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}

    // HTTPS with a certificate from Tests/Support/Certificates ("loopback", "other-host", "self-signed",
    // "expired").
    static std::unique_ptr<LoopbackServer> Https(const std::string& certificate)
    {
        const std::string pem = CertificatePath(certificate + ".pem");
        const std::string key = CertificatePath(certificate + ".key");
        auto server = std::unique_ptr<LoopbackServer>(
            new LoopbackServer(std::make_unique<httplib::SSLServer>(pem.c_str(), key.c_str()), "https"));
        if (!server->server_->is_valid()) {
            throw std::runtime_error("the loopback HTTPS server could not load " + pem);
        }
        return server;
    }

    static std::string CertificatePath(const std::string& file)
    {
        return (std::filesystem::path(QVR_TEST_SUPPORT_DIR) / "Certificates" / file).string();
    }

    static std::string ReadCertificate(const std::string& file)
    {
        std::ifstream in(CertificatePath(file));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    httplib::Server& server() { return *server_; }

    // Binds (and listens) before it returns, so a request sent right after finds the server.
    void Start()
    {
        // One request per connection, so Stop never waits on a client's idle connection.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("no loopback port");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the accept loop runs would be missed; it takes a moment at most.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_->is_running() && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
    }

    // Lets held handlers go, then ends the server and its thread.
    void Stop()
    {
        ReleaseHeld();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const
    {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // For a handler that must not answer until the test says so (bounded, so a failed test ends).
    void HoldResponse()
    {
        std::unique_lock lock(mutex_);
        held_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
    }
    void ReleaseHeld()
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        held_.notify_all();
    }

private:
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
        : server_(std::move(server)), scheme_(std::move(scheme))
    {}

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_ = "http";
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable held_;
    bool released_ = false;
};

} // namespace Testing
