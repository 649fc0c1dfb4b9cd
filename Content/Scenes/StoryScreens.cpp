#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/Core/BasePanel.h"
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
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Content::Ui {

namespace {

using Engine::AddressableAssets::AssetCatalog;

// What a page's animation clip does once the page shows: its events at their times. The clips run
// on real time, since the release comics hold the game at time scale 0.
class PageAnimation : public Engine::Component {
public:
    std::vector<std::pair<float, std::function<void()>>> events;

protected:
    void OnEnable() override { StartCoroutine(Play()); }

private:
    Engine::Routine Play()
    {
        float played = 0.0f;
        for (const auto& [at, action] : events) {
            if (at > played) {
                co_await Engine::WaitForSecondsRealtime(at - played);
                played = at;
            }
            action();
        }
    }
};

constexpr float PageSoundAt = 0.1f;
constexpr float TransitionOffAt = 0.5f;
constexpr float NextButtonAt = 1.0f;

struct Comic {
    const char* key;
    int pages;
    std::function<StoryBoardSequencer&(Engine::GameObject&)> board;
};

template <typename Board>
std::function<StoryBoardSequencer&(Engine::GameObject&)> BoardOf()
{
    return [](Engine::GameObject& go) -> StoryBoardSequencer& { return go.AddComponent<Board>(); };
}

// The comic templates by their catalogue keys; the copy the story screen shows carries the key as
// its name, with its page buttons "Next" and "Skip".
const std::vector<Comic>& Comics()
{
    static const std::vector<Comic> comics = {
        {"IntroComic", 4, BoardOf<IntroStoryBoard>()},
        {"KidnapComic", 3, BoardOf<KidnapPip>()},
        {"PipReleaseComic", 3, BoardOf<ReleasePip>()},
        {"KokoReleaseComic", 3, BoardOf<ReleaseKoko>()},
        {"GrubReleaseComic", 3, BoardOf<ReleaseGrub>()},
        {"ZepZapReleaseComic", 3, BoardOf<ReleaseZepZap>()},
        {"OrielReleaseComic", 3, BoardOf<ReleaseOriel>()},
        // The final fight closes the story, so it counts the last level as completed too.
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

Engine::GameObject& BuildComic(const Comic& comic)
{
    Engine::GameObject& root = Engine::GameObject::Create(comic.key);
    Engine::RectTransform::Of(root);
    StoryBoardSequencer& board = comic.board(root);

    Engine::Button& next = Bound<StoryBoardSequencer>("Next", root.transform(), board, [](StoryBoardSequencer& b) { b.NextBtn(); });
    Engine::Button& skip = Bound<StoryBoardSequencer>("Skip", root.transform(), board, [](StoryBoardSequencer& b) { b.SkipBtn(); });
    board.next.Reset(&next.gameObject());
    board.skip.Reset(&skip.gameObject());

    Engine::AudioClip* popUp = PagePopUpClip();
    for (int i = 0; i < comic.pages; ++i) {
        Engine::GameObject& page = Child("Page" + std::to_string(i + 1), root.transform());
        page.AddComponent<Engine::Image>();
        auto& nextOn = page.AddComponent<NextBtnOn>();
        nextOn.nextBtn.Reset(&next.gameObject());
        nextOn.pagePopUp.Reset(popUp);
        auto& animation = page.AddComponent<PageAnimation>();
        Engine::Ref<NextBtnOn> sfx(nextOn);
        animation.events.emplace_back(PageSoundAt, [sfx] {
            if (NextBtnOn* on = sfx.get()) {
                on->PagePopUpSfx();
            }
        });
        // The kidnap comic's first page takes the transition overlay away as it covers the screen.
        if (i == 0 && std::string(comic.key) == "KidnapComic") {
            auto& off = page.AddComponent<TurnOffObject>();
            if (::Transition* overlay = BasePanel::Transition()) {
                off.animTransition.Reset(&overlay->gameObject());
            }
            Engine::Ref<TurnOffObject> turnOff(off);
            animation.events.emplace_back(TransitionOffAt, [turnOff] {
                if (TurnOffObject* t = turnOff.get()) {
                    t->TurnOfTransition();
                }
            });
        }
        animation.events.emplace_back(NextButtonAt, [sfx] {
            if (NextBtnOn* on = sfx.get()) {
                on->NextNtbOn();
            }
        });
        // Pages wait hidden; the board shows them one at a time.
        page.SetActive(false);
        board.frames.emplace_back(&page);
    }
    return root;
}

void RegisterComics()
{
    for (const Comic& comic : Comics()) {
        if (!Engine::Resources::HasTemplate(comic.key)) {
            Engine::Resources::RegisterTemplate(comic.key, [&comic]() -> Engine::GameObject& { return BuildComic(comic); });
        }
        if (!AssetCatalog::HasKey(comic.key)) {
            AssetCatalog::RegisterTemplate(comic.key, comic.key);
        }
    }
}

void AddStorySequence(Engine::Transform& container)
{
    RegisterComics();
    auto& story = Screen<StorySequence>("StorySequence", container);
    using Engine::AddressableAssets::AssetReference;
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
    if (Engine::Transform* screen = container.Find("StorySequence")) {
        if (auto* story = screen->gameObject().GetComponent<StorySequence>()) {
            story->transition.Reset(&transition);
        }
    }
}

} // namespace

void AddStoryAndMapScreens(Engine::Transform& container)
{
    Screen<LevelSelect>("LevelSelect", container);
    AddStorySequence(container);
}

void AddStoryAndMapPanels(Engine::Transform& container)
{
    AddTransition(container);
    Screen<UiTutorial>("UiTutorial", container);
    Screen<CharacterRelease>("CharacterRelease", container);
}

} // namespace Content::Ui
