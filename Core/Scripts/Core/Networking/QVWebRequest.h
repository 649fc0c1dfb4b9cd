#pragma once

#include "Core/Scripts/Core/Networking/Method.h"
#include "Core/Scripts/Core/Networking/Response.h"
#include "Core/Scripts/Core/Utils/JsonSerializer.h"

#include "Platform/Engine/HttpForm.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QVR::Core::Networking {

// A fluent builder for one HTTP request: built, sent once with SendAsync, then disposed. It sets no
// time-out. HTTP error statuses do not fail SendAsync (they show in Response()); only exceptions do.
class QVWebRequest : public std::enable_shared_from_this<QVWebRequest> {
public:
    using Header = std::pair<std::string, std::string>;

    // An absolute address ("scheme://...").
    std::string Uri;
    Networking::Method Method;
    // When set, the raw body for any method, in place of every other body.
    std::optional<std::vector<std::uint8_t>> Payload;
    // The text body of a POST without a form.
    std::optional<std::string> PostData;
    std::optional<std::string> ContentType;
    // A POST's URL-encoded form; wins over PostData.
    std::optional<Engine::HttpForm> FormData;
    // The client's request while it exists.
    std::shared_ptr<Engine::HttpRequest> Request;

    // Throws std::invalid_argument for an address that is not absolute.
    QVWebRequest(Networking::Method method, std::string uri);

    static std::shared_ptr<QVWebRequest> Head(std::string uri);
    static std::shared_ptr<QVWebRequest> Get(std::string uri);
    static std::shared_ptr<QVWebRequest> Post(std::string uri);
    static std::shared_ptr<QVWebRequest> Delete(std::string uri);

    // Replaces the value of an existing key, else adds the pair at the end.
    QVWebRequest& SetHeader(const std::string& key, const std::string& value);
    QVWebRequest& SetFormData(Engine::HttpForm formData);
    QVWebRequest& SetPostData(std::string postData, std::string contentType);
    QVWebRequest& SetPayloadRaw(std::vector<std::uint8_t> payload, std::string contentType);
    template <typename T>
    QVWebRequest& SetJsonPostData(const T& data)
    {
        return SetPostData(Utils::JsonSerializer::Serialize(data), "application/json");
    }
    const std::vector<Header>& headers() const { return _headers; }

    // Builds and sends the request, then waits frame by frame until it is done; fills Response()
    // and hands the body text (empty for HEAD and DELETE) to `onComplete`.
    Engine::Routine SendAsync(std::function<void(std::string)> onComplete = {});
    // None until SendAsync has completed, and again after Dispose.
    const std::optional<Networking::Response>& Response() const { return response_; }

    // The client's request for a configuration; an unknown method throws std::out_of_range.
    static std::shared_ptr<Engine::HttpRequest> BuildRequest(const QVWebRequest& config);

    // Drops the response and releases the client's request (aborting it when still running).
    void Dispose();

private:
    std::vector<Header> _headers;
    std::optional<Networking::Response> response_;
};

} // namespace QVR::Core::Networking
