/*
 * Runs each content area's registration in turn, handing the log mask override to the load hooks.
 */
#include "Content/Content.h"

#include "Content/Bosses/Bosses.h"
#include "Content/Pickups/Pickups.h"
#include "Content/TrackObjects/TrackObjects.h"

namespace Content {

void RegisterAll(std::optional<int> logMaskOverride)
{
    RegisterLoadHooks(logMaskOverride);
    RegisterFramework();
    RegisterSounds();
    RegisterSplashScene();
    RegisterHomeScene();
    RegisterCharacters();
    RegisterAbilities();
    RegisterPickups();
    RegisterTrackObjects();
    RegisterBosses();
    RegisterRunFlow();
    // The level assets registered above hold only these tracks' addresses.
    RegisterTracks();
}

} // namespace Content
