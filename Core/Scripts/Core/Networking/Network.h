#pragma once

#include "Platform/Engine/HttpForm.h"
#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace QVR::Core::DataManagement {

// The framework's HTTP helpers. GET and POST return the pending operation a routine waits on; once
// it is done the caller reads the request's error text (none means success), status and body.
// Nothing here sets a time-out except Ping, and nothing retries.
class Network {
public:
    // A GET with the framework's certificate handler attached.
    static std::shared_ptr<Engine::HttpOperation> GET(const std::string& url);
    // A POST of the form, URL-encoded, fields in the order they were added.
    static std::shared_ptr<Engine::HttpOperation> POST(const std::string& url, const Engine::HttpForm& form);

    // A HEAD request with a time-out in milliseconds; `onResult` gets true exactly when a response
    // with status 200 arrived.
    static Engine::Routine Ping(std::string url, int timeout, std::function<void(bool)> onResult);

    // A GET of a JSON document read into T, with "Authorization: Bearer <token>" when a token is
    // given. A 401 status is logged as an error with its description and the body is still read;
    // a failed transfer or a body that does not read as T ends the routine with an exception and
    // `onResult` is not called.
    template <typename T>
    static Engine::Routine GETAsync(std::string url, std::optional<std::string> token, std::function<void(T)> onResult);

private:
    static std::shared_ptr<Engine::HttpRequest> JsonGetRequest(const std::string& url,
                                                               const std::optional<std::string>& token);
    static std::string ReadJsonBody(const Engine::HttpRequest& request);
};

template <typename T>
Engine::Routine Network::GETAsync(std::string url, std::optional<std::string> token, std::function<void(T)> onResult)
{
    auto operation = JsonGetRequest(url, token)->Send();
    co_await operation->Wait();
    const std::string body = ReadJsonBody(operation->request());
    std::optional<T> value = Engine::JsonUtility::FromJson<T>(body);
    if (!value) {
        throw std::runtime_error("The response of " + url + " is not a JSON document of the expected form");
    }
    if (onResult) {
        onResult(std::move(*value));
    }
}

} // namespace QVR::Core::DataManagement
