#pragma once

#include "Platform/Engine/HttpCertificateHandler.h"
#include "Platform/Engine/HttpForm.h"
#include "Platform/Engine/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class HttpOperation;

// One HTTP request: built, sent once, then read. Sending starts a transfer that the HTTP client
// advances once per frame (see HttpClient); nothing blocks the frame. Once the operation is done
// the request holds the outcome: the error text (none on success), the status code and the body.
//
// An error is reported for a failed transfer (no connection, refused certificate, time-out, abort)
// and for an HTTP status of 400 or more, whose error text is the response's status line
// ("HTTP/1.1 404 Not Found"); the body of such a response is still kept.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Header = std::pair<std::string, std::string>;

    // Made through the factories below or std::make_shared: Send needs the request shared.
    HttpRequest(std::string method, std::string url);

    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> Head(std::string url);
    static std::shared_ptr<HttpRequest> Delete(std::string url);
    // A form POST; the body is the URL-encoded form.
    static std::shared_ptr<HttpRequest> Post(std::string url, const HttpForm& form);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType);
    // An image download over http or https: once done, texture() holds the decoded picture.
    static std::shared_ptr<HttpRequest> GetTexture(std::string url);
    // The same from a "file://" address only, the way the game loads its own cached pictures; an
    // address from outside (a downloaded catalogue) never reads a local file through GetTexture.
    static std::shared_ptr<HttpRequest> GetLocalTexture(std::string url);

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    bool isTextureRequest() const { return textureRequest_; }
    bool isLocalFileRequest() const { return localFile_; }

    // Replaces a header of the same name (names compare without case), else adds it at the end.
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::optional<std::string> GetRequestHeader(const std::string& name) const;
    const std::vector<Header>& requestHeaders() const { return requestHeaders_; }

    // Replaces the body, and its content type when one is given.
    void SetBody(std::vector<std::uint8_t> body, const std::string& contentType);
    void SetBody(const std::string& body, const std::string& contentType);
    const std::vector<std::uint8_t>& body() const { return body_; }

    // Seconds of real time, as the frame driver counts it, from sending to the end of the transfer;
    // 0 means the client's default (HttpClient::SetDefaultTimeout). A request still running when it
    // passes fails with "Request timeout".
    void SetTimeout(double seconds) { timeout_ = seconds < 0.0 ? 0.0 : seconds; }
    double timeout() const { return timeout_; }

    void SetCertificateHandler(std::shared_ptr<HttpCertificateHandler> handler)
    {
        certificateHandler_ = std::move(handler);
    }
    const std::shared_ptr<HttpCertificateHandler>& certificateHandler() const { return certificateHandler_; }

    // Hands the request to the HTTP client; the transfer starts at the client's next frame step.
    // A request is sent once: a second call throws std::logic_error.
    std::shared_ptr<HttpOperation> Send();
    // Ends a transfer still running; it fails with "Request aborted".
    void Abort();

    // The outcome, valid once the operation is done.
    bool isDone() const { return done_; }
    bool isSent() const { return sent_; }
    // The HTTP status code; 0 when no response arrived.
    long responseCode() const { return responseCode_; }
    const std::optional<std::string>& error() const { return error_; }
    // The final response's status line ("HTTP/1.1 401 Unauthorized") and its description
    // ("Unauthorized"); empty when no response arrived or the protocol gives none.
    const std::string& statusLine() const { return statusLine_; }
    std::string reasonPhrase() const;
    bool succeeded() const { return done_ && !error_; }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    // The headers of the final response, in the order received.
    const std::vector<Header>& responseHeaders() const { return responseHeaders_; }
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    const std::optional<Texture2D>& texture() const { return texture_; }

private:
    friend class HttpClient;

    std::string method_;
    std::string url_;
    bool textureRequest_ = false;
    bool localFile_ = false;
    std::vector<Header> requestHeaders_;
    std::vector<std::uint8_t> body_;
    double timeout_ = 0.0;
    std::shared_ptr<HttpCertificateHandler> certificateHandler_;

    bool sent_ = false;
    bool done_ = false;
    long responseCode_ = 0;
    std::string statusLine_;
    std::optional<std::string> error_;
    std::vector<std::uint8_t> data_;
    std::vector<Header> responseHeaders_;
    std::optional<Texture2D> texture_;
};

} // namespace Engine
