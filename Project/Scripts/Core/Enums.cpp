/*
 * Converts the gesture and animation enumerations to text, using the enumerator name for known
 * values and the integer for others.
 */
#include "Project/Scripts/Core/Enums.h"

#include "Platform/Engine/TextForm.h"

std::string ToString(Enums::InputAction action)
{
    switch (action) {
    case Enums::InputAction::UpSwipe: return "UpSwipe";
    case Enums::InputAction::DownSwipe: return "DownSwipe";
    case Enums::InputAction::LeftSwipe: return "LeftSwipe";
    case Enums::InputAction::RightSwipe: return "RightSwipe";
    case Enums::InputAction::DoubleTap: return "DoubleTap";
    }
    // Reached only by a value with no enumerator, for example 7 cast to InputAction.
    return Engine::TextForm::Int(static_cast<std::int32_t>(action));
}

std::string ToString(Enums::AnimationSequence sequence)
{
    switch (sequence) {
    case Enums::AnimationSequence::Tutorial: return "Tutorial";
    case Enums::AnimationSequence::Spawn: return "Spawn";
    }
    // The same fallback as for gestures: 2 cast to AnimationSequence gives its number.
    return Engine::TextForm::Int(static_cast<std::int32_t>(sequence));
}
