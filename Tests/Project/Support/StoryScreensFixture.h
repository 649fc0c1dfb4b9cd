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

// The screens of ScreensFixture with the story and map pieces filled in as scene data has them: the
// map with `MapButtons` level buttons (placed out of order, so the map must sort them by height), the
// tutorial overlay's markers, the release panel, and the story screen pointing at small comic
// templates of the asset catalogue. A level manager with four story levels and a sound player stand
// beside them. The start-up runs online, so the main menu is current when a test begins.
class StoryScreensFixture : public ScreensFixture {
protected:
    static constexpr int MapButtons = 3;

    void SetUp() override
    {
        ScreensFixture::SetUp();
        Engine::Time::SetTimeScale(1.0f);
        Engine::SceneManager::RegisterScene("Home", [] {});
        for (const char* scene : {"Level1", "Level2", "Level3", "Level4"}) {
            Engine::SceneManager::RegisterScene(scene, [] {});
        }
        MakeRunManagers();
        FillStoryScreen();
        FillLevelSelect();
        FillUiTutorial();
        FillCharacterRelease();
        StartOnline();
        Settle();
        log.Clear();
    }

    void MakeRunManagers()
    {
        Engine::GameObject& go = Engine::GameObject::Create("LevelManager");
        go.SetActive(false);
        run = &go.AddComponent<LevelManager>();
        for (int i = 1; i <= 4; ++i) {
            Level& level = Engine::Resources::AddAsset<Level>("Level" + std::to_string(i));
            level.sceneName = "Level" + std::to_string(i);
            level.characterUnlocksAt = 5;
            level.characterObjective = "Defeat Vorgath to free Koko";
            level.bossSprite = std::make_shared<const Engine::Sprite>("Vorgath");
            levels.push_back(&level);
            run->levels.emplace_back(&level);
        }
        go.SetActive(true);

        Engine::GameObject& audioObject = Engine::GameObject::Create("AudioManager");
        audioObject.SetActive(false);
        audioObject.AddComponent<Engine::AudioSource>();
        audioObject.AddComponent<Engine::AudioSource>();
        audio = &audioObject.AddComponent<AudioManager>();
        audio->menuMusic.Reset(&Engine::AudioClip::Create("MenuMusic", 30.0f));
        audio->storyBoardBgMusicSequence1.Reset(&Engine::AudioClip::Create("Story1", 30.0f));
        audio->storyBoardBgMusicSequence2.Reset(&Engine::AudioClip::Create("Story2", 30.0f));
        audioObject.SetActive(true);

        Engine::GameObject& assetObject = Engine::GameObject::Create("AssetManager");
        assets = &assetObject.AddComponent<AssetManager>();
    }

    // A comic template under `key`: `pages` pages, then Next and Skip bound to its board.
    template <typename Board>
    void RegisterComic(const std::string& key, int pages)
    {
        Engine::Resources::RegisterTemplate(key, [key, pages]() -> Engine::GameObject& {
            Engine::GameObject& root = Engine::GameObject::Create(key);
            auto& board = root.AddComponent<Board>();
            for (int i = 1; i <= pages; ++i) {
                Engine::GameObject& page = Engine::GameObject::Create("Page" + std::to_string(i), &root.transform());
                page.SetActive(false);
                board.frames.emplace_back(&page);
            }
            Engine::Ref<Board> ref(board);
            auto& next = Engine::GameObject::Create("Next", &root.transform()).AddComponent<Engine::Button>();
            next.onClick.Subscribe([ref] {
                if (ref) {
                    ref->NextBtn();
                }
            });
            auto& skip = Engine::GameObject::Create("Skip", &root.transform()).AddComponent<Engine::Button>();
            skip.onClick.Subscribe([ref] {
                if (ref) {
                    ref->SkipBtn();
                }
            });
            board.next.Reset(&next.gameObject());
            board.skip.Reset(&skip.gameObject());
            return root;
        });
        Engine::AddressableAssets::AssetCatalog::RegisterTemplate(key, key);
    }

    void FillStoryScreen()
    {
        using Engine::AddressableAssets::AssetReference;
        storySequence->transition.Reset(transition);
        storySequence->introStoryBoard = AssetReference("Intro");
        storySequence->kidNapPip = AssetReference("Kidnap");
        storySequence->pipRelease = AssetReference("PipRelease");
        storySequence->kokoRelease = AssetReference("KokoRelease");
        storySequence->grubRelease = AssetReference("GrubRelease");
        storySequence->zepZapRelease = AssetReference("ZepZapRelease");
        storySequence->orielRelease = AssetReference("OrielRelease");
        storySequence->finalFight = AssetReference("FinalFight");
    }

    LevelButton* MakeLevelButton(const std::string& buttonName, Engine::Transform& parent)
    {
        Engine::GameObject& go = Engine::GameObject::Create(buttonName, &parent);
        auto& level = go.AddComponent<LevelButton>();
        level.button.Reset(&go.AddComponent<Engine::Button>());
        auto& animator = go.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(ButtonController());
        level.animator.Reset(&animator);
        level.lvlText.Reset(Label("Text", go.transform()));
        return &level;
    }

