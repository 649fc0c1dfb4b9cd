/*
 * Builds a request, hands it once to HttpClient and reads back the response. The factories create
 * it shared and build on one another: the form POST goes through the text POST, and
 * GetLocalTexture through GetTexture and Get. Send ties the request to a new operation that shares
 * it and passes both to the client. Request and response headers are looked up by the same search,
 * which ignores case.
 */
#include "Platform/Engine/HttpRequest.h"

#include "Platform/Engine/HttpClient.h"
#include "Platform/Engine/HttpOperation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {

namespace {

bool SameName(const std::string& a, const std::string& b)
{
    // Sizes are compared first because std::equal reads as many characters of b as a has. The
    // unsigned cast matters too: std::tolower is undefined for negative char values other than
    // EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> FindHeader(const std::vector<HttpRequest::Header>& headers, const std::string& name)
{
    for (const auto& [key, value] : headers) {
        // When a name repeats, as response headers may, the first value wins.
        if (SameName(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

HttpRequest::HttpRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url)
{
    return std::make_shared<HttpRequest>("GET", std::move(url));
}

std::shared_ptr<HttpRequest> HttpRequest::Head(std::string url)
{
    return std::make_shared<HttpRequest>("HEAD", std::move(url));
}

std::shared_ptr<HttpRequest> HttpRequest::Delete(std::string url)
{
    return std::make_shared<HttpRequest>("DELETE", std::move(url));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, const HttpForm& form)
{
    return Post(std::move(url), form.Encode(), HttpForm::ContentType);
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType)
{
    auto request = std::make_shared<HttpRequest>("POST", std::move(url));
    request->SetBody(body, contentType);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::GetTexture(std::string url)
{
    auto request = Get(std::move(url));
    request->textureRequest_ = true;
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::GetLocalTexture(std::string url)
{
    auto request = GetTexture(std::move(url));
    request->localFile_ = true;
    return request;
}

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value)
{
    for (auto& [key, existing] : requestHeaders_) {
        if (SameName(key, name)) {
            // Overwriting in place keeps the header's position in the list.
            existing = value;
            return;
        }
    }
    requestHeaders_.emplace_back(name, value);
}

std::optional<std::string> HttpRequest::GetRequestHeader(const std::string& name) const
{
    return FindHeader(requestHeaders_, name);
}

void HttpRequest::SetBody(std::vector<std::uint8_t> body, const std::string& contentType)
{
    body_ = std::move(body);
    // An empty type leaves a Content-Type set earlier as it was.
    if (!contentType.empty()) {
        SetRequestHeader("Content-Type", contentType);
    }
}

void HttpRequest::SetBody(const std::string& body, const std::string& contentType)
{
    SetBody(std::vector<std::uint8_t>(body.begin(), body.end()), contentType);
}

std::shared_ptr<HttpOperation> HttpRequest::Send()
{
    if (sent_) {
        throw std::logic_error("An HTTP request is sent only once: " + url_);
    }
    // The operation shares the request; one not owned by a shared pointer throws here.
    std::shared_ptr<HttpRequest> self = shared_from_this();
    // Set only once the request is known to be shared, so a call that throws above leaves it
    // unsent.
    sent_ = true;
    auto operation = std::make_shared<HttpOperation>(self);
    HttpClient::Start(self, operation);
    return operation;
}

void HttpRequest::Abort() { HttpClient::Abort(*this); }

std::string HttpRequest::reasonPhrase() const
{
    // "HTTP/1.1 401 Unauthorized": what follows the version and the code.
    const auto afterVersion = statusLine_.find(' ');
    if (afterVersion == std::string::npos) {
        return {};
    }
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the text from 13 on is returned;
    // "HTTP/2 200" has no second space and gives an empty phrase.
    const auto afterCode = statusLine_.find(' ', afterVersion + 1);
    return afterCode == std::string::npos ? std::string() : statusLine_.substr(afterCode + 1);
}

std::optional<std::string> HttpRequest::GetResponseHeader(const std::string& name) const
{
    return FindHeader(responseHeaders_, name);
}

} // namespace Engine
