#include "Project/Scripts/Core/ScreenManager.h"

#include "Project/Scripts/UI/LoadingScreen.h"

void ScreenManager::CleanUp() {}

::LoadingScreen* ScreenManager::LoadingScreen()
{
    if (!_loadingScreen) {
        _loadingScreen.Reset(GetComponentInChildren<::LoadingScreen>(true));
    }
    return _loadingScreen.get();
}
