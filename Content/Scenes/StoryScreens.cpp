/*
 * Builds the level map, the story screen with its comics, and the overlays that go with them: the
 * transition, the interface tutorial and the character release panel. A table describes the
 * comics; each entry is registered as a template and under a catalogue key, and the story screen
 * refers to them by those keys. Animator controllers are looked up by name and built once, then
 * shared by the pages or buttons that need them. AddStoryAndMapScreens has to run before
 * AddStoryAndMapPanels, because the transition overlay searches the container for the finished
 * story screen.
 */
#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Level Selection/HighLightFocus.h"
#include "Project/Scripts/UI/Level Selection/LevelButton.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"
#include "Project/Scripts/UI/StoryBoard/IntroStoryBoard.h"
#include "Project/Scripts/UI/StoryBoard/KidnapPip.h"
#include "Project/Scripts/UI/StoryBoard/NextBtnOn.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseGrub.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseKoko.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseOriel.h"
#include "Project/Scripts/UI/StoryBoard/ReleasePip.h"
#include "Project/Scripts/UI/StoryBoard/ReleaseZepZap.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/StoryBoard/TurnOffObject.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Content::Ui {

namespace {

using Engine::AddressableAssets::AssetCatalog;

// A page's clip plays in once the page shows: its pop-up sound, on the kidnap comic's first page the
// transition overlay taken away, then the Next button back. It runs on real time, since the release
// comics hold the game at time scale 0.
constexpr float PageLength = 1.0f;
constexpr float PageSoundAt = 0.1f;
constexpr float TransitionOffAt = 0.5f;
constexpr float NextButtonAt = 1.0f;

// Pages share two controllers, a plain one and one with the extra event. They need separate names
// because the lookup goes by name: with a single name, whichever was built first would serve both
// kinds of page.
Engine::RuntimeAnimatorController& PageController(bool takesTransitionAway)
{
    const char* name = takesTransitionAway ? "ComicPageOverTransition" : "ComicPage";
    if (auto* existing = Engine::Resources::Load<Engine::RuntimeAnimatorController>(name)) {
        return *existing;
    }
    auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>(name);
    Engine::AnimatorState& playIn = controller.AddLayer("Base Layer").AddState("PlayIn", PageLength);
    // The event names are plain text, so the compiler does not compare them with the methods meant
    // to receive them. Keep the unusual spellings unless the receivers change as well.
    controller.AddEvent(playIn, PageSoundAt, "PagePopUpSfx").AddEvent(playIn, NextButtonAt, "NextNtbOn");
    if (takesTransitionAway) {
        controller.AddEvent(playIn, TransitionOffAt, "TurnOfTransition");
    }
    return controller;
}

// One row of the comic table. The key is used as catalogue key, template name and root object name
// at once, and board is a function that adds the comic's own sequencer to the root and returns it
// as the common base type.
struct Comic {
    const char* key;
    int pages;
    std::function<StoryBoardSequencer&(Engine::GameObject&)> board;
};

// Turns a board type into a value, so that a single table column can hold different sequencer
// classes. Board has to derive from StoryBoardSequencer, or the returned reference does not
// convert.
template <typename Board>
std::function<StoryBoardSequencer&(Engine::GameObject&)> BoardOf()
{
    return [](Engine::GameObject& go) -> StoryBoardSequencer& { return go.AddComponent<Board>(); };
}

// The comic templates by their catalogue keys; the copy the story screen shows carries the key as
// its name, with its page buttons "Next" and "Skip".
const std::vector<Comic>& Comics()
{
    // Built on the first call and kept until the program ends. The factories registered in
    // RegisterComics hold references to its elements, so it has to stay static and unchanged.
    static const std::vector<Comic> comics = {
        {"IntroComic", 4, BoardOf<IntroStoryBoard>()},
        {"KidnapComic", 3, BoardOf<KidnapPip>()},
        {"PipReleaseComic", 3, BoardOf<ReleasePip>()},
        {"KokoReleaseComic", 3, BoardOf<ReleaseKoko>()},
        {"GrubReleaseComic", 3, BoardOf<ReleaseGrub>()},
        {"ZepZapReleaseComic", 3, BoardOf<ReleaseZepZap>()},
        // Oriel is freed the level before the final fight: its comic pages as the other release
        // comics, since the board that marks the story's end would send the next level's Next home.
        {"OrielReleaseComic", 3, BoardOf<ReleaseZepZap>()},
        // The final fight closes the story: its board counts the last level as completed.
        {"FinalFightComic", 3, BoardOf<ReleaseOriel>()},
    };
    return comics;
}

Engine::AudioClip* PagePopUpClip()
{
    if (auto* clip = Engine::Resources::Load<Engine::AudioClip>("PagePopUp")) {
        return clip;
    }
    return &Engine::AudioClip::Create("PagePopUp", 0.4f);
}

// Creates one complete comic: the root with its board, the two buttons, then the pages in reading
// order. It works purely from the table row, so a new comic of the usual kind needs a row, a key
// in the story screen and no change here.
Engine::GameObject& BuildComic(const Comic& comic)
{
    Engine::GameObject& root = Engine::GameObject::Create(comic.key);
    Engine::RectTransform::Of(root);
    StoryBoardSequencer& board = comic.board(root);

    // Bound to the base class, so the same handler serves whichever board the row has added. The
    // buttons belong to the root and not to a page, so turning the page leaves them in place.
    Engine::Button& next =
        Bound<StoryBoardSequencer>("Next", root.transform(), board, [](StoryBoardSequencer& b) { b.NextBtn(); });
    Engine::Button& skip =
        Bound<StoryBoardSequencer>("Skip", root.transform(), board, [](StoryBoardSequencer& b) { b.SkipBtn(); });
    board.next.Reset(&next.gameObject());
    board.skip.Reset(&skip.gameObject());

    // Fetched once before the loop, so the pages of this comic share one clip.
    Engine::AudioClip* popUp = PagePopUpClip();
    for (int i = 0; i < comic.pages; ++i) {
        // Names count from 1 while the list counts from 0: "Page1" is the first frame, at index 0.
        Engine::GameObject& page = Child("Page" + std::to_string(i + 1), root.transform());
        page.AddComponent<Engine::Image>();
        auto& nextOn = page.AddComponent<NextBtnOn>();
        nextOn.nextBtn.Reset(&next.gameObject());
        nextOn.pagePopUp.Reset(popUp);
        // The kidnap comic's first page takes the transition overlay away as it covers the screen.
        const bool overTransition = i == 0 && std::string(comic.key) == "KidnapComic";
        if (overTransition) {
            auto& off = page.AddComponent<TurnOffObject>();
            // The overlay is looked up when the comic is built, not when it is registered, and may
            // be missing then; in that case the page keeps the component without a target. The
            // leading colons name the global Transition type, as opposed to the BasePanel function
            // of the same name.
            if (::Transition* overlay = BasePanel::Transition()) {
                off.animTransition.Reset(&overlay->gameObject());
            }
        }
        auto& animator = page.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(&PageController(overTransition));
        // Unscaled time lets the clip advance while the game is held at time scale 0. With scaled
        // time its events would not come, and the Next button would not return.
        animator.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
        // Pages wait hidden; the board shows them one at a time.
        page.SetActive(false);
        // The order of insertion is the page order the board works with.
        board.frames.emplace_back(&page);
    }
    return root;
}

void RegisterComics()
{
    for (const Comic& comic : Comics()) {
        // The templates and the catalogue are checked separately, since a key can be present in
        // one and missing from the other. This also makes a repeated call harmless to entries that
        // already exist.
        if (!Engine::Resources::HasTemplate(comic.key)) {
            // Captures a reference to the table element instead of a copy. It stays valid because
            // Comics() returns a static vector; returning the vector by value would leave it
            // dangling.
            Engine::Resources::RegisterTemplate(comic.key,
                                                [&comic]() -> Engine::GameObject& { return BuildComic(comic); });
        }
        if (!AssetCatalog::HasKey(comic.key)) {
            AssetCatalog::RegisterTemplate(comic.key, comic.key);
        }
    }
}

void AddStorySequence(Engine::Transform& container)
{
    // Comes first so that the keys named below are already in the catalogue when the story screen
    // starts using them.
    RegisterComics();
    auto& story = Screen<StorySequence>("StorySequence", container);
    using Engine::AddressableAssets::AssetReference;
    // These keys repeat the ones in Comics() as text, one for each of its eight rows. A misspelt
    // key would still compile and show up as a comic that cannot be found.
    story.introStoryBoard = AssetReference("IntroComic");
    story.kidNapPip = AssetReference("KidnapComic");
    story.pipRelease = AssetReference("PipReleaseComic");
    story.kokoRelease = AssetReference("KokoReleaseComic");
    story.grubRelease = AssetReference("GrubReleaseComic");
    story.zepZapRelease = AssetReference("ZepZapReleaseComic");
    story.orielRelease = AssetReference("OrielReleaseComic");
    story.finalFight = AssetReference("FinalFightComic");
}

// The overlay the kidnap comic shows first; the story screen, built before the panels, holds it.
void AddTransition(Engine::Transform& container)
{
    auto& transition = Screen<Transition>("Transition", container);
    Add<Engine::Image>("Cover", transition.transform());
    // If the story screen or its component is not there, the overlay is still created, but no
    // screen is given a reference to it here.
    if (Engine::Transform* screen = container.Find("StorySequence")) {
        if (auto* story = screen->gameObject().GetComponent<StorySequence>()) {
            story->transition.Reset(&transition);
        }
    }
}

constexpr const char* LevelButtonController = "LevelButton";
constexpr const char* UiTutorialController = "UiTutorialOverlay";
// How far apart the level buttons stand on the map; their heights give the level order.
constexpr float LevelSpacing = 300.0f;

// The two lists count just when the controller is first built; for a name already in the resources
// they are ignored and the existing controller is returned. Transitions are left to the caller.
Engine::RuntimeAnimatorController& Controller(const char* name, const std::vector<const char*>& triggers,
                                              const std::vector<const char*>& states)
{
    if (auto* existing = Engine::Resources::Load<Engine::RuntimeAnimatorController>(name)) {
        return *existing;
    }
    auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>(name);
    for (const char* trigger : triggers) {
        controller.AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    Engine::AnimatorControllerLayer& layer = controller.AddLayer("Base Layer");
    for (const char* state : states) {
        layer.AddState(state, 1.0f, true);
    }
    return controller;
}

// A locked button until the map says otherwise; "unlock" and "complete" move it on.
Engine::RuntimeAnimatorController& LevelButtonStates()
{
    // Controller makes the same check, but this one also guards the transitions below. Without it,
    // each further level button would add the same two transitions to the shared controller again.
    auto* existing = Engine::Resources::Load<Engine::RuntimeAnimatorController>(LevelButtonController);
    if (existing != nullptr) {
        return *existing;
    }
    auto& controller = Controller(LevelButtonController, {"unlock", "complete"}, {"Locked", "Unlocked", "Completed"});
    // Index 0 is the "Base Layer" that Controller has just added, so the pointer can be followed
    // without a check.
    Engine::AnimatorControllerLayer& layer = *controller.layer(0);
    // Leads from any state, so a button can be unlocked or completed without first passing through
    // the states in between. The trigger text must match the one in the list above.
    layer.AddAnyStateTransition("Unlocked").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "unlock");
    layer.AddAnyStateTransition("Completed").AddCondition(Engine::AnimatorConditionMode::If, 0.0f, "complete");
    return controller;
}

// Used for the map's buttons and for the tutorial's copy of the level 1 button, so a change here
// affects both. No click handler is attached at this point, unlike the buttons made with Bound.
LevelButton& AddLevelButton(const std::string& name, Engine::Transform& parent)
{
    auto& button = Add<Engine::Button>(name, parent);
    Engine::GameObject& go = button.gameObject();
    go.AddComponent<Engine::Image>();
    auto& animator = go.AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(&LevelButtonStates());
    auto& level = go.AddComponent<LevelButton>();
    level.button.Reset(&button);
    level.animator.Reset(&animator);
    level.lvlText.Reset(&Label("Text", go.transform()));
    return level;
}

// The map shows the story levels after the first-level tutorial (index 0): button N plays level N.
int MapLevelCount()
{
    int storyLevels = 0;
    for (const Level* level : Engine::Resources::FindAssetsOfType<Level>()) {
        if (level->gameMode == GameMode::Level) {
            ++storyLevels;
        }
    }
    // One is taken off for the tutorial level: 21 story levels give 20 buttons. With none found
    // the difference is -1, and the lower bound turns it into 0.
    return std::max(0, storyLevels - 1);
}

void AddLevelSelect(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("LevelSelect", container);
    Engine::Transform& t = go.transform();
    Engine::Image& background = Add<Engine::Image>("Background", t);

    Engine::GameObject& levels = Child("Levels", t);
    auto& scroll = levels.AddComponent<Engine::ScrollRect>();
    scroll.SetVertical(true);
    LevelButton* first = nullptr;
    // Starts at 1 so that the button's number equals the index of its level. With a count of 0 the
    // loop is skipped and first stays null.
    for (int n = 1; n <= MapLevelCount(); ++n) {
        LevelButton& button = AddLevelButton("Level" + std::to_string(n), levels.transform());
        // "Level1" stands at height 300, "Level2" at 600 and so on, so the heights rise strictly
        // with the level number. Code that sorts by height depends on this.
        button.transform().SetLocalPosition({0.0f, n * LevelSpacing, 0.0f});
        if (first == nullptr) {
            first = &button;
        }
    }

    Engine::Transform& progress = Child("Progress", t).transform();
    Engine::Image& bar = Add<Engine::Image>("Bar", progress);
    bar.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    Engine::Text& count = Label("ProgressText", progress, "0 / 0");
    Engine::Text& task = Label("ProgressTaskText", Child("TaskPanel", t).transform());
    Engine::Image& boss = Add<Engine::Image>("BossImage", t);

    auto& map = go.AddComponent<LevelSelect>();
    map.bg.Reset(&background);
    map.verticalScroll.Reset(&scroll);
    map.levelProgress.Reset(&bar);
    map.progressText.Reset(&count);
    map.progressTaskText.Reset(&task);
    map.bossImage.Reset(&boss);
    // Without any map level there is no button to refer to, so the reference is left unset instead
    // of following a null pointer.
    if (first != nullptr) {
        map.level1ref.Reset(&first->gameObject());
    }
}

void AddUiTutorial(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("UiTutorial", container);
    Engine::Transform& t = go.transform();
    auto& animator = go.AddComponent<Engine::Animator>();
    // No triggers are passed and no transitions are added, so nothing links these states; each has
    // to be started by its name. Renaming a state here therefore affects the code that plays it.
    animator.SetRuntimeAnimatorController(&Controller(
        UiTutorialController, {}, {"Idle", "RunBtnPanelBased", "MapBtnPanelBased", "Level1BtnPanelBased", "BossKill"}));
    auto& tutorial = go.AddComponent<UiTutorial>();
    tutorial.animator.Reset(&animator);

    Engine::GameObject& panel = Child("Panel", t);
    panel.AddComponent<Engine::Image>();
    tutorial.panel.Reset(&panel);
    Engine::GameObject& instruction = Child("Instruction", t);
    tutorial.instruction.Reset(&instruction);
    tutorial.dialogText.Reset(&Label("DialogText", instruction.transform()));

    Engine::Button& run = Bound<UiTutorial>("RunLocation", t, tutorial, [](UiTutorial& u) { u.RunGame(); });
    tutorial.runLocation.Reset(&run.gameObject());
    Engine::Button& mapTab = Bound<UiTutorial>("MapLocation", t, tutorial, [](UiTutorial& u) { u.TutorialMapBtn(); });
    // The highlight component sits on the map button itself and needs this way back to the
    // tutorial, which lives on the parent object.
    mapTab.gameObject().AddComponent<HighLightFocus>().uiTutorial.Reset(&tutorial);
    tutorial.mapLocation.Reset(&mapTab.gameObject());
    // A full level button and not a bare marker, so it shares the map buttons' look and animator
    // states. Its own holder keeps it apart from the other parts of the tutorial.
    tutorial.level1Location.Reset(&AddLevelButton("Level1Location", Child("Level1Holder", t).transform()));

    tutorial.progress.Reset(&Child("Progress", t));
    tutorial.powerUp.Reset(&Engine::RectTransform::Of(Child("PowerUp", t)));
    tutorial.doubleTapInstruction.Reset(&Child("DoubleTapInstruction", t));
    tutorial.weapon.Reset(&Child("Weapon", t));
}

void AddCharacterRelease(Engine::Transform& container)
{
    Engine::GameObject& go = Inactive("CharacterRelease", container);
    Engine::Transform& t = go.transform();
    auto& release = go.AddComponent<CharacterRelease>();
    release.releaseText.Reset(&Label("ReleaseText", t));
    // The showcase gets an empty anchor with a RectTransform, so the panel can place something
    // there without knowing the layout.
    release.showcaseAnchor.Reset(&Engine::RectTransform::Of(Child("ShowcaseAnchor", t)));
    Bound<CharacterRelease>("Continue", t, release, [](CharacterRelease& panel) { panel.OnContinue(); });
}

} // namespace

void AddStoryAndMapScreens(Engine::Transform& container)
{
    AddLevelSelect(container);
    AddStorySequence(container);
}

// Builds the overlay first, though neither of the other two panels looks it up. What matters is
// that the story screen is already in this same container.
void AddStoryAndMapPanels(Engine::Transform& container)
{
    AddTransition(container);
    AddUiTutorial(container);
    AddCharacterRelease(container);
}

} // namespace Content::Ui
