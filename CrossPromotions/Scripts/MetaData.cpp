/*
 * Turns the catalogue JSON into placements for both orientations and a list of shared games. The
 * version is checked before anything else is read, and a mismatch clears the stored copy through
 * MetadataFetchService. Once the games are read, media paths that clash are renamed, so callers
 * receive final paths.
 */
#include "CrossPromotions/Scripts/MetaData.h"

#include "CrossPromotions/Scripts/MetadataFetchService.h"

#include "Platform/Engine/Log.h"

#include <map>

namespace QVR::CrossPromotions {

namespace {

// Returns a shared null value for a missing key or a non-object, so lookups chain: without
// "result", the "version" lookup also yields null and the catalogue is rejected.
const Engine::Json& Member(const Engine::Json& object, const char* key)
{
    static const Engine::Json none;
    if (!object.is_object()) {
        return none;
    }
    const auto it = object.find(key);
    return it != object.end() ? *it : none;
}

} // namespace

std::shared_ptr<MetaData> MetaData::Parse(const Engine::Json& json)
{
    try {
        const Engine::Json& result = Member(json, "result");
        const Engine::Json& version = Member(result, "version");
        // Only the text "1.0" is this version; the number 1.0 is not.
        if (!version.is_string() || version.get<std::string>() != SupportedVersion) {
            Engine::Debug::Log(std::string("plugin_version mismatch. Supported version : ") + SupportedVersion +
                               ", given : " + (version.is_string() ? version.get<std::string>() : version.dump()));
            MetadataFetchService::FlushCache();
            return nullptr;
        }
        auto data = std::make_shared<MetaData>();
        data->plugin_version = 1;
        data->Placements = ParseArray<Placement>(Member(result, "placements"));
        data->PlacementsPortrait = ParseArray<Placement>(Member(result, "placementsPortrait"));
        for (GameData& game : ParseArray<GameData>(Member(result, "gamesData"))) {
            data->GamesData.push_back(std::make_shared<GameData>(std::move(game)));
        }
        // Must run before the games are handed out, because caching and playback both use the
        // stored paths.
        data->SeparateMediaFiles();
        return data;
    } catch (const std::exception& failure) {
        Engine::Debug::LogError("Error in JSON parsing");
        Engine::Debug::LogException(failure);
        return nullptr;
    }
}

void MetaData::SeparateMediaFiles()
{
    std::map<std::string, std::string> owner; // path -> the address that has it
    const auto claim = [&owner](std::string& path, const std::string& url) {
        if (path == promosPath) {
            return;
        }
        // The first address keeps the plain name: with "a/clip.mp4" then "b/clip.mp4", the second
        // becomes the hash, "_" and "clip.mp4". Equal addresses go on sharing one file.
        const auto [it, fresh] = owner.emplace(path, url);
        if (!fresh && it->second != url) {
            path = promosPath + GameData::HashedName(url, path.substr(promosPath.size()));
            owner.emplace(path, url);
        }
    };
    for (const auto& game : GamesData) {
        claim(game->videoPath, game->videoUrl);
        claim(game->imagePath, game->imageUrl);
    }
}

} // namespace QVR::CrossPromotions
