#pragma once

#include "App/Finger.h"
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/GameMode.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <functional>

namespace Testing {

// The game booted from the content's "Home" as a device would, and runs played on the content's
// own tracks.
class ContentPlayFixture : public SaveDataFixture {
protected:
    // A returning player's save: both tutorials done.
    static void ReturningPlayer()
    {
        PlayerData::SetIsTutorialComplete(true);
        PlayerData::SetIsUiTutorialComplete(true);
        PlayerData::SetUiTotorialState(5);
    }

    // No outside host answers this machine, so the start-up check's "No Internet" dialog is waved
    // away with its Ok.
    void BootHome()
    {
        Content::RegisterAll();
        Engine::World::Boot("Home");
        const auto offline = [] {
            const Engine::GameObject* title = Engine::UI::Find("UI/DialogBox/PopUp/Title");
            return title != nullptr && Engine::UI::IsVisible(*title) &&
                   title->GetComponent<Engine::Text>()->text() == "No Internet";
        };
        for (int i = 0; i < 600 && !offline(); ++i) {
            Frame();
        }
        ASSERT_TRUE(Engine::UI::Press("UI/DialogBox/PopUp/Default"));
        Frames(2);
    }

    // Frames until `done` holds, at most `seconds` of game time; `each` runs after every frame.
    void PlayUntil(const std::function<bool()>& done, double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) {
            Frame();
            if (each) {
                each();
            }
        }
    }

    // Loads story level or endless world `index` and plays until its run has started.
    void StartRun(GameMode mode, int index)
    {
        LevelManager& run = *LevelManager::Instance();
        run.currentMode = mode;
        if (mode == GameMode::Endless) {
            PlayerData::SetCurrentEndLessLevel(index);
        } else {
            PlayerData::SetCurrentLevel(index);
        }
        run.LoadGame();
        PlayUntil([&run] { return run.IsLevelPlaying(); }, 15.0);
        ASSERT_TRUE(run.IsLevelPlaying());
    }

    // Plays the finger's gestures to their end, one frame a touch, as the player's session feeds it.
    void Lift()
    {
        while (finger.Busy()) {
            finger.Feed();
            Frame();
        }
    }

    std::function<void()> each;
    App::Finger finger;
};

} // namespace Testing
