#pragma once

#include "Project/Support/ScreensFixture.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Level Selection/HighLightFocus.h"
#include "Project/Scripts/UI/Level Selection/LevelButton.h"
#include "Project/Scripts/UI/StoryBoard/StoryBoardSequencer.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/UI.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// The screens of ScreensFixture with the content's map, story screen, comics, tutorial overlay,
// transition and release panels (Content/Scenes/StoryScreens.cpp). The map has a button for each of
// the three story levels after the tutorial level, placed top first, so the map must sort them by
// height. A level manager with four story levels and a sound player stand beside them. The start-up
// runs online, so the main menu is current when a test begins.
class StoryScreensFixture : public ScreensFixture {
protected:
    // One fewer than the four story levels, so the last level has no button on the map.
    static constexpr int MapButtons = 3;

    void SetUp() override;
    void AddStoryAndMapScreens() override;
    void AddStoryAndMapPanels() override;

    // Runs no frame at all if no switch is in progress, so a switch that begins later is not
    // waited for. Reaching maxFrames ends the loop without a failure; a test that depends on the
    // switch being finished has to check the screen itself.
    void Settle(int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && manager->IsSwitching(); ++i) {
            Frame();
        }
    }
    void ShowAndSettle(BaseScreen* screen)
    {
        manager->SetScreen(screen);
        Settle();
    }
    BaseScreen* Current() const { return manager->CurrentScreen(); }
    // Counts null as not visible and requires all parents to be active. It looks at activation
    // only, not at size, colour or transparency.
    bool Visible(const Engine::GameObject* go) const { return go != nullptr && go->activeInHierarchy(); }
    // Tries the state names of both controllers on layer 0. No name occurs in both, so the answer
    // is unambiguous. A state missing from this list yields "?", so a state added to either
    // controller has to be added here as well.
    std::string StateOf(const Engine::Animator* animator) const
    {
        for (const char* state : {"Locked", "Unlocked", "Completed", "Idle", "RunBtnPanelBased", "MapBtnPanelBased",
                                  "Level1BtnPanelBased", "BossKill"}) {
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
                return state;
            }
        }
        return "?";
    }

    LevelManager* run = nullptr;
    AudioManager* audio = nullptr;
    AssetManager* assets = nullptr;
    std::vector<Level*> levels;

    Engine::ScrollRect* scroll = nullptr;
    // Ordered by level number, lowest button first, whatever the order of creation.
    std::vector<LevelButton*> mapButtons;
    Engine::Image* progressBar = nullptr;
    Engine::Text* progressText = nullptr;
    Engine::Text* taskText = nullptr;
    Engine::Image* bossImage = nullptr;

    Engine::GameObject* instruction = nullptr;
    Engine::Text* dialogText = nullptr;
    Engine::Button* runLocation = nullptr;
    Engine::Button* mapLocation = nullptr;
    Engine::GameObject* level1Holder = nullptr;
    LevelButton* level1Marker = nullptr;
    Engine::GameObject* progressHighlight = nullptr;
    Engine::RectTransform* powerUp = nullptr;
    Engine::GameObject* doubleTap = nullptr;
    Engine::GameObject* weapon = nullptr;
    Engine::GameObject* backing = nullptr;
    Engine::Animator* overlayAnimator = nullptr;

    Engine::Text* releaseText = nullptr;
    Engine::RectTransform* anchor = nullptr;

    Engine::LogCapture log;

private:
    void MakeLevels();
    void MakeRunManagers();
};

} // namespace Testing
