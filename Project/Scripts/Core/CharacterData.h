#pragma once

#include "Platform/Engine/Json.h"

#include <deque>
#include <string>

// The saved per-character records: ability levels and the unlock flag, stored as one JSON record
// {"characters": [{"name", "abilityLevel", "isUnlocked"}, ...]}.
class CharacterData {
public:
    struct Data {
        std::string name;
        int abilityLevel = 1;
        bool isUnlocked = false;

        bool operator==(const Data&) const = default;
    };

    // A new record's level and the highest the ability upgrades reach; a saved level outside them is
    // repaired when the records are read.
    static constexpr int MaxAbilityLevel = 5;

    // A deque, so that a record answered by GetData stays valid when later lookups append others.
    std::deque<Data> characters;

    // The first record with exactly this name; an unknown name gets a new record in memory
    // (level 1, locked), stored only by the next Save.
    Data& GetData(const std::string& name);
    // The record of PlayerData::CurrentCharacter.
    Data& GetCurrentData();
    // Stores this set as the saved character records.
    void Save() const;

    bool operator==(const CharacterData&) const = default;
};

ENGINE_JSON_RECORD(CharacterData::Data, name, abilityLevel, isUnlocked)

void to_json(Engine::Json& json, const CharacterData& data);
void from_json(const Engine::Json& json, CharacterData& data);
