/*
 * Plays one story comic, from choosing its template to switching to the screen that follows.
 * Entering the screen starts a single coroutine that loads the template, polls until the load
 * succeeds and puts a copy under this transform; the kidnap comic takes the same path after a
 * delay. The coroutine, the load handle and the copy are shared by all methods here, so code that
 * ends a comic stops the coroutine first and releases the other two afterwards.
 */
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"

namespace {

using Engine::AddressableAssets::Addressables;
using Engine::AddressableAssets::AsyncOperationStatus;

} // namespace

namespace {
constexpr auto StorySequenceStoryNames =
    Engine::NamesOf<StorySequence::Story>({{StorySequence::Story::Intro, "Intro"},
                                           {StorySequence::Story::PipKidNap, "PipKidNap"},
                                           {StorySequence::Story::PipRelease, "PipRelease"},
                                           {StorySequence::Story::KokoRelease, "KokoRelease"},
                                           {StorySequence::Story::GrubRelease, "GrubRelease"},
                                           {StorySequence::Story::ZepZapRelease, "ZepZapRelease"},
                                           {StorySequence::Story::OrielRelease, "OrielRelease"},
                                           {StorySequence::Story::FinalFight, "FinalFight"}});
} // namespace

std::string ToString(StorySequence::Story story) { return Engine::TextForm::Enum(StorySequenceStoryNames, story); }

// Ends one frame after the load was started, without waiting for the comic, so Comic() can still
// be null at that point.
Engine::Routine StorySequence::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    ShowComicSlides();
    co_await Engine::NextFrame{};
}

Engine::Routine StorySequence::ExitAsync(BaseScreen* next)
{
    (void)next;
    // The kidnap comic ends by going home, not through DestroyStorySequence: its copy goes here.
    StopCoroutine(_comicRoutine);
    // Must follow the stop: the load routine polls _comicLoad each frame, and this call resets
    // that handle.
    ReleaseComic();
    co_await Engine::NextFrame{};
}

void StorySequence::ShowComicSlides()
{
    const Engine::AddressableAssets::AssetReference* reference = nullptr;
    switch (story) {
    case Story::Intro: reference = &introStoryBoard; break;
    case Story::PipRelease: reference = &pipRelease; break;
    case Story::KokoRelease: reference = &kokoRelease; break;
    case Story::GrubRelease: reference = &grubRelease; break;
    case Story::ZepZapRelease: reference = &zepZapRelease; break;
    case Story::OrielRelease: reference = &orielRelease; break;
    case Story::FinalFight: reference = &finalFight; break;
    case Story::PipKidNap:
        PipKidnap();
        // Set here because this case returns before the shared lines at the end, which would
        // choose Gameplay.
        _screenToSet.Reset(BaseScreen::MainMenu());
        return;
    }
    if (reference == nullptr) {
        return;
    }
    StartLoad(*reference);
    _screenToSet.Reset(BaseScreen::Gameplay());
}

void StorySequence::PipKidnap()
{
    ShowTransition();
    StopCoroutine(_comicRoutine);
    // One handle covers both the delay and the start of the load, so a stop during the wait means
    // the comic is never requested.
    _comicRoutine = StartCoroutine(ComicDisplay());
}

Engine::Routine StorySequence::ComicDisplay()
{
    co_await Engine::WaitForSeconds(KidnapDelaySeconds);
    co_await LoadShowCaseAsset(kidNapPip.RuntimeKey());
}

void StorySequence::ShowTransition()
{
    if (::Transition* overlay = transition.get()) {
        overlay->gameObject().SetActive(true);
    }
}

void StorySequence::StartLoad(const Engine::AddressableAssets::AssetReference& reference)
{
    StopCoroutine(_comicRoutine);
    _comicRoutine = StartCoroutine(LoadShowCaseAsset(reference.RuntimeKey()));
}

// The key is taken by value: a coroutine outlives the call that started it, and a reference to the
// caller's temporary string would dangle after the first suspension.
Engine::Routine StorySequence::LoadShowCaseAsset(std::string key)
{
    // Frees the previous copy and handle before _comicLoad is overwritten; otherwise the old
    // handle could no longer be released.
    ReleaseComic();
    _comicLoad = Addressables::LoadAssetAsync<Engine::Prefab>(key);
    // A failed load never satisfies the loop's exit test, so without this flag the error would be
    // logged every frame until the routine is stopped.
    bool failureLogged = false;
    while (_comicLoad.Status() != AsyncOperationStatus::Succeeded) {
        if (_comicLoad.IsDone() && !failureLogged) {
            // Nothing retries: the screen stays empty, as it does for a load that never ends.
            Engine::Debug::LogError("Story comic failed to load: \"" + key + "\" (" +
                                    _comicLoad.OperationException().value_or("") + ")");
            failureLogged = true;
        }
        co_await Engine::NextFrame{};
    }
    Engine::GameObject* copy = Engine::Resources::Instantiate(_comicLoad.Result(), &transform());
    if (copy == nullptr) {
        co_return;
    }
    copy->transform().SetAsLastSibling();
    _comic.Reset(copy);
}

void StorySequence::ReleaseComic(bool orFirstChild)
{
    if (Engine::GameObject* copy = _comic.get()) {
        Engine::Object::Destroy(copy);
    } else if (orFirstChild && transform().childCount() > 0) {
        Engine::Object::Destroy(&transform().GetChild(0).gameObject());
    }
    _comic.Reset(nullptr);
    // Tested apart from the copy, since a load that is pending or has failed holds a handle
    // without any copy.
    if (_comicLoad.IsValid()) {
        Addressables::Release(_comicLoad);
    }
    _comicLoad = {};
}

void StorySequence::DestroyStorySequence()
{
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr || screens->CurrentScreen() != this) {
        return;
    }
    const int currentLevel = PlayerData::CurrentLevel();
    const LevelManager* run = LevelManager::Instance();
    // Levels count from 1 and the list from 0: level 5 reads levels[4]. The test for above 0 keeps
    // the index from going negative.
    if (currentLevel > 0 && run != nullptr && static_cast<std::size_t>(currentLevel) <= run->levels.size()) {
        const Level* finished = run->levels[static_cast<std::size_t>(currentLevel - 1)].get();
        // With 4 levels completed, finishing level 5 passes (5 == 4 + 1); replaying it with 7
        // completed does not (5 != 8), so the panel stays away.
        if (finished != nullptr && finished->unlockSequence && currentLevel == PlayerData::CompletedLevel() + 1) {
            screens->ShowPanel(BasePanel::CharacterRelease());
        }
    }
    StopCoroutine(_comicRoutine);
    ReleaseComic(true);
    screens->SetScreen(_screenToSet.get());
}
