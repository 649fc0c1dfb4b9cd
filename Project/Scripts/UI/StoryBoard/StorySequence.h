#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/Addressables/AsyncOperationHandle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <string>

class Transition;

// The story comic screen (Game group, no bars). The caller sets `story` and switches here; the
// screen loads that comic's template from the asset system and places a copy of it on top, as its
// only child. The comic's own story board pages through it and ends the story; the release boards
// end it through DestroyStorySequence, which then switches to the screen that follows the comic.
class StorySequence : public BaseScreen {
public:
    enum class Story : std::int32_t {
        Intro = 0,
        PipKidNap = 1,
        PipRelease = 2,
        KokoRelease = 3,
        GrubRelease = 4,
        ZepZapRelease = 5,
        OrielRelease = 6,
        FinalFight = 7,
    };

    // Set by the caller before switching here.
    Story story = Story::Intro;
    // The overlay shown while the kidnap comic waits (scene data).
    Engine::Ref<::Transition> transition;
    // The comic templates (scene data).
    Engine::AddressableAssets::AssetReference kidNapPip;
    Engine::AddressableAssets::AssetReference introStoryBoard;
    Engine::AddressableAssets::AssetReference pipRelease;
    Engine::AddressableAssets::AssetReference kokoRelease;
    Engine::AddressableAssets::AssetReference grubRelease;
    Engine::AddressableAssets::AssetReference zepZapRelease;
    Engine::AddressableAssets::AssetReference orielRelease;
    Engine::AddressableAssets::AssetReference finalFight;

    static constexpr float KidnapDelaySeconds = 3.0f;

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    // The comic copy left on screen goes with the screen.
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    // Starts the comic chosen by `story` and remembers the screen that follows it; a value outside
    // the enumeration shows nothing and keeps the previous follow-up screen.
    void ShowComicSlides();
    // The transition overlay at once, the kidnap comic's pages after 3 s.
    void PipKidnap();
    void ShowTransition();
    // Loads the template of `key`, checking once per frame until it has succeeded (no time-out),
    // then places a copy under this screen, drawn on top.
    Engine::Routine LoadShowCaseAsset(std::string key);

    // Nothing unless this screen is current: a level load's clean-up outside a story leaves it be.
    // Otherwise the release panel shows after the first completion of a level that frees a
    // character, the comic copy goes with its asset, and the follow-up screen becomes current.
    void DestroyStorySequence();

    // The comic copy on screen, or null (while loading, or when none).
    Engine::GameObject* Comic() const { return _comic.get(); }
    BaseScreen* ScreenToSet() const { return _screenToSet.get(); }

private:
    Engine::Routine ComicDisplay();
    void StartLoad(const Engine::AddressableAssets::AssetReference& reference);
    // Destroys the copy and releases its template, so a copy is always the screen's only child.
    // With `orFirstChild`, a comic the scene placed there itself goes too.
    void ReleaseComic(bool orFirstChild = false);

    Engine::Ref<BaseScreen> _screenToSet;
    Engine::Ref<Engine::GameObject> _comic;
    Engine::AddressableAssets::AsyncOperationHandle<Engine::Prefab> _comicLoad;
    Engine::RoutineHandle _comicRoutine;
};

std::string ToString(StorySequence::Story story);
