/*
 * Holds values as text in an ordered map and converts them at the edges: setters store a text
 * form, getters look the text up through Find and parse it with ValueText. A missing key and a
 * text that does not parse both end in the caller's default, the first through the null check and
 * the second through value_or. The map can also be filled in one go from comma-separated lines.
 */
#include "Core/Scripts/Core/DataManagement/KVData.h"

#include "Core/Scripts/Core/DataManagement/ValueText.h"

#include "Platform/Engine/TextForm.h"

#include <stdexcept>
#include <vector>

namespace QVR::Core::DataManagement {

namespace {

// Keeps empty pieces, so there is one part more than there are separators: "a,,b" gives "a", ""
// and "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

KVData KVData::GetNewFromCSV(const std::string& csvText)
{
    KVData result;
    for (const std::string& line : Split(csvText, '\n')) {
        const std::vector<std::string> fields = Split(line, ',');
        // Skips blank lines, such as the one after a final line feed, along with short ones. Since
        // a fourth field is required, a carriage return at the line's end lands in that field or a
        // later one and never in the key or value.
        if (fields.size() < 4) {
            continue;
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated key is
        // noticed.
        if (!result.data.emplace(fields[0], fields[2]).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + fields[0]);
        }
    }
    return result;
}

// The pointer leads into the map, so it holds only until that entry is erased or the map is
// cleared. Null means the key is missing, which keeps that case apart from a stored empty text.
const std::string* KVData::Find(const std::string& key) const
{
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second;
}

bool KVData::HasKey(const std::string& key) const { return Find(key) != nullptr; }

bool KVData::GetBool(const std::string& key, bool defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? ValueText::ParseBool(*text).value_or(defaultValue) : defaultValue;
}

int KVData::GetInt(const std::string& key, int defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? ValueText::ParseInt(*text).value_or(defaultValue) : defaultValue;
}

std::int64_t KVData::GetLong(const std::string& key, std::int64_t defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? ValueText::ParseLong(*text).value_or(defaultValue) : defaultValue;
}

float KVData::GetFloat(const std::string& key, float defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? ValueText::ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

double KVData::GetDouble(const std::string& key, double defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? ValueText::ParseDouble(*text).value_or(defaultValue) : defaultValue;
}

std::string KVData::GetString(const std::string& key, const std::string& defaultValue) const
{
    const std::string* text = Find(key);
    return text != nullptr ? *text : defaultValue;
}

Engine::Json KVData::GetJsonNode(const std::string& key, const std::optional<std::string>& defaultValue) const
{
    const std::string* text = Find(key);
    // A missing key travels on as nullopt, so it stays distinct from a stored text that happens to
    // be empty.
    return ValueText::JsonNode(text != nullptr ? std::optional<std::string>(*text) : std::nullopt, defaultValue);
}

void KVData::SetBool(const std::string& key, bool value) { data[key] = Engine::TextForm::Bool(value); }
void KVData::SetInt(const std::string& key, int value) { data[key] = Engine::TextForm::Int(value); }
void KVData::SetLong(const std::string& key, std::int64_t value) { data[key] = Engine::TextForm::Int(value); }
void KVData::SetFloat(const std::string& key, float value) { data[key] = Engine::TextForm::Float(value); }
void KVData::SetDouble(const std::string& key, double value) { data[key] = Engine::TextForm::Double(value); }
void KVData::SetString(const std::string& key, const std::string& value) { data[key] = value; }
void KVData::SetJsonNode(const std::string& key, const std::string& jsonText) { data[key] = jsonText; }
void KVData::Clear() { data.clear(); }

} // namespace QVR::Core::DataManagement
