#pragma once

#include <optional>
#include <string>

namespace App {

// What --character asks of the save: a character or costume of the roster, unlocked.
class CharacterPlan {
public:
    // The problem with `name` for the player to read; none when it names a roster avatar.
    static std::optional<std::string> Unknown(const std::string& name);
    // The problem when the save has not reached the avatar's unlock level; none when it has.
    static std::optional<std::string> Locked(const std::string& name);
    // Raises the save's completed level to the avatar's unlock level; answers what was prepared.
    static std::string Unlock(const std::string& name);
    // The character an avatar belongs to: "Toran" for "Toran_Warrior" and for "Toran".
    static std::string CharacterOf(const std::string& name);
};

} // namespace App
