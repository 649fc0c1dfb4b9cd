#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine {
class Button;
}

class MainMenu;
class Gameplay;
class LevelSelect;
class CharacterSelect;
class LevelComplete;
class StorySequence;
class LevelFailed;
class PauseMenu;
class SaveMe;
class DailyTask;
class Settings;
class Credits;
class EndlessLevelOver;
class EndLessLevelSelector;

// Base of the full screens. Exactly one screen is current at a time; ScreenManager::SetScreen runs
// the old screen's exit routine and the new one's enter routine to their ends. Every screen class
// has one static property here, named after the class, holding its one instance once Initialize
// has run on it; the registry is never cleared. Inside a screen class, name another screen's class
// with a leading :: (`::Gameplay`), since the property hides it.
class BaseScreen : public Engine::Component {
public:
    // Selected for focus navigation once the screen has been entered (scene data, may be empty).
    Engine::Ref<Engine::Button> defaultButton;

    static ::MainMenu* MainMenu() { return _mainMenu.get(); }
    static ::Gameplay* Gameplay() { return _gameplay.get(); }
    static ::LevelSelect* LevelSelect() { return _levelSelect.get(); }
    static ::CharacterSelect* CharacterSelect() { return _characterSelect.get(); }
    static ::LevelComplete* LevelComplete() { return _levelComplete.get(); }
    static ::StorySequence* StorySequence() { return _storySequence.get(); }
    static ::LevelFailed* LevelFailed() { return _levelFailed.get(); }
    static ::PauseMenu* PauseMenu() { return _pauseMenu.get(); }
    static ::SaveMe* SaveMe() { return _saveMe.get(); }
    static ::DailyTask* DailyTask() { return _dailyTask.get(); }
    static ::Settings* Settings() { return _settings.get(); }
    static ::Credits* Credits() { return _credits.get(); }
    static ::EndlessLevelOver* EndlessLevelOver() { return _endlessLevelOver.get(); }
    static ::EndLessLevelSelector* EndLessLevelSelector() { return _endLessLevelSelector.get(); }

    // Stores this screen in its class's property; an object of any other class is ignored.
    void Initialize();

    // Run to their end by the screen switch when the screen becomes current or stops being it;
    // `previous` and `next` may be null. A newer switch may abandon either where it stands.
    virtual Engine::Routine EnterAsync(BaseScreen* previous);
    virtual Engine::Routine ExitAsync(BaseScreen* next);
    // The back key while the screen is current.
    virtual void OnBack() {}

private:
    static inline Engine::Ref<::MainMenu> _mainMenu;
    static inline Engine::Ref<::Gameplay> _gameplay;
    static inline Engine::Ref<::LevelSelect> _levelSelect;
    static inline Engine::Ref<::CharacterSelect> _characterSelect;
    static inline Engine::Ref<::LevelComplete> _levelComplete;
    static inline Engine::Ref<::StorySequence> _storySequence;
    static inline Engine::Ref<::LevelFailed> _levelFailed;
    static inline Engine::Ref<::PauseMenu> _pauseMenu;
    static inline Engine::Ref<::SaveMe> _saveMe;
    static inline Engine::Ref<::DailyTask> _dailyTask;
    static inline Engine::Ref<::Settings> _settings;
    static inline Engine::Ref<::Credits> _credits;
    static inline Engine::Ref<::EndlessLevelOver> _endlessLevelOver;
    static inline Engine::Ref<::EndLessLevelSelector> _endLessLevelSelector;
};
