#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <vector>

// The story board on a comic template: shows one page (frame) at a time. The boards derived from it
// decide what the page buttons do and how the story ends.
class StoryBoardSequencer : public Engine::Component {
public:
    // The pages, in reading order, and the page buttons' objects (scene data).
    std::vector<Engine::Ref<Engine::GameObject>> frames;
    Engine::Ref<Engine::GameObject> next;
    Engine::Ref<Engine::GameObject> skip;
    int FrameLength = 0;
    int CurrentFrame = 0;

    // Activates the page at CurrentFrame.
    virtual void TurnOnNexFrame();
    // The page buttons; nothing in the base.
    virtual void NextBtn() {}
    virtual void SkipBtn() {}

    // The board's end action has run; later presses do nothing.
    bool HasEnded() const { return _ended; }

protected:
    // Before the comic's first frame: every page hidden, then the first one shown.
    void Start() override;

    // The current page goes and the next one shows, its Next button hidden until the page's
    // animation brings it back; answers false past the last page.
    bool PageStep();
    // True the first time only: a second press while the end is under way (a scene load) would
    // start it again.
    bool BeginEnd();

    // The release comics hold the game still while they show and give the time back whichever way
    // they end, then end the story on the story screen.
    void StartHeldStill();
    void ReleaseNext();
    void ReleaseEnd();

private:
    void SetFrameActive(int index, bool active);

    bool _ended = false;
};
