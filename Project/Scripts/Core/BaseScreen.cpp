/*
 * Files each screen under its own class in a static property and supplies the default enter and
 * exit routines, which do nothing and finish at once.
 */
#include "Project/Scripts/Core/BaseScreen.h"

#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/SaveMe.h"
#include "Project/Scripts/UI/Settings.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

namespace {

// The runtime type decides: a failed cast leaves the slot untouched and returns false, so the next
// slot is tried.
template <typename T>
bool Register(BaseScreen* screen, Engine::Ref<T>& slot)
{
    if (T* typed = dynamic_cast<T*>(screen)) {
        slot.Reset(typed);
        return true;
    }
    return false;
}

} // namespace

// The chain stops at the first slot that fits, so a screen lands in one slot at most. A second
// screen of the same class replaces the first.
void BaseScreen::Initialize()
{
    Register(this, _mainMenu) || Register(this, _gameplay) || Register(this, _levelSelect) ||
        Register(this, _characterSelect) || Register(this, _levelComplete) || Register(this, _storySequence) ||
        Register(this, _levelFailed) || Register(this, _pauseMenu) || Register(this, _saveMe) ||
        Register(this, _dailyTask) || Register(this, _settings) || Register(this, _credits) ||
        Register(this, _endlessLevelOver) || Register(this, _endLessLevelSelector);
}

Engine::Routine BaseScreen::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    // Makes the body a coroutine, so callers get a routine to await even though there is no work.
    co_return;
}

Engine::Routine BaseScreen::ExitAsync(BaseScreen* next)
{
    (void)next;
    co_return;
}
