/*
 * Runs the character screen: it turns clicks on characters and avatars into a saved choice, a
 * showcase model and the matching buttons, and sells ability upgrades. OnGroupActive wires the
 * entries and builds the avatars, which must exist before EnterAsync looks for the saved one. From
 * there control goes through ShowCharacters, SelectCharacter and ShowAvatars to SelectAvatar,
 * which has the last word on the save and the labels. SetAbilityBuyBtn derives the shared upgrade
 * price and lock icon that the purchase and the exclamation mark then read. CleanUp undoes the
 * wiring, so OnGroupActive has to run again afterwards.
 */
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/CharacterData.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/UI/Character Selection/CharacterItem.h"
#include "Project/Scripts/UI/Character Selection/CharacterOption.h"
#include "Project/Scripts/UI/Footer.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"

#include <algorithm>

using QVR::Core::Analytics::Analytics_Core;
using QVR::Core::Analytics::ParameterMap;

namespace {

constexpr float LockedAbilityIconScale = 0.65f;
// The ability lasts 5 s at level 1 and half a second longer per level.
constexpr float BaseSeconds = 4.5f;
constexpr float SecondsPerLevel = 0.5f;
// Reached at level 5: 5 * 0.5 + 4.5 = 7. From there on AbilityInfo announces no next level.
constexpr float LongestSeconds = 7.0f;

float AbilitySeconds(int abilityLevel) { return static_cast<float>(abilityLevel) * SecondsPerLevel + BaseSeconds; }

// Scene references may be empty or their objects gone; this helper and SetText then do nothing,
// which spares the callers a check.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (Engine::Text* live = label.get()) {
        live->SetText(text);
    }
}

// A missing object counts as inactive, so without a selected icon Buy does nothing.
bool IsActive(const Engine::Ref<Engine::GameObject>& object)
{
    const Engine::GameObject* live = object.get();
    return live != nullptr && live->activeSelf();
}

} // namespace

std::string CharacterSelect::DurationText(int abilityLevel)
{
    return "Duration : " + Engine::TextForm::Float(AbilitySeconds(abilityLevel));
}

void CharacterSelect::Awake()
{
    Engine::Debug::Log("CharacterSelect Awake");
    _characterOptions.clear();
    if (Engine::RectTransform* container = characterContainer.get()) {
        for (CharacterOption* option : container->gameObject().GetComponentsInChildren<CharacterOption>()) {
            _characterOptions.emplace_back(option);
        }
    }
    // The order of this list matters: UpdateAbilityLevel lights the pips by index, from the first
    // one on.
    _upgradeLevels.clear();
    if (Engine::GameObject* pips = upgradeContainer.get()) {
        for (Engine::Image* pip : pips->GetComponentsInChildren<Engine::Image>(true)) {
            _upgradeLevels.emplace_back(pip);
        }
    }
}

// May run repeatedly: AddListener replaces the old action, and InitializeAvatars does nothing
// while the avatars are built.
void CharacterSelect::OnGroupActive()
{
    Engine::Debug::Log("CharacterSelect OnGroupActive");
    const Engine::Ref<CharacterSelect> self(this);
    for (const Engine::Ref<CharacterOption>& ref : _characterOptions) {
        CharacterOption* option = ref.get();
        if (option == nullptr) {
            continue;
        }
        // The action holds copies of both references and tests them on each click, because the
        // button may still hold it after the screen or the entry is gone.
        option->AddListener([self, ref] {
            if (self && ref) {
                self->SelectCharacter(*ref);
            }
        });
        // Has to precede the loop over GetAvatars below, which would otherwise find no avatars to
        // wire on the first run.
        if (Engine::RectTransform* avatars = avatarContainer.get()) {
            option->InitializeAvatars(avatars->transform());
        }
        SetActive(option->lockIcon, !option->IsAvailable());
        for (CharacterItem* avatar : option->GetAvatars()) {
            const Engine::Ref<CharacterItem> avatarRef(avatar);
            avatar->AddListener([self, avatarRef] {
                if (self && avatarRef) {
                    self->SelectAvatar(*avatarRef);
                }
            });
        }
    }
}

