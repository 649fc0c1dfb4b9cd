/*
 * Starts the kidnap comic with its own music at full volume, then goes home on the first press of
 * either button; BeginEnd drops later presses.
 */
#include "Project/Scripts/UI/StoryBoard/KidnapPip.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/MainMenu.h"

void KidnapPip::Start()
{
    StoryBoardSequencer::Start();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicVolume(1.0f);
        audio->PlayMusic(audio->storyBoardBgMusicSequence2.get(), 1.0f);
    }
}

void KidnapPip::NextBtn() { LoadHome(); }

void KidnapPip::SkipBtn() { LoadHome(); }

void KidnapPip::LoadHome()
{
    if (!BeginEnd()) {
        return;
    }
    LevelManager* run = LevelManager::Instance();
    if (run == nullptr) {
        return;
    }
    // The screen manager is looked up when the callback runs, not when the home load is requested.
    run->LoadHome([] {
        if (ScreenManager* screens = ScreenManager::Instance()) {
            screens->SetScreen(BaseScreen::MainMenu());
        }
    });
}
