#pragma once

#include "Platform/Engine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QVR::RemoteContent {

// A publishing check of a content catalogue built on this machine: the local and the remote hash
// file must match, and the catalogue and every remote bundle it lists must be on the content store.
// Nothing in the running game makes one.
class RemoteCatalog : public std::enable_shared_from_this<RemoteCatalog> {
public:
    // The catalogue's file name (ending ".json").
    std::string Name;
    // The last verification passed.
    bool Verified = false;
    // The local hash file's text and the remote one's.
    std::string Hash;
    std::string RemoteHash;
    // Why the last verification ended without a result (a missing hash file, no network); empty
    // when it gave one.
    std::string Error;

    static std::shared_ptr<RemoteCatalog> Create(std::string name);

    // The name before any verification; then the hash's first 8 characters (all of a shorter one),
    // " | ", GameDataLocation, "/" and the name.
    std::string GetText() const;

    // Verified once it ends true; false after a mismatch, a missing file, an unfetchable bundle list
    // or an error (Error says which).
    Engine::Routine VerifyBundlesAsync();
    // HEAD of the address: true for status 200, logged either way; an error leaves it unset.
    Engine::Routine VerifyRemoteFileAsync(std::string url, std::shared_ptr<std::optional<bool>> found);

    std::string LocalHashPath() const;
    std::string RemoteHashUrl() const;
    std::string RemoteCatalogUrl() const;

private:
    explicit RemoteCatalog(std::string name) : Name(std::move(name)) {}

    std::string HashName() const;
    static Engine::Routine VerifyRoutine(std::shared_ptr<RemoteCatalog> self);
    static Engine::Routine FetchHash(std::shared_ptr<RemoteCatalog> self);
    // The bundle addresses; none when the list could not be had (after its error line).
    static Engine::Routine GetBundles(std::shared_ptr<RemoteCatalog> self, std::string jsonUrl,
                                      std::shared_ptr<std::optional<std::vector<std::string>>> bundles);
    void EndWithError(const std::string& error);

    // This verification got the store's hash: an empty local hash never matches a hash not fetched.
    bool _remoteHashFetched = false;
};

} // namespace QVR::RemoteContent
