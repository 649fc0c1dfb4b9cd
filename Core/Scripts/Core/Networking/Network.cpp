#include "Core/Scripts/Core/Networking/Network.h"

#include "Core/Scripts/Core/Networking/CertificateHandlerImpl.h"

namespace QVR::Core::DataManagement {

std::shared_ptr<Engine::HttpOperation> Network::GET(const std::string& url)
{
    auto request = Engine::HttpRequest::Get(url);
    request->SetCertificateHandler(std::make_shared<CertificateHandlerImpl>());
    return request->Send();
}

std::shared_ptr<Engine::HttpOperation> Network::POST(const std::string& url, const Engine::HttpForm& form)
{
    return Engine::HttpRequest::Post(url, form)->Send();
}

Engine::Routine Network::Ping(std::string url, int timeout, std::function<void(bool)> onResult)
{
    auto request = Engine::HttpRequest::Head(std::move(url));
    // The engine takes seconds; dividing by 1000.0 keeps the fraction, so 1500 becomes 1.5 rather
    // than 1.
    request->SetTimeout(timeout / 1000.0);
    auto operation = request->Send();
    co_await operation->Wait();
    // A transfer failure or any status but 200 (204 included) is no answer.
    const bool answered = !request->error() && request->responseCode() == 200;
    if (onResult) {
        onResult(answered);
    }
}

std::shared_ptr<Engine::HttpRequest> Network::JsonGetRequest(const std::string& url,
                                                             const std::optional<std::string>& token)
{
    auto request = Engine::HttpRequest::Get(url);
    request->SetRequestHeader("Content-Type", "application/json");
    if (token && !token->empty()) {
        request->SetRequestHeader("Authorization", "Bearer " + *token);
    }
    return request;
}

std::string Network::ReadJsonBody(const Engine::HttpRequest& request)
{
    // Tested before error(), because a 401 that also carries an error text would otherwise throw
    // and its body would be lost.
    if (request.responseCode() == 401) {
        Engine::Debug::LogError(request.reasonPhrase());
    } else if (request.error()) {
        throw std::runtime_error(*request.error() + " " + request.url());
    }
    return request.text();
}

} // namespace QVR::Core::DataManagement
