#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Object.h"

class LoadingScreen;

// The screen switcher on the UI canvas, persistent like every manager. So far it holds the loading
// overlay for the run flow and the clean-up a run start asks of the menus; screens, panels, the
// dialog and back handling come with the screens themselves.
class ScreenManager : public Manager<ScreenManager> {
public:
    // Before a level loads: the menus let go of what they built for the home screen. None of the
    // menus that hold such objects (story sequence, character screen, showcase models) exists yet,
    // so there is nothing to release.
    void CleanUp();

    // The loading overlay under this manager, found on first use (it is inactive while hidden) and
    // cached; null when the canvas has none.
    ::LoadingScreen* LoadingScreen();

private:
    Engine::Ref<::LoadingScreen> _loadingScreen;
};
