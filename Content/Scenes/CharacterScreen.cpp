/*
 * Builds the character selection screen and fills every reference its CharacterSelect component
 * holds. AddCharacterSelect creates the roster's option entries first, then adds the component and
 * lets the helpers attach the ability area, the select button and the info panel to it. Avatars
 * are not built here: each is registered as a template, and its option keeps only a prefab naming
 * it. The screen stays inactive throughout, so nothing on it wakes half filled.
 */
#include "Content/Characters/CharacterRoster.h"
#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/Character Selection/CharacterItem.h"
#include "Project/Scripts/UI/Character Selection/CharacterOption.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

#include <memory>
#include <string>

namespace Content::Ui {

namespace {

// Coins for the upgrade from ability level 1, 2, 3 and 4; level 5 is the last.
const std::vector<int> UpgradeCosts = {250, 500, 1000, 2000};
// One more than the number of entries in UpgradeCosts, since the last level has no upgrade. Change
// both together.
constexpr int AbilityLevels = 5;
// Where the chosen entry's model stands in front of the menu camera.
const Engine::Vector3 ShowcaseAnchorPosition{0.0f, -1.0f, -6.0f};

// Ties an ability to the name and description shown for it.
struct AbilityText {
    PowerUps ability;
    const char* name;
    const char* description;
};

// Covers only the abilities that roster characters are described with; a kind missing here simply
// has no text.
constexpr AbilityText AbilityTexts[] = {
    {PowerUps::EpicCharge, "Epic Charge", "Charge ahead and smash everything in your lane."},
    {PowerUps::EnchantedCharm, "Enchanted Charm", "A charm that turns every obstacle into coins."},
    {PowerUps::MegaLeap, "Mega Leap", "Leap high over the track and land far ahead."},
    {PowerUps::RollCharge, "Roll Charge", "Roll through obstacles and enemies alike."},
    {PowerUps::Tornado, "Tornado", "A whirlwind that sweeps enemies off the track."},
    {PowerUps::MightyCape, "Mighty Cape", "Fly above the track and collect the coins up there."},
    {PowerUps::ScoreMultiplier, "Twin Power", "The twins together score many times over."},
};

// Gives a pointer into the static table, which stays valid for good, or null when the ability has
// no row.
const AbilityText* TextOf(PowerUps ability)
{
    for (const AbilityText& text : AbilityTexts) {
        if (text.ability == ability) {
            return &text;
        }
    }
    return nullptr;
}

// Makes a new shared sprite on every call, so two calls with one name give two separate objects.
Engine::SpriteRef Art(const std::string& name) { return std::make_shared<const Engine::Sprite>(name); }

std::string UnlockText(int level) { return "Unlocks after Lv. " + Engine::TextForm::Int(level); }

// Fills the fields that options and avatars have in common, so both kinds of entry describe a
// character in the same way.
void Describe(CharacterItem& item, const std::string& name, const RosterCharacter& character)
{
    item.itemName = name;
    // A name without an unlock level counts as 0, and the text built from it then reads "Unlocks
    // after Lv. 0".
    item.unlockAtLevel = CharacterUnlockLevel(name).value_or(0);
    item.unlockText = UnlockText(item.unlockAtLevel);
    // Without a row in the table the item keeps whatever ability name and description it already
    // had.
    if (const AbilityText* text = TextOf(character.ability)) {
        item.abilityName = text->name;
        item.abilityDescription = text->description;
    }
}

// The entry's frame and button first: the item takes both when it wakes.
template <typename Item>
Item& Entry(Engine::GameObject& go)
{
    go.AddComponent<Engine::Image>();
    go.AddComponent<Engine::Button>();
    auto& item = go.AddComponent<Item>();
    // The label shows the object's own name, so the name given to the object is also what the
    // player reads.
    Label("Name", go.transform(), go.name());
    item.lockIcon.Reset(&Child("Lock", go.transform()));
    return item;
}

// One avatar entry, built into the avatar row by its character.
std::string RegisterAvatarEntry(const std::string& avatar, const RosterCharacter& character)
{
    // The suffix keeps the template's name apart from the bare avatar name, which the built object
    // itself carries and shows.
    const std::string templateName = avatar + "Avatar";
    // Both values are copied into the builder, which may run long after the caller's loop has
    // moved on.
    Engine::Resources::RegisterTemplate(templateName, [avatar, character]() -> Engine::GameObject& {
        auto& item = Entry<CharacterItem>(Engine::GameObject::Create(avatar));
        Describe(item, avatar, character);
        Engine::GameObject& tick = Child("Tick", item.transform());
        // Starts hidden, so a freshly built avatar does not look selected.
        tick.SetActive(false);
        item.selectionTickIcon.Reset(&tick);
        return item.gameObject();
    });
    return templateName;
}

void AddOptions(Engine::Transform& characters)
{
    for (const RosterCharacter& character : RosterCharacters()) {
        auto& option = Entry<CharacterOption>(Child(character.name, characters));
        Describe(option, character.name, character);
        // The icon's name is the ability's name with "Icon" after it, so the art must follow the
        // enum's spelling.
        option.abilityIcon = Art(ToString(character.ability) + "Icon");
        for (const std::string& avatar : character.avatars) {
            // Registers the avatar's template and keeps just its name, so the avatar object is
            // built only when the prefab is used.
            option.avatarOptions.push_back(Engine::Prefab{RegisterAvatarEntry(avatar, character)});
        }
    }
}

// Builds the ability area and hands its parts to the screen. Its two buttons call AbilityInfo and
// UpgradeAbility on the same component.
void AddAbility(CharacterSelect& screen, Engine::Transform& t)
{
    Engine::GameObject& ability = Child("Ability", t);
    auto& icon = Add<Engine::Image>("Icon", ability.transform());
    icon.gameObject().AddComponent<Engine::Animator>();
    screen.abilityIcon.Reset(&icon);
    screen.abilityDuration.Reset(&Label("Duration", ability.transform()));
    Bound<CharacterSelect>("Info", ability.transform(), screen, [](CharacterSelect& s) { s.AbilityInfo(); });

    Engine::GameObject& levels = Child("Levels", ability.transform());
    // Counts from 1 so that the names read Level1 to Level5, in the order of the levels.
    for (int i = 1; i <= AbilityLevels; ++i) {
        Add<Engine::Image>("Level" + Engine::TextForm::Int(i), levels.transform());
    }
    screen.upgradeContainer.Reset(&levels);

    // The cost's holder is the upgrade button: it hides at the last level.
    Engine::Button& upgrade =
        Bound<CharacterSelect>("Upgrade", ability.transform(), screen, [](CharacterSelect& s) { s.UpgradeAbility(); });
    screen.abilityBuyText.Reset(&Label("Cost", upgrade.transform()));
    screen.abilityLockIcon.Reset(&Child("Lock", upgrade.transform()));
    Engine::GameObject& exclamation = Child("Exclamation", upgrade.transform());
    // Hidden at first; the reference lets the screen bring it up later.
    exclamation.SetActive(false);
    screen.upgradeAbilityExclamation.Reset(&exclamation);
}

void AddSelectButton(CharacterSelect& screen, Engine::Transform& t)
{
    // Named and labelled "Select", yet it calls Buy, so choosing and purchasing go through one
    // method.
    Engine::Button& select = Bound<CharacterSelect>("Select", t, screen, [](CharacterSelect& s) { s.Buy(); });
    screen.buyBtn.Reset(&select.gameObject());
    screen.buyBtnText.Reset(&Label("Text", select.transform(), "Select"));
    screen.coinIcon.Reset(&Child("Coin", select.transform()));
    screen.gemIcon.Reset(&Child("Gem", select.transform()));
    screen.selectedIcon.Reset(&Child("Selected", select.transform()));
    // A separate text on the screen itself, not to be confused with buyBtnText inside the button.
    screen.buyText.Reset(&Label("BuyText", t));
}

void AddAbilityInfo(CharacterSelect& screen, Engine::Transform& t)
{
    Engine::GameObject& info = Child("AbilityInfo", t);
    Engine::Transform& i = info.transform();
    screen.title.Reset(&Label("Title", i));
    screen.description.Reset(&Label("Description", i));
    screen.currentDuration.Reset(&Label("CurrentDuration", i));
    screen.upgradeDuration.Reset(&Label("UpgradeDuration", i));
    screen.nextLevel.Reset(&Label("NextLevel", i));
    screen.icon.Reset(&Add<Engine::Image>("Icon", i));
    Bound<CharacterSelect>("Close", i, screen, [](CharacterSelect& s) { s.CloseAbilityInfo(); });
    // The panel starts closed, with its texts still empty. The reference below is how the screen
    // reaches it.
    info.SetActive(false);
    screen.abilityInfo.Reset(&info);
}

} // namespace

// The character screen: the characters in a scroll row, the chosen one's avatars below, its
// ability with the upgrade, the select button and the ability info panel.
void AddCharacterSelect(Engine::Transform& container)
{
    // Returned inactive and not switched on anywhere in this function, so showing the screen is
    // left to other code.
    Engine::GameObject& go = Inactive("CharacterSelect", container);
    Engine::Transform& t = go.transform();
    auto& scroll = Add<Engine::ScrollRect>("SelectionPanel", t);
    // Leaves only sideways scrolling for the row of characters.
    scroll.SetVertical(false);
    Engine::GameObject& characters = Child("Characters", scroll.transform());
    // The options have to stand in the row before the screen wakes and collects them.
    AddOptions(characters.transform());
    Engine::GameObject& avatars = Child("Avatars", t);

    // Filled before it wakes: it takes its options and level pips then.
    auto& screen = go.AddComponent<CharacterSelect>();
    screen.upgradeAbilityCost = UpgradeCosts;
    screen.selectionPanel.Reset(&scroll);
    screen.characterContainer.Reset(&Engine::RectTransform::Of(characters));
    screen.avatarContainer.Reset(&Engine::RectTransform::Of(avatars));
    screen.selectionFrame = Art("CharacterFrameSelected");
    screen.highlightFrame = Art("CharacterFrameHighlight");
    screen.defaultFrame = Art("CharacterFrame");
    AddAbility(screen, t);
    AddSelectButton(screen, t);

    Engine::GameObject& anchor = Child("ShowcaseAnchor", t);
    anchor.transform().SetPosition(ShowcaseAnchorPosition);
    screen.showcaseAnchor.Reset(&Engine::RectTransform::Of(anchor));
    Engine::GameObject& spinner = Child("Loading", t);
    spinner.SetActive(false);
    screen.loading.Reset(&spinner);
    screen.exclamation.Reset(&Child("Exclamation", t));
    screen.lockIcon.Reset(&Child("Lock", t));
    screen.lockOverLay.Reset(&Child("LockOverlay", t));
    AddAbilityInfo(screen, t);
}

} // namespace Content::Ui
