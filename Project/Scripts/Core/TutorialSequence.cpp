/*
 * Triggers on the track start steps by id, and the flag _isPlaying ties the parts together:
 * PlayTutorial raises it, Update eases the time scale down while it is up, and ValidateInput
 * lowers it when the matching gesture comes. Awake fills per-step lists that share one index and
 * OnEnable binds each trigger to its index, so Awake has to run first. The closing trigger is
 * bound separately and leads through PlayCinematic to the coroutine FocusOnZhurik, which saves
 * progress, fades the music and hands over to the story screen.
 */
#include "Project/Scripts/Core/TutorialSequence.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/TriggerCollider.h"
#include "Project/Scripts/Core/TriggerSequence.h"
#include "Project/Scripts/Core/Utility.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

namespace {

constexpr float StepTimeScale = 0.2f;
constexpr float StopTolerance = 0.05f;
constexpr int SweetorbHintState = 3; // UiTutorialState::Sweetorb
constexpr int MapHintState = 1;      // UiTutorialState::Map
constexpr float ZhurikMusicVolume = 0.1f;
constexpr float MusicFadeSeconds = 1.0f;

void SetZhurikCam(const Engine::Ref<Engine::Cameras::VirtualCamera>& camera, bool on)
{
    if (Engine::Cameras::VirtualCamera* live = camera.get()) {
        live->gameObject().SetActive(on);
    }
}

} // namespace

// With the tutorial already done, the object is given up before the lists are filled, so an
// OnEnable that still runs finds no triggers to bind.
void TutorialSequence::Awake()
{
    if (PlayerData::IsTutorialComplete()) {
        Engine::Object::Destroy(&gameObject());
        return;
    }
    for (Engine::GameObject* step : StepObjects()) {
        // A missing step object still gets a null entry in both lists; skipping it would shift
        // every later step onto the wrong id.
        _sequences.emplace_back(step != nullptr ? step->GetComponentInChildren<Engine::Feedbacks::FeedbackPlayer>(true)
                                                : nullptr);
        _triggers.emplace_back(step != nullptr ? step->GetComponentInChildren<TriggerCollider>(true) : nullptr);
    }
    using Action = Enums::InputAction;
    // Indexed by step id, in the order of StepObjects: entry 4 is the tackle's down swipe, entry 6
    // the power-up's double tap. A change of order has to be made in both places.
    _inputActions = {Action::UpSwipe,   Action::DownSwipe, Action::LeftSwipe, Action::RightSwipe,
                     Action::DownSwipe, Action::LeftSwipe, Action::DoubleTap};
    if (TriggerSequence* closing = cinematicSequence.get()) {
        _cinematicSubscription = closing->actions.Listen([this] { PlayCinematic(); });
    }
}

void TutorialSequence::OnEnable()
{
    for (int id = 0; id < static_cast<int>(_triggers.size()); ++id) {
        if (TriggerCollider* trigger = _triggers[static_cast<std::size_t>(id)].get()) {
            _stepSubscriptions.push_back(trigger->actions.Listen([this, id] { PlayTutorial(id); }));
            _stepSubscriptions.push_back(trigger->onExit.Listen([this] { OnStepLeft(); }));
        }
    }
}

// Dropping these keeps a later enable from binding the triggers twice. The closing trigger's
// subscription is made in Awake and stays.
void TutorialSequence::OnDisable() { _stepSubscriptions.clear(); }

bool TutorialSequence::ValidateInput(Enums::InputAction input)
{
    if (_completedTutorials >= StepCount) {
        return true;
    }
    // Between steps _isPlaying is false, so a gesture made there is refused too until seven passes
    // have been counted. The index stays within 0 to 6 because PlayTutorial rejects other ids.
    if (!_isPlaying || input != _inputActions[static_cast<std::size_t>(_currentTutorial)]) {
        return false;
    }
    // Has to be cleared along with restoring the scale: while it is set, Update would slow the
    // game down again on the next frame.
    _isPlaying = false;
    Engine::Time::SetTimeScale(1.0f);
    const auto step = static_cast<std::size_t>(_currentTutorial);
    if (Engine::Feedbacks::FeedbackPlayer* sequence = _sequences[step].get()) {
        sequence->gameObject().SetActive(false);
    }
    if (TriggerCollider* trigger = _triggers[step].get()) {
        trigger->gameObject().SetActive(false);
    }
    if (_currentTutorial == PowerUpStep) {
        if (ScreenManager* screens = ScreenManager::Instance()) {
            screens->HidePanel(BasePanel::UiTutorial());
        }
    }
    ++_completedTutorials;
    return true;
}

void TutorialSequence::PlayTutorial(int id)
{
    if (id < 0 || id >= StepCount) {
        Engine::Debug::LogError("Tutorial step out of range: " + Engine::TextForm::Int(id));
        return;
    }
    if (_isPlaying) {
        Engine::Debug::LogError("Tutorial Overlapping. This is not allowed");
    }
    _isPlaying = true;
    _currentTutorial = id;
    Engine::Time::SetTimeScale(StepTimeScale);
    if (Engine::Feedbacks::FeedbackPlayer* sequence = _sequences[static_cast<std::size_t>(id)].get()) {
        sequence->PlayFeedbacks();
    }
    if (id == PowerUpStep) {
        // The hint is chosen before the panel is shown; ValidateInput hides the panel again when
        // this step is passed.
        PlayerData::SetUiTotorialState(SweetorbHintState);
        if (ScreenManager* screens = ScreenManager::Instance()) {
            screens->ShowPanel(BasePanel::UiTutorial());
        }
    }
}

