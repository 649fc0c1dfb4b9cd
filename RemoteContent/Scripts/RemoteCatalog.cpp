/*
 * Checks a published catalogue step by step and sets Verified only when the last step has passed.
 * VerifyRoutine clears the earlier results, compares the local hash file with the remote one, asks
 * for the catalogue itself, reads the bundle addresses out of it and asks for each of them in
 * turn. The steps are coroutines, which return no value: they answer through shared optionals or
 * through the object's fields, and an optional left unset means that the step got no usable
 * answer. The first step that fails ends the check.
 */
#include "RemoteContent/Scripts/RemoteCatalog.h"

#include "RemoteContent/Scripts/RemoteContent.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

#include <fstream>
#include <sstream>

namespace QVR::RemoteContent {

namespace {

constexpr std::size_t ShownHashLength = 8;

// Waits for a sent request, polling once per frame.
Engine::Routine Sent(std::shared_ptr<Engine::HttpRequest> request)
{
    request->Send();
    while (!request->isDone()) {
        co_await Engine::NextFrame{};
    }
}

// A request that got no answer at all (no connection): an error, not a status.
bool Unanswered(const Engine::HttpRequest& request) { return request.responseCode() == 0; }

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test must come first: for a text shorter than the suffix the unsigned subtraction
    // would wrap around, and compare would throw for a position past the end.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

std::shared_ptr<RemoteCatalog> RemoteCatalog::Create(std::string name)
{
    // The constructor is private, so make_shared cannot reach it. The shared_ptr is required,
    // since VerifyBundlesAsync calls shared_from_this.
    return std::shared_ptr<RemoteCatalog>(new RemoteCatalog(std::move(name)));
}

std::string RemoteCatalog::GetText() const
{
    if (Hash.empty()) {
        return Name;
    }
    // With hash "0123456789ab", version 1.2 and name "catalog.json" this gives "01234567 |
    // /google/1.2/catalog.json".
    return Hash.substr(0, ShownHashLength) + " | " + RemoteContent::GameDataLocation() + "/" + Name;
}

std::string RemoteCatalog::HashName() const
{
    const std::string json = ".json";
    // "catalog.json" has 12 characters, so the first 7 are kept and the result is "catalog.hash".
    // A name without the ending is returned unchanged.
    return EndsWith(Name, json) ? Name.substr(0, Name.size() - json.size()) + ".hash" : Name;
}

std::string RemoteCatalog::LocalHashPath() const
{
    return RemoteContent::BuildPath() + "/" + RemoteContent::GameDataLocation() + "/" + HashName();
}

std::string RemoteCatalog::RemoteHashUrl() const { return RemoteContent::RemoteContentAddress() + "/" + HashName(); }

std::string RemoteCatalog::RemoteCatalogUrl() const { return RemoteContent::RemoteContentAddress() + "/" + Name; }

void RemoteCatalog::EndWithError(const std::string& error)
{
    Error = error;
    Engine::Debug::LogError(error);
}

Engine::Routine RemoteCatalog::VerifyBundlesAsync() { return VerifyRoutine(shared_from_this()); }

// The answer has three values: true for status 200, false for another status such as 404, and
// unset when no response came, in which case Error holds the reason.
Engine::Routine RemoteCatalog::VerifyRemoteFileAsync(std::string url, std::shared_ptr<std::optional<bool>> found)
{
    auto request = Engine::HttpRequest::Head(url);
    co_await Sent(request);
    if (Unanswered(*request)) {
        EndWithError("Failed to reach " + url + ": " + request->error().value_or(""));
        co_return;
    }
    if (request->responseCode() == 200) {
        Engine::Debug::Log("Verified : " + url);
        *found = true;
    } else {
        Engine::Debug::LogError("Missing : " + url);
        *found = false;
    }
}

Engine::Routine RemoteCatalog::FetchHash(std::shared_ptr<RemoteCatalog> self)
{
    const std::string path = self->LocalHashPath();
    // Binary mode keeps line ends as they are in the file, because the text is later compared with
    // the downloaded one character by character.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        self->EndWithError("Failed to read hash from " + path);
        co_return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    self->Hash = text.str();

    const std::string url = self->RemoteHashUrl();
    auto request = Engine::HttpRequest::Get(url);
    co_await Sent(request);
    if (Unanswered(*request)) {
        self->EndWithError("Failed to get hash from " + url + ": " + request->error().value_or(""));
        co_return;
    }
    // Another status only logs and leaves Error empty; the caller then stops on the flag, which is
    // still false.
    if (request->responseCode() == 200) {
        self->RemoteHash = request->text();
        self->_remoteHashFetched = true;
    } else {
        Engine::Debug::LogError("Failed to get hash from " + url);
    }
}

Engine::Routine RemoteCatalog::GetBundles(std::shared_ptr<RemoteCatalog> self, std::string jsonUrl,
                                          std::shared_ptr<std::optional<std::vector<std::string>>> bundles)
{
    auto request = Engine::HttpRequest::Get(jsonUrl);
    co_await Sent(request);
    if (Unanswered(*request)) {
        self->EndWithError("Failed to get bundles from " + jsonUrl + ": " + request->error().value_or(""));
        co_return;
    }
    std::string parseError;
    const Engine::Json catalog =
        request->responseCode() == 200 ? Engine::ParseJson(request->text(), &parseError) : Engine::Json();
    // The iterator is looked up only on an object. For anything else it is the end iterator, and
    // the test below stops at is_object before it looks at the iterator.
    const auto ids = catalog.is_object() ? catalog.find("m_InternalIds") : catalog.end();
    // The order matters: ids is dereferenced last, after the end test. The optional stays unset on
    // this path, which the caller tells apart from a list that was read and is empty.
    if (request->responseCode() != 200 || !catalog.is_object() || ids == catalog.end() || !ids->is_array()) {
        Engine::Debug::LogError("Failed to get bundles from " + jsonUrl);
        co_return;
    }
    std::vector<std::string> found;
    for (const Engine::Json& id : *ids) {
        // rfind with position 0 can match only at the start, so this is a prefix test that takes
        // http and https addresses alike. Other ids, such as local paths, are skipped.
        if (id.is_string() && id.get<std::string>().rfind("http", 0) == 0) {
            found.push_back(id.get<std::string>());
        }
    }
    *bundles = std::move(found);
}

Engine::Routine RemoteCatalog::VerifyRoutine(std::shared_ptr<RemoteCatalog> self)
{
    self->Verified = false;
    self->Error.clear();
    // A hash from an earlier verification must not pass for this one's.
    self->RemoteHash.clear();
    self->_remoteHashFetched = false;
    // The name becomes part of a local path and of remote addresses, so a separator or ".." could
    // point outside the version's folder. The test is plain text search: "a..json" is refused too.
    if (self->Name.empty() || self->Name.find('/') != std::string::npos || self->Name.find('\\') != std::string::npos ||
        self->Name.find("..") != std::string::npos) {
        self->EndWithError("Not a catalogue file name: " + self->Name);
        co_return;
    }
    co_await FetchHash(self);
    // FetchHash reports a missing local file or an unanswered request through Error, which was
    // cleared above for this purpose.
    if (!self->Error.empty()) {
        co_return;
    }
    // The hashes are compared whole, so a trailing newline in just one of them counts as a
    // mismatch.
    if (!self->_remoteHashFetched || self->Hash != self->RemoteHash) {
        Engine::Debug::LogError("Hash mismatch: " + self->Hash + " != " + self->RemoteHash);
        co_return;
    }

    const std::string catalogUrl = self->RemoteCatalogUrl();
    auto found = std::make_shared<std::optional<bool>>();
    co_await self->VerifyRemoteFileAsync(catalogUrl, found);
    if (!found->has_value()) {
        co_return;
    }
    // The first star goes through the shared_ptr, the second through the optional, which the test
    // above has shown to be set.
    if (!**found) {
        Engine::Debug::LogError("File not found: " + catalogUrl);
        co_return;
    }

    auto bundles = std::make_shared<std::optional<std::vector<std::string>>>();
    co_await GetBundles(self, catalogUrl, bundles);
    if (!bundles->has_value()) {
        co_return; // an unknown bundle list verifies nothing
    }
    for (const std::string& bundle : **bundles) {
        // Plain http gives a warning only; the bundle is still asked for like the others.
        if (bundle.rfind("http://", 0) == 0) {
            Engine::Debug::LogWarning("Insecure bundle address (plain http): " + bundle);
        }
        // A new optional for each bundle, so the answer for one cannot be taken for the next.
        auto present = std::make_shared<std::optional<bool>>();
        co_await self->VerifyRemoteFileAsync(bundle, present);
        if (!present->has_value()) {
            co_return;
        }
        if (!**present) {
            Engine::Debug::LogError("File not found: " + bundle);
            co_return;
        }
    }
    // Reached only when no step returned early. A catalogue that lists no http address passes, as
    // the loop then has nothing to ask for.
    self->Verified = true;
}

} // namespace QVR::RemoteContent