// The character entries themselves stay in the list; they lose their listeners, avatars and
// models, and OnGroupActive can equip them again.
void CharacterSelect::CleanUp()
{
    Engine::Debug::Log("CharacterSelect OnGroupInActive");
    for (const Engine::Ref<CharacterOption>& option : _characterOptions) {
        if (option) {
            option->CleanUp();
        }
    }
}

Engine::Routine CharacterSelect::EnterAsync(BaseScreen* previous)
{
    (void)previous;
    _currentCharacter.Reset();
    _currentPanel = 0;
    // Fetched before ShowCharacters, because the selection made there already switches this
    // animator on or off through UnlockedLook and LockedLook.
    abilityAnimator.Reset(abilityIcon ? abilityIcon->GetComponent<Engine::Animator>() : nullptr);
    SetActive(abilityInfo, false);
    ShowCharacters();
    co_await Engine::NextFrame{};
}

Engine::Routine CharacterSelect::ExitAsync(BaseScreen* next)
{
    (void)next;
    // Also stops the entries' pending loads, so no model turns up after the screen is left.
    HideAllShowcase();
    co_await Engine::NextFrame{};
}

CharacterOption* CharacterSelect::CurrentCharacter() const { return _currentCharacter.get(); }

CharacterItem* CharacterSelect::CurrentAvatar() const
{
    const CharacterOption* option = _currentCharacter.get();
    return option != nullptr ? option->CurrentAvatar() : nullptr;
}

// Restores the saved choice. The panel number set here becomes 1 again as soon as a character is
// selected, since SelectCharacter goes on to ShowAvatars.
void CharacterSelect::ShowCharacters()
{
    _currentPanel = 0;
    if (Engine::ScrollRect* scroll = selectionPanel.get()) {
        scroll->SetContent(characterContainer.get());
    }
    const std::string saved = PlayerData::CurrentCharacter();
    CharacterOption* match = nullptr;
    for (const Engine::Ref<CharacterOption>& ref : _characterOptions) {
        CharacterOption* option = ref.get();
        if (option == nullptr) {
            continue;
        }
        // Characters are searched by their avatars and not by their own name, because the save may
        // name a costume.
        if (CharacterItem* avatar = option->FindAvatar(saved)) {
            // The saved avatar (a costume too) stays the character's current one.
            option->SetCurrentAvatar(avatar);
            match = option;
            break;
        }
    }
    // Reached when the saved name fits no avatar, or when no avatars are built. The match stays
    // null only if there is no live character at all, and then nothing is selected.
    if (match == nullptr) {
        match = FallbackOption();
        if (match != nullptr) {
            Engine::Debug::LogWarning("CharacterSelect: no character has the avatar \"" + saved + "\"; selecting " +
                                      match->itemName);
        }
    }
    if (match != nullptr) {
        SelectCharacter(*match);
    }
    if (Engine::RectTransform* container = characterContainer.get()) {
        container->gameObject().SetActive(true);
    }
}

CharacterOption* CharacterSelect::FallbackOption() const
{
    CharacterOption* first = nullptr;
    for (const Engine::Ref<CharacterOption>& ref : _characterOptions) {
        CharacterOption* option = ref.get();
        if (option == nullptr) {
            continue;
        }
        if (option->IsAvailable()) {
            return option;
        }
        // Remembers the first live character, the answer when every one of them is locked.
        first = first != nullptr ? first : option;
    }
    return first;
}

// Sets up the character's own view first and then lets ShowAvatars select its current avatar,
// which may replace the saved name and the button texts set here.
void CharacterSelect::SelectCharacter(CharacterOption& option)
{
    _currentCharacter.Reset(&option);
    if (Engine::Image* image = abilityIcon.get()) {
        image->SetSprite(option.abilityIcon);
    }
    SetDurationLabel(option.AbilityLevel());
    // Starts from the unlocked look on every selection, so nothing of a previously locked entry
    // remains; the locked branch below puts the lock back.
    UnlockedLook();
    // Must run before UpdateUpgradeExclamation, which reads the price and the lock icon set here.
    SetAbilityBuyBtn(option.IsAvailable());
    UpdateUpgradeExclamation();
    if (option.IsAvailable()) {
        // The character's name is also the name of one of its avatars, so with no avatar chosen
        // yet CurrentAvatar finds that one through the save. If a costume was chosen before and is
        // available, SelectAvatar then saves the costume's name instead.
        PlayerData::SetCurrentCharacter(option.itemName);
        SetText(buyText, "");
        SetText(buyBtnText, "Select");
        SetActive(selectedIcon, true);
    } else {
        SetActive(buyBtn, true);
        SetActive(option.lockIcon, true);
        SetActive(selectedIcon, false);
        LockedLook();
        SetText(buyText, option.unlockText);
        SetText(buyBtnText, "");
    }
    SetActive(coinIcon, false);
    SetActive(gemIcon, false);
    HideAllShowcase();
    ShowAvatars();
    UpdateAbilityLevel();
    UpdateFrames();
}

