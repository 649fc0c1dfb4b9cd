#include "App/LoopbackHost.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>

namespace App {

LoopbackHost::LoopbackHost() : server_(std::make_unique<httplib::Server>())
{
    // The connectivity probe: a HEAD (or GET) of the root answers 200.
    server_->Get(
        "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
}

LoopbackHost::~LoopbackHost() { Stop(); }

bool LoopbackHost::ServeContent(const std::string& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error_ = "the content folder " + folder + " does not exist";
        return false;
    }
    // The library's mount point serves only files below the folder and refuses ".." in paths.
    return server_->set_mount_point(ContentPrefix, folder);
}

void LoopbackHost::AddGet(const std::string& path, Handler handler) { server_->Get(path, std::move(handler)); }

void LoopbackHost::AddPost(const std::string& path, Handler handler) { server_->Post(path, std::move(handler)); }

bool LoopbackHost::Start()
{
    if (IsRunning()) {
        return true;
    }
    // One request per connection, so Stop never waits on an idle client connection.
    server_->set_keep_alive_max_count(1);
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        error_ = "no loopback port could be bound";
        return false;
    }
    port_ = port;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be missed; it takes a moment at most.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    return true;
}

void LoopbackHost::Stop()
{
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
    port_ = 0;
}

std::string LoopbackHost::BaseUrl() const
{
    return port_ > 0 ? "http://127.0.0.1:" + std::to_string(port_) : std::string();
}

} // namespace App
