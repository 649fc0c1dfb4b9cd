/*
 * Presents the level just before the saved current one. OnShow stops play and starts the runner's
 * victory, then looks up the level, sets the text and builds a model that the panel keeps in
 * _showcase. OnHide and OnContinue both destroy that model; OnContinue first completes the level
 * and switches the screen.
 */
#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/LevelComplete.h"

#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

namespace {

// The level just finished: the win has already moved the saved level on.
const Level* FinishedLevel()
{
    const LevelManager* run = LevelManager::Instance();
    const int index = PlayerData::CurrentLevel() - 1;
    // A saved level of 5 gives index 4. A saved level of 0 gives -1 and so no level, as does an
    // index at or past the end of the list.
    if (run == nullptr || index < 0 || static_cast<std::size_t>(index) >= run->levels.size()) {
        return nullptr;
    }
    return run->levels[static_cast<std::size_t>(index)].get();
}

} // namespace

void CharacterRelease::OnShow()
{
    if (LevelManager* run = LevelManager::Instance()) {
        run->SetIsLevelPlaying(false);
    }
    if (Player* player = Player::Instance()) {
        player->Victory();
    }
    const Level* level = FinishedLevel();
    if (level == nullptr) {
        return;
    }
    if (Engine::Text* text = releaseText.get()) {
        text->SetText(level->characterName + " has been released");
    }
    // _showcase tracks one model only, so a model from an earlier show goes before the new one is
    // made.
    DestroyShowcase();
    if (!level->showcasePrefab.IsValid()) {
        return;
    }
    AssetManager* assets = AssetManager::Instance();
    Engine::GameObject* model = Engine::Resources::Instantiate(level->showcasePrefab);
    if (model == nullptr) {
        return;
    }
    if (assets != nullptr) {
        model->transform().SetParent(&assets->transform(), true);
    }
    if (const Engine::RectTransform* anchor = showcaseAnchor.get()) {
        model->transform().SetPosition(anchor->transform().position());
    }
    // Set after SetParent, so the scale counts relative to the final parent.
    model->transform().SetLocalScale({ShowcaseScale, ShowcaseScale, ShowcaseScale});
    _showcase.Reset(model);
}

void CharacterRelease::OnHide()
{
    DestroyShowcase();
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->HidePanel(this);
    }
}

void CharacterRelease::OnContinue()
{
    if (LevelManager* run = LevelManager::Instance()) {
        run->SetLevelComplete();
    }
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(BaseScreen::LevelComplete());
    }
    OnHide();
    DestroyShowcase();
}

void CharacterRelease::DestroyShowcase()
{
    if (Engine::GameObject* model = _showcase.get()) {
        Engine::Object::Destroy(model);
    }
    // The emptied reference lets a second call do nothing, as when OnContinue calls this again
    // after OnHide.
    _showcase.Reset(nullptr);
}
