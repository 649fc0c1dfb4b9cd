#pragma once

#include "Project/Scripts/Core/BaseScreen.h"

#include "Platform/Engine/Object.h"

#include <cstdint>
#include <string>

// The story comic screen (Game group, no bars). The caller sets `story` and switches here; the
// comic's copy sits under this screen as its first child until DestroyStorySequence, which then
// switches to the screen that follows the comic. Loading and showing the comics, and the release
// panel that may follow one, come with the story screens' own work.
class StorySequence : public BaseScreen {
public:
    enum class Story : std::int32_t {
        Intro = 0,
        PipKidNap = 1,
        PipRelease = 2,
        KokoRelease = 3,
        GrubRelease = 4,
        ZepZapRelease = 5,
        OrielRelease = 6,
        FinalFight = 7,
    };

    Story story = Story::Intro;

    // Nothing unless this screen is current: a level load's clean-up outside a story leaves it be.
    // Otherwise the comic copy goes and the follow-up screen becomes current.
    void DestroyStorySequence();

private:
    Engine::Ref<BaseScreen> _screenToSet;
};

std::string ToString(StorySequence::Story story);
