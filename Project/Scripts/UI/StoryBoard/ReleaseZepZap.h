#pragma once

#include "Project/Scripts/UI/StoryBoard/StoryBoardSequencer.h"

// The comic of Zep and Zap's release, shown in the run with the game held still.
class ReleaseZepZap : public StoryBoardSequencer {
public:
    // Past the last page the game runs again and the story ends.
    void NextBtn() override { ReleaseNext(); }
    void SkipBtn() override { ReleaseEnd(); }

protected:
    void Start() override { StartHeldStill(); }
};
