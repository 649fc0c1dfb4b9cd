/*
 * Gives the text form of the two run enumerations through name tables built at compile time. Each
 * ToString passes its own table and the value to the shared Engine::TextForm::Enum.
 */
#include "Project/Scripts/Core/Enums.h"

#include "Platform/Engine/TextForm.h"

namespace {
// The names repeat the enumerator spellings by hand, so a new or renamed InputAction needs its
// entry changed here too.
constexpr auto EnumsInputActionNames =
    Engine::NamesOf<Enums::InputAction>({{Enums::InputAction::UpSwipe, "UpSwipe"},
                                         {Enums::InputAction::DownSwipe, "DownSwipe"},
                                         {Enums::InputAction::LeftSwipe, "LeftSwipe"},
                                         {Enums::InputAction::RightSwipe, "RightSwipe"},
                                         {Enums::InputAction::DoubleTap, "DoubleTap"}});
} // namespace

std::string ToString(Enums::InputAction action) { return Engine::TextForm::Enum(EnumsInputActionNames, action); }

namespace {
constexpr auto EnumsAnimationSequenceNames = Engine::NamesOf<Enums::AnimationSequence>(
    {{Enums::AnimationSequence::Tutorial, "Tutorial"}, {Enums::AnimationSequence::Spawn, "Spawn"}});
} // namespace

std::string ToString(Enums::AnimationSequence sequence)
{
    return Engine::TextForm::Enum(EnumsAnimationSequenceNames, sequence);
}
