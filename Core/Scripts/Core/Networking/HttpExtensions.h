#pragma once

#include "Core/Scripts/Core/Networking/QVWebRequest.h"
#include "Core/Scripts/Core/Utils/JsonSerializer.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace QVR::Core::Networking {

// JSON over QVWebRequest: a body written from a record, a reply read into one. Each request is
// disposed when its routine ends, whatever happened.
class HttpExtensions {
public:
    HttpExtensions() = delete;

    // POSTs the parameters as JSON and logs "Response: <body>"; an exception is logged as an error
    // and goes no further.
    template <typename P>
    static Engine::Routine SendPostRequest(std::string endPointUri, P requestParams)
    {
        try {
            const DisposeAtEnd request(QVWebRequest::Post(endPointUri));
            request->SetJsonPostData(requestParams);
            std::string body;
            co_await request->SendAsync([&body](std::string text) { body = std::move(text); });
            Engine::Debug::Log("Response: " + body);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(e.what());
        }
    }

    // The same, then the body read as T for `onResult`; after an exception (logged as an error)
    // `onResult` gets T's default value.
    template <typename T, typename P>
    static Engine::Routine SendPostRequest(std::string endPointUri, P requestParams, std::function<void(T)> onResult)
    {
        T result{};
        try {
            const DisposeAtEnd request(QVWebRequest::Post(endPointUri));
            request->SetJsonPostData(requestParams);
            std::string body;
            co_await request->SendAsync([&body](std::string text) { body = std::move(text); });
            Engine::Debug::Log("Response: " + body);
            result = Utils::JsonSerializer::Deserialize<T>(body);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(e.what());
            result = T{};
        }
        if (onResult) {
            onResult(std::move(result));
        }
    }

    // GETs the address and reads the body as T for `onResult`; nothing is logged and an exception
    // ends the routine.
    template <typename T>
    static Engine::Routine SendGetRequest(std::string endPointUri, std::function<void(T)> onResult)
    {
        const DisposeAtEnd request(QVWebRequest::Get(endPointUri));
        std::string body;
        co_await request->SendAsync([&body](std::string text) { body = std::move(text); });
        T result = Utils::JsonSerializer::Deserialize<T>(body);
        if (onResult) {
            onResult(std::move(result));
        }
    }

private:
    // Disposes the request however the routine leaves its scope.
    class DisposeAtEnd {
    public:
        explicit DisposeAtEnd(std::shared_ptr<QVWebRequest> request) : request_(std::move(request)) {}
        DisposeAtEnd(const DisposeAtEnd&) = delete;
        DisposeAtEnd& operator=(const DisposeAtEnd&) = delete;
        ~DisposeAtEnd() { request_->Dispose(); }
        QVWebRequest* operator->() const { return request_.get(); }

    private:
        std::shared_ptr<QVWebRequest> request_;
    };
};

} // namespace QVR::Core::Networking