void TutorialSequence::Update()
{
    if (!_isPlaying) {
        return;
    }
    const float scale = Engine::Time::timeScale();
    // Each frame removes only a share of the current scale, which would creep towards zero without
    // a clear end, so 0.05 or less is cut to exactly 0.
    if (Utility::IsApproximate(scale, 0.0f, StopTolerance)) {
        Engine::Time::SetTimeScale(0.0f);
        return;
    }
    // A delta of 0.01 gives a fraction of 0.02, taking a scale of 0.2 to 0.196. The cap at 1 keeps
    // a delta above 0.5 from making the scale negative.
    const float fraction = std::min(1.0f, 2.0f * Engine::Time::deltaTime());
    Engine::Time::SetTimeScale(scale - scale * fraction);
}

// Leaving after the right gesture does nothing, since ValidateInput has already cleared
// _isPlaying.
void TutorialSequence::OnStepLeft()
{
    // Run past a step without its gesture: the game stands still until it comes.
    if (_isPlaying) {
        Engine::Time::SetTimeScale(0.0f);
    }
}

void TutorialSequence::PlayCinematic()
{
    if (Player* player = Player::Instance()) {
        player->DisableAbility();
    }
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->OnPowerUpActivated(PowerUps::EpicCharge, 0.0f);
    }
    if (Player* player = Player::Instance()) {
        player->TriggerSequence(Enums::AnimationSequence::Tutorial);
    }
    if (TriggerSequence* closing = cinematicSequence.get()) {
        closing->PlaySequence();
    }
    // Its first step moves the saved level on before the completion's analytics name it.
    StartCoroutine(FocusOnZhurik());
    if (LevelManager* level = LevelManager::Instance()) {
        level->SetLevelComplete();
    }
}

Engine::Routine TutorialSequence::FocusOnZhurik()
{
    const LevelManager* level = LevelManager::Instance();
    const int storyLevels = level != nullptr ? static_cast<int>(level->levels.size()) : 0;
    // With no levels the clamp below would yield -1, so the saved progress is left alone.
    if (storyLevels > 0) {
        // Unlocked first: a save cut off between the two never holds a current level it has not
        // unlocked.
        const int next = std::min(storyLevels - 1, PlayerData::CurrentLevel() + 1);
        // With 10 levels, current level 0 gives next 1, and level 9 stays at 9. The maximum keeps
        // a replay from taking levels back: with 5 unlocked, a next of 1 leaves 5.
        PlayerData::SetUnlockedLevel(std::max(PlayerData::UnlockedLevel(), next));
        PlayerData::SetCurrentLevel(next);
    }
    co_await Engine::WaitForSeconds(0.5);

    SetZhurikCam(zhurikCam, true);
    AudioManager* audio = AudioManager::Instance();
    const float startVolume = audio != nullptr ? audio->GetMusicVolume() : 0.0f;
    // Interpolates from the volume read once above, so the steps do not compound. Starting at 0.1
    // moves the first frame a tenth of the way: from 0.6 towards 0.1 it sets 0.55. The loop can
    // end short of the target, which is why the final volume is set again after it.
    for (float elapsed = 0.1f; elapsed < MusicFadeSeconds; elapsed += Engine::Time::deltaTime()) {
        // Fetched anew each frame, because the manager may have gone while the coroutine was
        // suspended.
        if (AudioManager* music = AudioManager::Instance()) {
            music->SetMusicVolume(startVolume +
                                  std::min(1.0f, elapsed / MusicFadeSeconds) * (ZhurikMusicVolume - startVolume));
        }
        co_await Engine::NextFrame{};
    }

    // Awake tests this flag, so a cinematic cut off before this point leaves the tutorial to be
    // played again, although the level progress above is already stored.
    PlayerData::SetIsTutorialComplete(true);
    if (AudioManager* music = AudioManager::Instance()) {
        music->SetMusicVolume(ZhurikMusicVolume);
        music->PlaySound(music->zhurikLaugh.get());
    }
    co_await Engine::WaitForSeconds(2.5);

    SetZhurikCam(zhurikCam, false);
    co_await Engine::WaitForSeconds(2.0);

    if (::StorySequence* story = BaseScreen::StorySequence()) {
        story->story = ::StorySequence::Story::PipKidNap;
    }
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::StorySequence());
    }
    PlayerData::SetUiTotorialState(MapHintState);
}

std::array<Engine::GameObject*, TutorialSequence::StepCount> TutorialSequence::StepObjects() const
{
    return {jumpSequence.get(),
            slideSequence.get(),
            switchLeftSequence.get(),
            switchRightSequence.get(),
            tackleSequence.get(),
            punchSequence.get(),
            powerUp.get()};
}
