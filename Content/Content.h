#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QVR {
class CoreConfig;
}
namespace QVR::Ads {
class AdManager;
}
namespace QVR::RemoteContent {
class RemoteContent;
}

namespace Content {

// Registers everything the game is given as editor data: scenes, templates, data assets and the
// load-time hooks. Call once per world, before World::Boot ("Splash" as a device boots, or "Home"). `logMaskOverride`
// replaces the game's log context mask for the session.
void RegisterAll(std::optional<int> logMaskOverride = std::nullopt);

// The scene "Splash", the first of a boot, which loads "Home".
void RegisterSplashScene();

// The scene "Home".
void RegisterHomeScene();
// The home scene's first object: the game manager, with the debug tools and the connectivity check
// it switches on.
void AddGameManager();

// The framework host template "QVRManager" and its module assets.
void RegisterFramework();

// The remote-content module asset of the host (made on first use): its loadPath is the content
// store's address, which the player or a test gives.
QVR::RemoteContent::RemoteContent& RemoteContentModule();

// The core configuration module asset of the host (made on first use); the player points its
// backend address at its own loopback host.
QVR::CoreConfig& CoreConfigModule();

// The ads module asset of the host with its ad networks (made on first use).
QVR::Ads::AdManager& AdsModule();

// The runner's animation controller asset "RunnerAnimator" and the character templates using it.
void RegisterRunnerAnimator();
void RegisterToran();
void RegisterCharacters();

// The story and endless level assets with their scenes, and the run managers of the home scene.
void RegisterRunFlow();
// The story levels' scene names, in level order: they ship with the app.
std::vector<std::string> StoryLevelScenes();

// The named sound clips, and the persistent camera rig and sound player of the home scene.
void RegisterSounds();
void AddCameraAndAudioManagers();

// The track layouts of Content/Tracks (level tracks, revive and finish pieces, skies) as templates
// and catalogue entries, the run's effect templates, and the pools every level scene gets.
void RegisterTracks();

// What the promotion file host serves: the catalogue's version text and document, and the promoted
// games' clips and pictures, at paths below the host's base; the catalogue names its media by their
// addresses under `baseUrl`.
struct PromotionFile {
    std::string path;
    std::string body;
};
std::vector<PromotionFile> PromotionHostFiles(const std::string& baseUrl);

// The load-time hooks, in their fixed order: the game's log mask, environment detection, analytics.
void RegisterLoadHooks(std::optional<int> logMaskOverride = std::nullopt);

} // namespace Content