void CharacterSelect::SelectAvatar(CharacterItem& avatar)
{
    CharacterOption* option = _currentCharacter.get();
    // Compares the object and not just the name, so an avatar of another character is refused even
    // if it is named alike. Of two avatars with one name within a character, only the first
    // passes.
    if (option == nullptr || option->FindAvatar(avatar.itemName) != &avatar) {
        // An avatar of no shown character: nothing is selected through it.
        Engine::Debug::LogWarning("CharacterSelect: avatar " + avatar.itemName + " belongs to no current character");
        return;
    }
    UnlockedLook();
    if (avatar.IsAvailable()) {
        PlayerData::SetCurrentCharacter(avatar.itemName);
        SetText(buyText, "");
        SetText(buyBtnText, "Select");
        SetActive(selectedIcon, true);
        SetActive(exclamation, false);
    } else {
        SetActive(buyBtn, true);
        SetActive(selectedIcon, false);
        // A locked character takes precedence: its unlock text is shown, since the costume's own
        // condition matters only once the character is open.
        if (!option->IsAvailable()) {
            LockedLook();
            SetText(buyText, option->unlockText);
        } else {
            // The character is open but this costume is not: the button says so instead of "Select".
            SetText(buyText, avatar.unlockText);
        }
        SetText(buyBtnText, "");
    }
    SetActive(coinIcon, false);
    SetActive(gemIcon, false);
    // Runs for locked avatars as well, so the player can look at a model before unlocking it. The
    // choice is remembered in the option but saved only in the available branch above.
    option->SelectAvatar(avatar, ShowcasePosition(), loading);
    // The lock follows the avatar, while the price comes from the character's record.
    SetAbilityBuyBtn(avatar.IsAvailable());
    UpdateUpgradeExclamation();
    UpdateFrames();
}

// Needs a current character; without one every avatar and model stays hidden.
void CharacterSelect::ShowAvatars()
{
    _currentPanel = 1;
    // The avatars of all characters share one container, so the other characters' entries must be
    // hidden before this character's are shown.
    HideAllShowcase();
    CharacterOption* option = _currentCharacter.get();
    if (option == nullptr) {
        return;
    }
    option->ShowAvatarPanel();
    if (CharacterItem* avatar = option->CurrentAvatar()) {
        SelectAvatar(*avatar);
    }
    if (Engine::RectTransform* avatars = avatarContainer.get()) {
        avatars->gameObject().SetActive(true);
    }
}

void CharacterSelect::HideAllShowcase()
{
    for (const Engine::Ref<CharacterOption>& option : _characterOptions) {
        if (option) {
            option->HideShowcase();
            option->HideAvatarPanel();
        }
    }
}

// The selected icon doubles as the state: it is active only after an available entry was selected.
// No coins are spent here; the choice was already saved on selection.
void CharacterSelect::Buy()
{
    if (!IsActive(selectedIcon)) {
        return;
    }
    if (::Footer* footer = BasePanel::Footer()) {
        footer->Home();
    }
}

