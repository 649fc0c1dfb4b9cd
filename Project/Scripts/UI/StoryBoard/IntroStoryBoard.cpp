/*
 * Plays the intro music and pages through the comic; the last step and the skip button both end in
 * LoadGame, which BeginEnd lets through once.
 */
#include "Project/Scripts/UI/StoryBoard/IntroStoryBoard.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"

void IntroStoryBoard::Start()
{
    StoryBoardSequencer::Start();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusic(audio->storyBoardBgMusicSequence1.get(), 1.0f);
    }
}

void IntroStoryBoard::NextBtn()
{
    // HasEnded comes first, so a press after skipping turns no page.
    if (HasEnded() || PageStep()) {
        return;
    }
    LoadGame();
}

void IntroStoryBoard::SkipBtn() { LoadGame(); }

void IntroStoryBoard::LoadGame()
{
    if (!BeginEnd()) {
        return;
    }
    if (LevelManager* run = LevelManager::Instance()) {
        run->LoadGame();
    }
}