    Engine::RuntimeAnimatorController* ButtonController()
    {
        if (buttonController == nullptr) {
            buttonController = &Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("StoryLevelButton");
            using Type = Engine::AnimatorControllerParameterType;
            buttonController->AddParameter("unlock", Type::Trigger);
            buttonController->AddParameter("complete", Type::Trigger);
            Engine::AnimatorControllerLayer& layer = buttonController->AddLayer("Base Layer");
            layer.defaultState = "Locked";
            layer.AddState("Locked", 1.0f, true);
            layer.AddState("Unlocked", 1.0f, true);
            layer.AddState("Completed", 1.0f, true);
            layer.AddAnyStateTransition("Unlocked").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "unlock");
            layer.AddAnyStateTransition("Completed").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "complete");
        }
        return buttonController;
    }

    void FillLevelSelect()
    {
        Engine::Transform& t = levelSelect->transform();
        Engine::GameObject& levelsObject = Engine::GameObject::Create("Levels", &t);
        scroll = &levelsObject.AddComponent<Engine::ScrollRect>();
        // Made top first: the map orders its buttons by height, not by creation.
        for (int n = MapButtons; n >= 1; --n) {
            LevelButton* button = MakeLevelButton("Level" + std::to_string(n), levelsObject.transform());
            button->transform().SetLocalPosition({0.0f, n * 300.0f, 0.0f});
            mapButtons.insert(mapButtons.begin(), button);
        }
        levelSelect->verticalScroll.Reset(scroll);
        levelSelect->level1ref.Reset(&mapButtons[0]->gameObject());
        progressBar = &Engine::GameObject::Create("Bar", &t).AddComponent<Engine::Image>();
        levelSelect->levelProgress.Reset(progressBar);
        levelSelect->progressText.Reset(progressText = Label("ProgressText", t));
        Engine::GameObject& taskPanel = Engine::GameObject::Create("TaskPanel", &t);
        levelSelect->progressTaskText.Reset(taskText = Label("ProgressTaskText", taskPanel.transform()));
        bossImage = &Engine::GameObject::Create("Boss", &t).AddComponent<Engine::Image>();
        levelSelect->bossImage.Reset(bossImage);
    }

    void FillUiTutorial()
    {
        Engine::Transform& t = uiTutorial->transform();
        auto child = [&](const std::string& childName) { return &Engine::GameObject::Create(childName, &t); };
        uiTutorial->instruction.Reset(instruction = child("Instruction"));
        uiTutorial->dialogText.Reset(dialogText = Label("DialogText", instruction->transform()));
        runLocation = &child("RunLocation")->AddComponent<Engine::Button>();
        uiTutorial->runLocation.Reset(&runLocation->gameObject());
        mapLocation = &child("MapLocation")->AddComponent<Engine::Button>();
        Engine::Ref<UiTutorial> tutorial(*uiTutorial);
        runLocation->onClick.Subscribe([tutorial] {
            if (tutorial) {
                tutorial->RunGame();
            }
        });
        mapLocation->onClick.Subscribe([tutorial] {
            if (tutorial) {
                tutorial->TutorialMapBtn();
            }
        });
        uiTutorial->mapLocation.Reset(&mapLocation->gameObject());
        level1Holder = child("Level1Holder");
        level1Marker = MakeLevelButton("Level1Location", level1Holder->transform());
        uiTutorial->level1Location.Reset(level1Marker);
        uiTutorial->progress.Reset(progressHighlight = child("Progress"));
        powerUp = &Engine::RectTransform::Of(*child("PowerUp"));
        uiTutorial->powerUp.Reset(powerUp);
        uiTutorial->doubleTapInstruction.Reset(doubleTap = child("DoubleTapInstruction"));
        uiTutorial->weapon.Reset(weapon = child("Weapon"));
        uiTutorial->panel.Reset(backing = child("Panel"));

        auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("Overlay");
        Engine::AnimatorControllerLayer& layer = controller.AddLayer("Base Layer");
        layer.defaultState = "Idle";
        for (const char* state : {"Idle", "RunBtnPanelBased", "MapBtnPanelBased", "Level1BtnPanelBased", "BossKill"}) {
            layer.AddState(state, 1.0f, true);
        }
        overlayAnimator = &uiTutorial->gameObject().AddComponent<Engine::Animator>();
        overlayAnimator->SetRuntimeAnimatorController(&controller);
        uiTutorial->animator.Reset(overlayAnimator);
    }

    void FillCharacterRelease()
    {
        Engine::Transform& t = characterRelease->transform();
        characterRelease->releaseText.Reset(releaseText = Label("ReleaseText", t));
        anchor = &Engine::RectTransform::Of(Engine::GameObject::Create("ShowcaseAnchor", &t));
        anchor->transform().SetPosition({2.0f, 3.0f, 4.0f});
        characterRelease->showcaseAnchor.Reset(anchor);
    }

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
    bool Visible(const Engine::GameObject* go) const { return go != nullptr && go->activeInHierarchy(); }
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
    Engine::RuntimeAnimatorController* buttonController = nullptr;

    Engine::ScrollRect* scroll = nullptr;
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
};

} // namespace Testing
