/*
 * Reads one catalogue entry, works out where its media belong on disk, and fetches them. Parse
 * turns each media address into a path under the promos folder. CacheAsync later downloads what is
 * absent and loads the picture into memory. A path equal to the bare folder means the entry has no
 * such medium, and both the cache check and the downloads test for it.
 */
#include "CrossPromotions/Scripts/GameData.h"

#include "CrossPromotions/Scripts/MetaData.h"

#include "Core/Scripts/Core/Networking/Storage.h"

#include <cstdint>
#include <cstdio>

namespace QVR::CrossPromotions {

using Core::DataManagement::Storage;

namespace {

std::string TextOf(const Engine::Json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Fnv1a(const std::string& text)
{
    // Each byte is XORed in before the multiply, which wraps modulo 2^64. The result prints as 16
    // hex digits, so the buffer needs 17 with the terminator.
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

bool PlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('\\') == std::string::npos &&
           name.find(':') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

std::string GameData::MediaName(const std::string& url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Without a slash, npos + 1 wraps to 0 and the whole text is the name: "a/clip.mp4?v=2" and
    // "clip.mp4" both give "clip.mp4".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (PlainFileName(name)) {
        return name;
    }
    return url.empty() ? std::string() : Fnv1a(url);
}

std::string GameData::HashedName(const std::string& url, const std::string& plainName)
{
    return Fnv1a(url) + "_" + plainName;
}

void GameData::Parse(const Engine::Json& json)
{
    packageId = TextOf(json, "packageId");
    downloadUrl = TextOf(json, "downloadUrl");
    videoUrl = TextOf(json, "videoUrl");
    imageUrl = TextOf(json, "imageUrl");
    videoPath = MetaData::promosPath + MediaName(videoUrl);
    imagePath = MetaData::promosPath + MediaName(imageUrl);
}

bool GameData::IsVideoCached() const { return videoPath != MetaData::promosPath && Storage::FileExists(videoPath); }

// The shared pointer is held by value, so the game outlives each suspension even if the catalogue
// is replaced meanwhile.
Engine::Routine GameData::CacheAsync(std::shared_ptr<GameData> game)
{
    Storage::DirCreate(MetaData::promosPath);
    if (!game->IsVideoCached() && game->videoPath != MetaData::promosPath) {
        Engine::Routine download = Storage::DownloadFile(game->videoUrl, game->videoPath);
        co_await std::move(download);
    }
    if (game->IsImageCached() || game->imagePath == MetaData::promosPath) {
        co_return;
    }
    // The file may remain from an earlier session while the texture is not yet loaded; then only
    // the load runs.
    if (!Storage::FileExists(game->imagePath)) {
        Engine::Routine download = Storage::DownloadTexture(game->imageUrl, game->imagePath);
        co_await std::move(download);
    }
    if (!Storage::FileExists(game->imagePath)) {
        co_return;
    }
    // Routines are made outside their co_await: g++ 12 may destroy by-value arguments built inside it twice.
    Engine::Routine load = Storage::LoadTexture(
        game->imagePath, [game](std::optional<Engine::Texture2D> texture) { game->imageTexture = texture; });
    co_await std::move(load);
}

} // namespace QVR::CrossPromotions
