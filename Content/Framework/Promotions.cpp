#include "Content/Content.h"

#include "Platform/Engine/Application.h"

#include <string>

namespace Content {

namespace {

// The maker's other games that the default catalogue promotes, in priority order.
constexpr const char* PromotedGames[] = {"com.quorvel.skyhopper", "com.quorvel.cavecrawler"};

constexpr const char* CatalogueVersion = "3";

// Bottom-left on the main menu, above the buttons on the result screens; the pause menu has none.
constexpr const char* PortraitPlacements = R"([
    {"name": "MainMenu", "anchor": {"x": 0, "y": 0}, "size": {"x": 270, "y": 480}, "pivot": {"x": 0, "y": 0},
     "position": {"x": 40, "y": 260}},
    {"name": "LevelComplete", "anchor": [0.5, 0], "size": [270, 480], "pivot": [0.5, 0], "position": [0, 420]},
    {"name": "LevelFailed", "anchor": [0.5, 0], "size": [270, 480], "pivot": [0.5, 0], "position": [0, 420]}])";

constexpr const char* LandscapePlacements = R"([
    {"name": "MainMenu", "anchor": [1, 0], "size": [480, 270], "pivot": [1, 0], "position": [-40, 40]}])";

std::string GameEntry(const std::string& package, const std::string& mediaBase)
{
    return R"({"packageId": ")" + package + R"(", "downloadUrl": "https://play.google.com/store/apps/details?id=)" +
           package + R"(", "videoUrl": ")" + mediaBase + "/" + package + R"(.mp4", "imageUrl": ")" + mediaBase + "/" +
           package + R"(.gif"})";
}

} // namespace

std::vector<PromotionFile> PromotionHostFiles(const std::string& baseUrl)
{
    const std::string app = "/google/" + Engine::Application::identifier();
    const std::string mediaBase = baseUrl + "/media";
    std::string games;
    for (const char* package : PromotedGames) {
        games += (games.empty() ? "" : ", ") + GameEntry(package, mediaBase);
    }
    std::vector<PromotionFile> files = {
        {app + "/version.txt", CatalogueVersion},
        {app + "/metadata.json", R"({"result": {"version": "1.0", "placements": )" + std::string(LandscapePlacements) +
                                     R"(, "placementsPortrait": )" + PortraitPlacements + R"(, "gamesData": [)" +
                                     games + "]}}"},
    };
    for (const char* package : PromotedGames) {
        // A 15 s portrait clip and a 270 x 480 picture, in the forms the engine's player and decoder read.
        files.push_back({"/media/" + std::string(package) + ".mp4", "video 540x960 15\n"});
        files.push_back({"/media/" + std::string(package) + ".gif", std::string("GIF89a\x0E\x01\xE0\x01", 10)});
    }
    return files;
}

} // namespace Content
