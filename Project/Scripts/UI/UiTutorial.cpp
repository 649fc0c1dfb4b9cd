#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/TextForm.h"

std::string ToString(UiTutorial::UiTutorialState state)
{
    switch (state) {
    case UiTutorial::UiTutorialState::Run: return "Run";
    case UiTutorial::UiTutorialState::Map: return "Map";
    case UiTutorial::UiTutorialState::Level1: return "Level1";
    case UiTutorial::UiTutorialState::Sweetorb: return "Sweetorb";
    case UiTutorial::UiTutorialState::BossKill: return "BossKill";
    case UiTutorial::UiTutorialState::over: return "over";
    }
    return Engine::TextForm::Int(static_cast<std::int32_t>(state));
}
