#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"

#include <memory>

namespace Engine {

class HttpRequest;

// The pending side of a sent request: what a routine waits on. It completes once, when the
// transfer has ended with or without success; the outcome is then read from request().
class HttpOperation : public std::enable_shared_from_this<HttpOperation> {
public:
    explicit HttpOperation(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    bool isDone() const;
    HttpRequest& request() const { return *request_; }
    const std::shared_ptr<HttpRequest>& sharedRequest() const { return request_; }

    // `co_await operation->Wait();` resumes the routine in the frame after the transfer ended
    // (at once when it already has).
    WaitUntil Wait();

    // Raised once, in the HTTP client's frame step, when the transfer ends.
    Event<HttpOperation&> completed;

private:
    std::shared_ptr<HttpRequest> request_;
};

} // namespace Engine
