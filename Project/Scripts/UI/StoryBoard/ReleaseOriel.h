#pragma once

#include "Project/Scripts/UI/StoryBoard/StoryBoardSequencer.h"

// The comic of Oriel's release, the last one: held still like the other release comics, and the
// last level counts as completed from its start on.
class ReleaseOriel : public StoryBoardSequencer {
public:
    void NextBtn() override { ReleaseNext(); }
    void SkipBtn() override { ReleaseEnd(); }

protected:
    void Start() override;
};
