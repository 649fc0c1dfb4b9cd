/*
 * Describes this layer's three named reset steps and the two layers it rests on; the object is
 * built on the first call and every later call returns the same one.
 */
#include "Project/ProjectState.h"

#include "Core/CoreState.h"
#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "RemoteContent/RemoteContentState.h"

const Engine::ProcessState::Layer& ProjectState()
{
    static const Engine::ProcessState::Layer layer{
        "Project",
        {
            {"LevelManager events", &LevelManager::ClearEvents},
            {"PlayerData", &PlayerData::ResetCache},
            {"AssetManager", &AssetManager::ResetStatics},
        },
        {&QVR::RemoteContent::RemoteContentState(), &QVR::Core::CoreState()},
    };
    return layer;
}
