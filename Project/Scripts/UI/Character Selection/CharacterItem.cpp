/*
 * Gives one selectable entry its lock state, click action, frame, tick and 3D showcase model.
 * ShowShowcase either places a model it already holds or starts LoadShowcase, which waits for the
 * asset manager and then hands over to PlaceShowcase. HideShowcase stops that wait and keeps a
 * loaded model for reuse, while CleanUp destroys it. Button and frame are looked up on demand
 * through TakeParts, so wiring works before Awake has run.
 */
#include "Project/Scripts/UI/Character Selection/CharacterItem.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"

#include <utility>

void CharacterItem::Awake() { TakeParts(); }

// Also before it wakes: avatars are built and wired while the screen is still inactive.
void CharacterItem::TakeParts()
{
    // Each part is looked up only while its reference is empty, so repeated calls are cheap and a
    // part missing earlier is tried again.
    if (!_frame) {
        _frame.Reset(GetComponent<Engine::Image>());
    }
    if (!_button) {
        _button.Reset(GetComponent<Engine::Button>());
    }
}

void CharacterItem::Update() { SetLockIcon(); }

// The unlock level itself counts: with unlockAtLevel 5 the entry is locked at completed level 4
// and open at 5.
bool CharacterItem::IsAvailable() const { return PlayerData::CompletedLevel() >= unlockAtLevel; }

int CharacterItem::AbilityLevel() const { return PlayerData::CharacterData().GetData(itemName).abilityLevel; }

// The caller saves: UpgradeAbility raises every avatar first and then saves the character data
// once.
void CharacterItem::SetAbilityLevel(int level) { PlayerData::CharacterData().GetData(itemName).abilityLevel = level; }

void CharacterItem::SetLockIcon()
{
    if (Engine::GameObject* icon = lockIcon.get()) {
        icon->SetActive(!IsAvailable());
    }
}

void CharacterItem::ShowShowcase(Engine::Vector3 position, Engine::Ref<Engine::GameObject> loading)
{
    // A model kept from an earlier show needs no load, so it appears within this call.
    if (_showcase) {
        PlaceShowcase(position, loading);
        return;
    }
    if (Engine::GameObject* spinner = loading.get()) {
        spinner->SetActive(true);
    }
    // Ends an earlier wait of this entry, so that one routine at most places the model, at the
    // latest position.
    StopCoroutine(_showcaseLoad);
    _showcaseLoad = StartCoroutine(LoadShowcase(position, std::move(loading)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's arguments would dangle after the first wait.
Engine::Routine CharacterItem::LoadShowcase(Engine::Vector3 position, Engine::Ref<Engine::GameObject> loading)
{
    AssetManager* assets = AssetManager::Instance();
    if (assets == nullptr) {
        co_return;
    }
    // The load runs on the persistent manager, so that leaving the screen mid-load does not strand
    // the model's entry half made; this entry only waits for it.
    const Engine::Ref<AssetManager> manager(assets);
    const Engine::RoutineHandle load = assets->StartCoroutine(assets->LoadShowcaseCharacters(itemName));
    // The manager is tested again every frame, since it can disappear while this routine is
    // suspended. The loop then ends and the model lookup below gives null.
    while (manager && manager->IsRoutineRunning(load)) {
        co_await Engine::NextFrame{};
    }
    Engine::GameObject* model = manager ? manager->GetShowcaseCharacter(itemName) : nullptr;
    if (model == nullptr) {
        co_return; // nothing to show: the loading indicator stays
    }
    _showcase.Reset(model);
    PlaceShowcase(position, loading);
}

// Needs a model in _showcase; both callers make sure of that before the call.
void CharacterItem::PlaceShowcase(Engine::Vector3 position, const Engine::Ref<Engine::GameObject>& loading)
{
    Engine::GameObject* model = _showcase.get();
    model->transform().SetPosition(position);
    model->SetActive(true);
    if (Engine::GameObject* spinner = loading.get()) {
        spinner->SetActive(false);
    }
    SetLockIcon();
}

void CharacterItem::HideShowcase()
{
    // A model still loading for an entry no longer shown would pop up over the one that is.
    StopCoroutine(_showcaseLoad);
    // The empty handle marks that no load is awaited. The load on the manager is not stopped here,
    // and the next ShowShowcase starts a new wait if no model was taken over.
    _showcaseLoad = {};
    if (Engine::GameObject* model = _showcase.get()) {
        model->SetActive(false);
    }
}

void CharacterItem::CleanUp()
{
    TakeParts();
    if (Engine::Button* button = _button.get()) {
        button->onClick.Clear();
    }
    StopCoroutine(_showcaseLoad);
    _showcaseLoad = {};
    if (Engine::GameObject* model = _showcase.get()) {
        Engine::Object::Destroy(model);
    }
    // ShowShowcase tests this reference, so clearing it makes the next show load the model again.
    _showcase.Reset();
}

void CharacterItem::AddListener(std::function<void()> action)
{
    TakeParts();
    Engine::Button* button = _button.get();
    if (button == nullptr) {
        return;
    }
    // Clearing first keeps repeated wiring from stacking up actions, which would run a selection
    // several times per click.
    button->onClick.Clear();
    button->onClick.Subscribe(std::move(action));
}

void CharacterItem::ChangeFrame(Engine::SpriteRef sprite)
{
    TakeParts();
    if (Engine::Image* frame = _frame.get()) {
        frame->SetSprite(std::move(sprite));
    }
}

void CharacterItem::ActivateSelectionTick()
{
    if (Engine::GameObject* tick = selectionTickIcon.get()) {
        tick->SetActive(true);
    }
}

void CharacterItem::DeactivateSelectionTick()
{
    if (Engine::GameObject* tick = selectionTickIcon.get()) {
        tick->SetActive(false);
    }
}
