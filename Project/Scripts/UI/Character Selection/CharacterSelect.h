#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine

class CharacterItem;
class CharacterOption;

// The character list with each character's avatars (costumes), the chosen entry's showcase model,
// and the ability upgrades bought with coins (Home group, both bars). The choice is saved as
// CurrentCharacter, which the next run loads.
class CharacterSelect : public BaseScreen {
public:
    // Scene data. The coin cost of the upgrade from ability level L is at index L - 1; the last
    // level is one past the table.
    std::vector<int> upgradeAbilityCost;
    Engine::Ref<Engine::GameObject> upgradeContainer;
    Engine::Ref<Engine::ScrollRect> selectionPanel;
    Engine::Ref<Engine::RectTransform> characterContainer;
    Engine::Ref<Engine::RectTransform> avatarContainer;
    Engine::SpriteRef selectionFrame;
    Engine::SpriteRef highlightFrame;
    Engine::SpriteRef defaultFrame;
    Engine::Ref<Engine::Image> abilityIcon;
    Engine::Ref<Engine::Text> abilityDuration;
    Engine::Ref<Engine::RectTransform> showcaseAnchor;
    Engine::Ref<Engine::GameObject> loading;
    Engine::Ref<Engine::Text> abilityBuyText;
    Engine::Ref<Engine::Text> buyText;
    Engine::Ref<Engine::Text> buyBtnText;
    Engine::Ref<Engine::GameObject> abilityLockIcon;
    Engine::Ref<Engine::GameObject> buyBtn;
    Engine::Ref<Engine::GameObject> coinIcon;
    Engine::Ref<Engine::GameObject> gemIcon;
    Engine::Ref<Engine::GameObject> selectedIcon;
    Engine::Ref<Engine::GameObject> exclamation;
    Engine::Ref<Engine::GameObject> lockIcon;
    Engine::Ref<Engine::GameObject> abilityInfo;
    Engine::Ref<Engine::GameObject> upgradeAbilityExclamation;
    Engine::Ref<Engine::GameObject> lockOverLay;
    // The ability info panel.
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> currentDuration;
    Engine::Ref<Engine::Text> upgradeDuration;
    Engine::Ref<Engine::Text> nextLevel;
    Engine::Ref<Engine::Image> icon;

    // The Home group became active: the entries get their click listeners and the avatars are built.
    void OnGroupActive();
    // Before a level loads: the entries drop their listeners, avatars and showcase models.
    void CleanUp();

    Engine::Routine EnterAsync(BaseScreen* previous) override;
    Engine::Routine ExitAsync(BaseScreen* next) override;
    void OnBack() override {}

    void ShowCharacters();
    void SelectCharacter(CharacterOption& option);
    void SelectAvatar(CharacterItem& avatar);
    void ShowAvatars();
    void HideAllShowcase();
    // The select button: home once the entry is selected.
    void Buy();
    void UpgradeAbility();
    void SetAbilityBuyBtn(bool unlocked);
    void UpdateAbilityLevel();
    void UpdateFrames();
    void AbilityInfo();
    void CloseAbilityInfo();

    CharacterOption* CurrentCharacter() const;
    // None at the last ability level: there is nothing left to buy.
    std::optional<int> UpgradeCost() const { return _upgradeCost; }
    const std::vector<Engine::Ref<CharacterOption>>& CharacterOptions() const { return _characterOptions; }

    // "Duration : 5.5" for ability level 2 (the label adds " Seconds").
    static std::string DurationText(int abilityLevel);

protected:
    void Awake() override;

private:
    void UnlockedLook();
    void LockedLook();
    void UpdateUpgradeExclamation();
    CharacterItem* CurrentAvatar() const;
    // The first available character, for a saved name that no avatar has.
    CharacterOption* FallbackOption() const;
    Engine::Vector3 ShowcasePosition() const;
    void SetDurationLabel(int abilityLevel);

    std::vector<Engine::Ref<CharacterOption>> _characterOptions;
    std::vector<Engine::Ref<Engine::Image>> _upgradeLevels;
    Engine::Ref<CharacterOption> _currentCharacter;
    std::optional<int> _upgradeCost;
    int _currentPanel = 0;
    Engine::Ref<Engine::Animator> abilityAnimator;
};