// Every check comes before the first change, so a refused upgrade leaves wallet and records
// untouched.
void CharacterSelect::UpgradeAbility()
{
    if (IsActive(abilityLockIcon)) {
        return;
    }
    CharacterOption* option = _currentCharacter.get();
    if (option == nullptr) {
        Engine::Debug::LogWarning("CharacterSelect: no character selected to upgrade");
        return;
    }
    if (!_upgradeCost.has_value()) {
        return; // the last level: nothing left to buy
    }
    const int cost = *_upgradeCost;
    ::Inventory& wallet = PlayerData::Inventory();
    // The exact price is enough: 100 coins buy an upgrade for 100 and leave 0.
    if (wallet.coins < cost) {
        return;
    }
    // The wallet is a reference to the player's inventory, so this changes the real balance; Save
    // then stores it.
    wallet.coins -= cost;
    wallet.Save();
    Analytics_Core::Resource.Sink(cost, "coin", "currency",
                                  ParameterMap{{"spot", "character_select"}, {"level", LevelManager::LevelName()}});
    // Raises each avatar's record from its own level, locked costumes included, so the ability
    // does not depend on the costume worn. The character's displayed level rises with them because
    // its name is that of one of these avatars.
    for (CharacterItem* avatar : option->GetAvatars()) {
        avatar->SetAbilityLevel(avatar->AbilityLevel() + 1);
    }
    PlayerData::CharacterData().Save();
    // Derives the price of the following upgrade from the raised level. It has to come before
    // UpdateAbilityLevel, whose exclamation check uses that price.
    SetAbilityBuyBtn(true);
    UpdateAbilityLevel();
}

// Sets the price that UpgradeAbility charges, so it must run after each change of character or
// level; otherwise an outdated price would be taken.
void CharacterSelect::SetAbilityBuyBtn(bool unlocked)
{
    const CharacterOption* option = _currentCharacter.get();
    if (option == nullptr) {
        _upgradeCost.reset();
        return;
    }
    // A corrupt record below level 1 is priced as level 1.
    const int level = std::max(PlayerData::CharacterData().GetData(option->itemName).abilityLevel, 1);
    // Level 3 reads index 2. With four prices in the table, level 5 gives index 4, which is past
    // the end, so there is no price and nothing to buy.
    const std::size_t index = static_cast<std::size_t>(level - 1);
    const bool upgradable = index < upgradeAbilityCost.size();
    _upgradeCost = upgradable ? std::optional<int>(upgradeAbilityCost[index]) : std::nullopt;
    if (Engine::Text* cost = abilityBuyText.get()) {
        // The label's parent is hidden at the last level. While the entry is locked but could be
        // upgraded it stays visible, with an empty price.
        if (Engine::Transform* holder = cost->transform().parent()) {
            holder->gameObject().SetActive(upgradable);
        }
        cost->SetText(unlocked && upgradable ? Engine::TextForm::Int(*_upgradeCost) : "");
    }
    // More than decoration: UpgradeAbility refuses while this icon is active, and the exclamation
    // mark stays off.
    SetActive(abilityLockIcon, !unlocked);
}

void CharacterSelect::UpdateAbilityLevel()
{
    const CharacterOption* option = _currentCharacter.get();
    if (option == nullptr) {
        return;
    }
    const int level = option->AbilityLevel();
    Engine::Debug::Log("CurrentCharacter " + option->itemName + " Ability Level " + Engine::TextForm::Int(level));
    for (std::size_t i = 0; i < _upgradeLevels.size(); ++i) {
        if (Engine::Image* pip = _upgradeLevels[i].get()) {
            // At level 3 the pips 0, 1 and 2 are on and the rest off; a level beyond the number of
            // pips lights them all.
            pip->gameObject().SetActive(static_cast<int>(i) < level);
        }
    }
    SetDurationLabel(level);
    UpdateUpgradeExclamation();
}

// Repaints every entry instead of just the changed ones, so the previous selection loses its frame
// and tick without being remembered.
void CharacterSelect::UpdateFrames()
{
    const CharacterOption* current = _currentCharacter.get();
    for (const Engine::Ref<CharacterOption>& ref : _characterOptions) {
        CharacterOption* option = ref.get();
        if (option == nullptr) {
            continue;
        }
        // The current character gets the selection frame if it is available and the highlight
        // frame if it is merely being viewed.
        if (option == current) {
            option->ChangeFrame(option->IsAvailable() ? selectionFrame : highlightFrame);
        } else {
            option->ChangeFrame(defaultFrame);
        }
    }
    if (current == nullptr) {
        return;
    }
    const CharacterItem* currentAvatar = current->CurrentAvatar();
    for (CharacterItem* avatar : current->GetAvatars()) {
        // The tick needs both conditions; a locked avatar that is current gets the highlight frame
        // without a tick.
        if (avatar == currentAvatar && avatar->IsAvailable()) {
            avatar->ChangeFrame(selectionFrame);
            avatar->ActivateSelectionTick();
            continue;
        }
        avatar->ChangeFrame(avatar == currentAvatar ? highlightFrame : defaultFrame);
        avatar->DeactivateSelectionTick();
    }
}

