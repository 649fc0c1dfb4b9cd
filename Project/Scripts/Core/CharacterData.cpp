/*
 * Looks up, saves and converts the per-character records. GetCurrentData goes through GetData,
 * which creates an absent record, and Save hands the whole set to PlayerData. The JSON functions
 * wrap the record list in an object under "characters".
 */
#include "Project/Scripts/Core/CharacterData.h"

#include "Project/Scripts/Core/PlayerData.h"

#include <algorithm>

CharacterData::Data& CharacterData::GetData(const std::string& name)
{
    const auto found =
        std::find_if(characters.begin(), characters.end(), [&name](const Data& data) { return data.name == name; });
    if (found != characters.end()) {
        return *found;
    }
    characters.push_back(Data{name, 1, false});
    return characters.back();
}

CharacterData::Data& CharacterData::GetCurrentData() { return GetData(PlayerData::CurrentCharacter()); }

void CharacterData::Save() const { PlayerData::SetCharacterData(*this); }

void to_json(Engine::Json& json, const CharacterData& data)
{
    Engine::Json list = Engine::Json::array();
    for (const auto& record : data.characters) {
        list.push_back(Engine::JsonField::Write(record));
    }
    json = Engine::Json::object();
    json["characters"] = std::move(list);
}

void from_json(const Engine::Json& json, CharacterData& data)
{
    Engine::JsonField::RequireObject(json);
    const auto list = json.find("characters");
    // An object without the field is accepted and leaves the records already in data untouched.
    if (list == json.end()) {
        return;
    }
    if (!list->is_array()) {
        throw Engine::JsonReadError("field \"characters\": expected an array");
    }
    // Records are gathered aside and moved in at the end, so an exception from a bad element
    // leaves data.characters as it was.
    std::deque<CharacterData::Data> records;
    for (const auto& element : *list) {
        CharacterData::Data record;
        Engine::JsonField::Read(element, record);
        records.push_back(std::move(record));
    }
    data.characters = std::move(records);
}
