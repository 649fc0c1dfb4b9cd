#include "Core/Scripts/Core/Networking/QVWebRequest.h"

#include "Platform/Engine/HttpOperation.h"

#include <stdexcept>

namespace QVR::Core::Networking {

QVWebRequest::QVWebRequest(Networking::Method method, std::string uri) : Uri(std::move(uri)), Method(method)
{
    const auto scheme = Uri.find("://");
    if (scheme == std::string::npos || scheme == 0) {
        throw std::invalid_argument("Invalid URI: the format of the URI could not be determined: " + Uri);
    }
}

std::shared_ptr<QVWebRequest> QVWebRequest::Head(std::string uri)
{
    return std::make_shared<QVWebRequest>(Networking::Method::HEAD, std::move(uri));
}

std::shared_ptr<QVWebRequest> QVWebRequest::Get(std::string uri)
{
    return std::make_shared<QVWebRequest>(Networking::Method::GET, std::move(uri));
}

std::shared_ptr<QVWebRequest> QVWebRequest::Post(std::string uri)
{
    return std::make_shared<QVWebRequest>(Networking::Method::POST, std::move(uri));
}

std::shared_ptr<QVWebRequest> QVWebRequest::Delete(std::string uri)
{
    return std::make_shared<QVWebRequest>(Networking::Method::DELETE, std::move(uri));
}

QVWebRequest& QVWebRequest::SetHeader(const std::string& key, const std::string& value)
{
    // Names are compared exactly, case included. Setting a name again replaces its value in place,
    // so the order of first insertion is kept.
    for (auto& [existing, text] : _headers) {
        if (existing == key) {
            text = value;
            return *this;
        }
    }
    _headers.emplace_back(key, value);
    return *this;
}

QVWebRequest& QVWebRequest::SetFormData(Engine::HttpForm formData)
{
    FormData = std::move(formData);
    return *this;
}

QVWebRequest& QVWebRequest::SetPostData(std::string postData, std::string contentType)
{
    PostData = std::move(postData);
    // SetPayloadRaw writes the same field, so the later of the two calls decides the content type
    // for both.
    ContentType = std::move(contentType);
    return *this;
}

QVWebRequest& QVWebRequest::SetPayloadRaw(std::vector<std::uint8_t> payload, std::string contentType)
{
    Payload = std::move(payload);
    ContentType = std::move(contentType);
    return *this;
}

std::shared_ptr<Engine::HttpRequest> QVWebRequest::BuildRequest(const QVWebRequest& config)
{
    std::shared_ptr<Engine::HttpRequest> request;
    switch (config.Method) {
    case Networking::Method::HEAD: request = Engine::HttpRequest::Head(config.Uri); break;
    case Networking::Method::GET: request = Engine::HttpRequest::Get(config.Uri); break;
    case Networking::Method::DELETE: request = Engine::HttpRequest::Delete(config.Uri); break;
    case Networking::Method::POST:
        request = config.FormData ? Engine::HttpRequest::Post(config.Uri, *config.FormData)
                                  : Engine::HttpRequest::Post(config.Uri, config.PostData.value_or(""),
                                                              config.ContentType.value_or(""));
        break;
    default: throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'Method')");
    }
    if (config.Payload) {
        request->SetBody(*config.Payload, config.ContentType.value_or(""));
    }
    for (const auto& [key, value] : config._headers) {
        request->SetRequestHeader(key, value);
    }
    return request;
}

Engine::Routine QVWebRequest::SendAsync(std::function<void(std::string)> onComplete)
{
    // The routine keeps its request alive while it runs.
    const std::shared_ptr<QVWebRequest> self = shared_from_this();
    Request = BuildRequest(*this);
    auto operation = Request->Send();
    co_await operation->Wait();

    // Read through the operation and not through Request, which Dispose may have cleared during
    // the wait.
    const Engine::HttpRequest& done = operation->request();
    Networking::Response response;
    const bool keepsBody = Method != Networking::Method::HEAD && Method != Networking::Method::DELETE;
    response.Text = keepsBody ? done.text() : std::string();
    response.StatusCode = done.responseCode();
    // Stricter than "no error": a 204 reply, for example, is not a success here.
    response.IsSuccess = response.StatusCode == 200;
    response.Error = done.error();
    for (const auto& [name, value] : done.responseHeaders()) {
        response.Headers[name] = value;
    }
    // Stored before the callback runs, so onComplete can already find the full response on this
    // object.
    response_ = response;
    if (onComplete) {
        onComplete(response.Text);
    }
}

void QVWebRequest::Dispose()
{
    response_.reset();
    if (Request) {
        // Abort is only for a request in flight; an unsent or finished one is simply released. A
        // second Dispose finds Request null and does nothing more.
        if (Request->isSent() && !Request->isDone()) {
            Request->Abort();
        }
        Request.reset();
    }
}

} // namespace QVR::Core::Networking
