/*
 * Holds time still for the comic, then marks the last level completed.
 */
#include "Project/Scripts/UI/StoryBoard/ReleaseOriel.h"

#include "Project/Scripts/Core/PlayerData.h"

void ReleaseOriel::Start()
{
    StartHeldStill();
    PlayerData::SetLastLevelCompleted(true);
}
