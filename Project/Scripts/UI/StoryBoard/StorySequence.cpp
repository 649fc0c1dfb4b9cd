#include "Project/Scripts/UI/StoryBoard/StorySequence.h"

#include "Project/Scripts/Core/ScreenManager.h"

#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"

std::string ToString(StorySequence::Story story)
{
    switch (story) {
    case StorySequence::Story::Intro: return "Intro";
    case StorySequence::Story::PipKidNap: return "PipKidNap";
    case StorySequence::Story::PipRelease: return "PipRelease";
    case StorySequence::Story::KokoRelease: return "KokoRelease";
    case StorySequence::Story::GrubRelease: return "GrubRelease";
    case StorySequence::Story::ZepZapRelease: return "ZepZapRelease";
    case StorySequence::Story::OrielRelease: return "OrielRelease";
    case StorySequence::Story::FinalFight: return "FinalFight";
    }
    return Engine::TextForm::Int(static_cast<std::int32_t>(story));
}

void StorySequence::DestroyStorySequence()
{
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr || screens->CurrentScreen() != this) {
        return;
    }
    if (transform().childCount() > 0) {
        Engine::Object::Destroy(&transform().GetChild(0).gameObject());
    }
    screens->SetScreen(_screenToSet.get());
}
