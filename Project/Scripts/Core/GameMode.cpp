/*
 * Turns a run mode into its name, or into its integer for an unknown value.
 */
#include "Project/Scripts/Core/GameMode.h"

#include "Platform/Engine/TextForm.h"

std::string ToString(GameMode mode)
{
    switch (mode) {
    case GameMode::Level: return "Level";
    case GameMode::Endless: return "Endless";
    }
    return Engine::TextForm::Int(static_cast<std::int32_t>(mode));
}
