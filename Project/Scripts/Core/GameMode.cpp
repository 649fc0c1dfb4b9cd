/*
 * Gives the text form of a GameMode from a compile-time table of its two names.
 */
#include "Project/Scripts/Core/GameMode.h"

#include "Platform/Engine/TextForm.h"

namespace {
constexpr auto GameModeNames = Engine::NamesOf<GameMode>({{GameMode::Level, "Level"}, {GameMode::Endless, "Endless"}});
} // namespace

std::string ToString(GameMode mode) { return Engine::TextForm::Enum(GameModeNames, mode); }
