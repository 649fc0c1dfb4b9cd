/*
 * Keeps one comic page active and lets the comic end once. PageStep advances CurrentFrame and
 * reports whether a page is left; when none is, ReleaseNext goes on to ReleaseEnd, which restores
 * the time scale.
 */
#include "Project/Scripts/UI/StoryBoard/StoryBoardSequencer.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Platform/Engine/Time.h"

void StoryBoardSequencer::Start()
{
    for (const Engine::Ref<Engine::GameObject>& frame : frames) {
        if (Engine::GameObject* page = frame.get()) {
            page->SetActive(false);
        }
    }
    CurrentFrame = 0;
    FrameLength = static_cast<int>(frames.size());
    TurnOnNexFrame();
}

void StoryBoardSequencer::TurnOnNexFrame() { SetFrameActive(CurrentFrame, true); }

bool StoryBoardSequencer::PageStep()
{
    SetFrameActive(CurrentFrame, false);
    CurrentFrame += 1;
    // With 3 pages, the steps from 0 and 1 show pages 1 and 2; the step from 2 hides the last
    // page, reaches 3 and answers false.
    if (CurrentFrame >= FrameLength) {
        return false;
    }
    TurnOnNexFrame();
    if (Engine::GameObject* button = next.get()) {
        button->SetActive(false);
    }
    return true;
}

bool StoryBoardSequencer::BeginEnd()
{
    if (_ended) {
        return false;
    }
    _ended = true;
    return true;
}

void StoryBoardSequencer::SetFrameActive(int index, bool active)
{
    if (index < 0 || index >= static_cast<int>(frames.size())) {
        return;
    }
    if (Engine::GameObject* page = frames[static_cast<std::size_t>(index)].get()) {
        page->SetActive(active);
    }
}

void StoryBoardSequencer::StartHeldStill()
{
    Engine::Time::SetTimeScale(0.0f);
    // The qualified name runs the base version. A plain Start() would call the derived override,
    // which calls this method again without end.
    StoryBoardSequencer::Start();
}

void StoryBoardSequencer::ReleaseNext()
{
    if (_ended || PageStep()) {
        return;
    }
    ReleaseEnd();
}

void StoryBoardSequencer::ReleaseEnd()
{
    if (!BeginEnd()) {
        return;
    }
    Engine::Time::SetTimeScale(1.0f);
    if (::StorySequence* story = BaseScreen::StorySequence()) {
        story->DestroyStorySequence();
    }
}
