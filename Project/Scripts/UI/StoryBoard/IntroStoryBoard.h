#pragma once

#include "Project/Scripts/UI/StoryBoard/StoryBoardSequencer.h"

// The intro comic before the very first level: its music, then page by page to the level load.
class IntroStoryBoard : public StoryBoardSequencer {
public:
    // Past the last page the first level loads.
    void NextBtn() override;
    void SkipBtn() override;

protected:
    void Start() override;

private:
    void LoadGame();
};