// Hides the showcase model while the info panel is open; CloseAbilityInfo brings it back.
void CharacterSelect::AbilityInfo()
{
    CharacterOption* option = _currentCharacter.get();
    if (option == nullptr) {
        return;
    }
    SetActive(abilityInfo, true);
    if (_currentPanel == 1) {
        if (CharacterItem* avatar = option->CurrentAvatar()) {
            avatar->HideShowcase();
        }
    } else {
        option->HideShowcase();
    }
    SetText(title, option->abilityName);
    SetText(description, option->abilityDescription);
    const float seconds = AbilitySeconds(option->AbilityLevel());
    // No next level past the longest duration, nor past the cost table.
    const bool last = seconds >= LongestSeconds || !_upgradeCost.has_value();
    SetText(currentDuration, "Duration : " + Engine::TextForm::Float(seconds));
    // At level 2, with a price left, the panel shows 5.5 as the current duration and 6 as the
    // next.
    SetText(upgradeDuration, last ? "" : "Duration : " + Engine::TextForm::Float(seconds + SecondsPerLevel));
    SetText(nextLevel, last ? "" : "Next level");
    if (Engine::Image* image = icon.get()) {
        image->SetSprite(option->abilityIcon);
    }
}

void CharacterSelect::CloseAbilityInfo()
{
    SetActive(abilityInfo, false);
    CharacterOption* option = _currentCharacter.get();
    if (option == nullptr) {
        return;
    }
    // Picks the entry by the same panel number as AbilityInfo, so the model hidden there is the
    // one shown again.
    CharacterItem* shown = _currentPanel == 1 ? option->CurrentAvatar() : option;
    if (shown != nullptr) {
        shown->ShowShowcase(ShowcasePosition(), loading);
    }
}

void CharacterSelect::UnlockedLook()
{
    SetActive(lockIcon, false);
    if (Engine::Image* image = abilityIcon.get()) {
        image->transform().SetLocalScale(Engine::Vector3::one());
    }
    if (Engine::Animator* animator = abilityAnimator.get()) {
        animator->SetEnabled(true);
    }
    SetActive(lockOverLay, false);
}

// Used after UnlockedLook, which resets what this changes. It also turns off both exclamation
// marks, which UnlockedLook does not turn on again.
void CharacterSelect::LockedLook()
{
    SetActive(lockIcon, true);
    if (Engine::Animator* animator = abilityAnimator.get()) {
        // The animator is stopped before the icon is scaled down, so an animation that drives the
        // scale cannot overwrite it.
        animator->SetEnabled(false);
    }
    if (Engine::Image* image = abilityIcon.get()) {
        image->transform().SetLocalScale(Engine::Vector3::one() * LockedAbilityIconScale);
    }
    SetActive(lockOverLay, true);
    SetActive(upgradeAbilityExclamation, false);
    SetActive(exclamation, false);
}

// Only while an upgrade exists, is not locked, and the wallet holds more than its price.
void CharacterSelect::UpdateUpgradeExclamation()
{
    // The price is dereferenced only after has_value; the order of the conditions protects the
    // last level, where there is none.
    const bool offer =
        !IsActive(abilityLockIcon) && _upgradeCost.has_value() && *_upgradeCost < PlayerData::Inventory().coins;
    SetActive(upgradeAbilityExclamation, offer);
}

// Read anew for each show, so the model follows an anchor that has moved; without an anchor it
// goes to the origin.
Engine::Vector3 CharacterSelect::ShowcasePosition() const
{
    const Engine::RectTransform* anchor = showcaseAnchor.get();
    return anchor != nullptr ? anchor->transform().position() : Engine::Vector3::zero();
}

void CharacterSelect::SetDurationLabel(int abilityLevel)
{
    // Level 2 gives "Duration : 5.5 Seconds".
    SetText(abilityDuration, DurationText(abilityLevel) + " Seconds");
}
