/*
 * Shows the result of an endless run: the world's record and the current character's showcase
 * model sprinting at a marker. EnterAsync blocks the tap, loads and places the model, then allows
 * the tap after a delay. Update holds the model at the marker for as long as characterRunTransform
 * is set, and ExitAsync hides the model and clears that reference.
 */
#include "Project/Scripts/UI/EndlessLevelOver.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/MainMenu.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

#include <string>

namespace {

// Without a screen manager the request is dropped and the current screen stays.
void ShowScreen(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}

std::string PositionText(const Engine::Vector3& p)
{
    return "(" + Engine::TextForm::Float(p.x) + ", " + Engine::TextForm::Float(p.y) + ", " +
           Engine::TextForm::Float(p.z) + ")";
}

void PlaySprint(Engine::Animator& animator, const Engine::GameObject& model)
{
    animator.Play("Sprint");
    Engine::Debug::Log("this character is " + model.name() + "this character position " +
                       PositionText(model.transform().position()));
}

} // namespace

// Button and hint change together, so the hint shows only while a tap is accepted.
void EndlessLevelOver::SetTapEnabled(bool enabled)
{
    if (tapButton) {
        tapButton->SetInteractable(enabled);
    }
    if (tapText) {
        tapText->gameObject().SetActive(enabled);
    }
}

Engine::Routine EndlessLevelOver::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    // Comes before the first wait, so a tap cannot leave the screen while the model is still
    // loading.
    SetTapEnabled(false);
    AssignHighScore();
    const std::string character = PlayerData::CurrentCharacter();
    if (AssetManager* assets = AssetManager::Instance()) {
        co_await assets->LoadShowcaseCharacters(character);
    }
    // The manager is fetched again because the one found before the wait may be gone by the time
    // the load ends.
    AssetManager* assets = AssetManager::Instance();
    Engine::GameObject* model = assets != nullptr ? assets->GetShowcaseCharacter(character) : nullptr;
    // Dropped first, so with no model found Update does not go on moving one from an earlier
    // entry.
    characterRunTransform.Reset();
    if (model == nullptr) {
        // No showcase model for this character: the record and the tap still come.
        Engine::Debug::Log("this character is empty== null");
    } else {
        model->SetActive(true);
        Engine::Debug::Log("this character is " + model->name());
        characterRunTransform.Reset(&model->transform());
        if (characterRunLocationTransform) {
            model->transform().SetPosition(characterRunLocationTransform->position());
        }
        // The twins are two models under one object, each with its own animator.
        if (character.find("Zep_Zap") != std::string::npos) {
            // The test matches any key that contains the name, so a longer key with a prefix or
            // suffix also takes this branch.
            for (Engine::Animator* animator : model->GetComponentsInChildren<Engine::Animator>()) {
                PlaySprint(*animator, *model);
            }
        } else if (Engine::Animator* animator = model->GetComponent<Engine::Animator>()) {
            PlaySprint(*animator, *model);
        }
    }
    // The delay starts after loading, so a slow load adds to the time before the tap works.
    co_await Engine::WaitForSeconds(TapDelaySeconds);
    SetTapEnabled(true);
}

void EndlessLevelOver::Update()
{
    // Repeated every frame, so the model follows a moving marker and any drift from its animation
    // is cancelled.
    if (characterRunTransform && characterRunLocationTransform) {
        characterRunTransform->SetPosition(characterRunLocationTransform->position());
    }
}

void EndlessLevelOver::AssignHighScore()
{
    if (!highScore) {
        return;
    }
    // The active scene's name picks the record, so it must match one of these names exactly,
    // including case.
    const std::string& world = Engine::SceneManager::GetActiveScene().name();
    int record = 0;
    if (world == "Village") {
        record = PlayerData::VillageHighScore();
    } else if (world == "Forest") {
        record = PlayerData::ForestHighScore();
    } else if (world == "Mountain") {
        record = PlayerData::MountainHighScore();
    } else if (world == "Underground") {
        record = PlayerData::UndergroundHighScore();
    } else if (world == "Palace") {
        record = PlayerData::PalaceHighScore();
    } else {
        // In any other scene the label keeps the text it had, rather than showing 0.
        return;
    }
    highScore->SetText(Engine::TextForm::Int(record));
}

void EndlessLevelOver::ExitBtn() { ShowScreen(BaseScreen::LevelFailed()); }

void EndlessLevelOver::MainMenu() { ShowScreen(BaseScreen::MainMenu()); }

Engine::Routine EndlessLevelOver::ExitAsync(BaseScreen* next)
{
    (void)next;
    if (AssetManager* assets = AssetManager::Instance()) {
        // The model is looked up by the current character, not remembered from entry; if none is
        // found there is nothing to hide.
        if (Engine::GameObject* model = assets->GetShowcaseCharacter(PlayerData::CurrentCharacter())) {
            model->SetActive(false);
        }
    }
    characterRunTransform.Reset();
    co_await Engine::NextFrame{};
}
