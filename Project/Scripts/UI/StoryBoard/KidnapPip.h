#pragma once

#include "Project/Scripts/UI/StoryBoard/StoryBoardSequencer.h"

// The kidnapping of Pip after the first-level tutorial: either button goes home to the main menu.
class KidnapPip : public StoryBoardSequencer {
public:
    void NextBtn() override;
    void SkipBtn() override;

protected:
    void Start() override;

private:
    void LoadHome();
};
