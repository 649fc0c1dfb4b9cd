/*
 * Checks a roster name against its unlock level and the level the save has completed. Locked and
 * Unlock read a name without an unlock level as level 0, so Unknown is the one that catches a
 * wrong name.
 */
#include "App/CharacterPlan.h"

#include "Content/Characters/CharacterRoster.h"
#include "Project/Scripts/Core/PlayerData.h"

#include <algorithm>

namespace App {

std::optional<std::string> CharacterPlan::Unknown(const std::string& name)
{
    if (Content::CharacterUnlockLevel(name).has_value()) {
        return std::nullopt;
    }
    std::string names;
    for (const Content::RosterCharacter& character : Content::RosterCharacters()) {
        for (const std::string& avatar : character.avatars) {
            names += (names.empty() ? "" : ", ") + avatar;
        }
    }
    return "there is no character " + name + " (the characters and costumes: " + names + ")";
}

std::optional<std::string> CharacterPlan::Locked(const std::string& name)
{
    const int unlockAt = Content::CharacterUnlockLevel(name).value_or(0);
    const int completed = PlayerData::CompletedLevel();
    // Equality is enough: with an unlock level of 12, a save at 12 passes and one at 11 gets the
    // message.
    if (completed >= unlockAt) {
        return std::nullopt;
    }
    return name + " unlocks after Lv. " + std::to_string(unlockAt) + " and this save has completed Lv. " +
           std::to_string(completed) + "; play on to it or pass --unlock";
}

std::string CharacterPlan::Unlock(const std::string& name)
{
    const int unlockAt = Content::CharacterUnlockLevel(name).value_or(0);
    // The maximum keeps a save that is further on from being set back: completed 20 with an unlock
    // level of 12 stays 20.
    PlayerData::SetCompletedLevel(std::max(PlayerData::CompletedLevel(), unlockAt));
    return "prepared: " + name + " unlocked (levels up to " + std::to_string(PlayerData::CompletedLevel()) +
           " completed)";
}

std::string CharacterPlan::CharacterOf(const std::string& name)
{
    for (const Content::RosterCharacter& character : Content::RosterCharacters()) {
        if (std::find(character.avatars.begin(), character.avatars.end(), name) != character.avatars.end()) {
            return character.name;
        }
    }
    // A name that is in no avatar list comes back unchanged.
    return name;
}

} // namespace App
