/*
 * Holds one JSON object in memory and serves typed reads and writes of its members. Each public
 * operation on the data first passes through EnsureLoaded, directly or through Member, which reads
 * the stored text once. Typed getters turn the member into text with TextOf and parse that, so a
 * number kept as a string can still be read as a number. Setters wrap their argument as JSON and
 * end in one overload that changes the object, and Save writes it out and then tells the
 * listeners.
 */
#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"

#include "Core/Scripts/Core/DataManagement/ValueText.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TextForm.h"

#include <limits>

namespace QVR::Core::DataManagement {

using Engine::Json;
using Engine::PlayerPrefs;

namespace {

// Invalid UTF-8 in a member becomes U+FFFD instead of making the save throw.
std::string Indented(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

} // namespace

Engine::Event<const Json&> QVPlayerPrefs::OnGameDataSave;

void QVPlayerPrefs::ResetStatics()
{
    // The next use reads the store again, so changes not yet saved are lost, and listeners have to
    // subscribe anew.
    loaded_ = false;
    key_.clear();
    data_ = Json::object();
    OnGameDataSave.Clear();
}

void QVPlayerPrefs::EnsureLoaded()
{
    if (loaded_) {
        return;
    }
    // Set before the work below, because SetGlobalData calls EnsureLoaded again and would
    // otherwise recurse without end.
    loaded_ = true;
    key_ = Engine::Application::identifier() + KeySuffix;
    data_ = Json::object();
    if (!PlayerPrefs::HasKey(key_)) {
        return;
    }
    const std::string text = PlayerPrefs::GetString(key_, "");
    const Json stored = Engine::ParseJson(text);
    if (!stored.is_discarded() && stored.is_object()) {
        SetGlobalData(stored);
        return;
    }
    KeepUnreadable(text);
}

// Looks for the first backup entry that is free or already holds this text. If "_backup" holds
// another text and "_backup1" is free, the text goes to "_backup1"; earlier backups are not
// overwritten.
void QVPlayerPrefs::KeepUnreadable(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    for (int n = 0;; ++n) {
        const std::string backupKey = key_ + BackupSuffix + (n == 0 ? std::string() : std::to_string(n));
        const bool free = !PlayerPrefs::HasKey(backupKey);
        // A launch that never saved finds its own earlier copy.
        if (free || PlayerPrefs::GetString(backupKey, "") == text) {
            if (free) {
                // Not flushed here; the entry is only set in the preferences store.
                PlayerPrefs::SetString(backupKey, text);
            }
            Engine::Debug::LogWarning("QVPlayerPrefs: the saved data under \"" + key_ +
                                      "\" is not a JSON object; kept it under \"" + backupKey + "\" and started empty");
            return;
        }
    }
}

std::string QVPlayerPrefs::Key()
{
    EnsureLoaded();
    return key_;
}

// The pointer leads into the live object, so use it before anything sets, deletes or replaces
// members.
const Json* QVPlayerPrefs::Member(const std::string& key)
{
    EnsureLoaded();
    const auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

// Gives the common text form behind the typed getters; no value means the member is missing or
// null.
std::optional<std::string> QVPlayerPrefs::TextOf(const std::string& key)
{
    const Json* member = Member(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    switch (member->type()) {
    case Json::value_t::string: return member->get<std::string>();
    case Json::value_t::boolean: return Engine::TextForm::Bool(member->get<bool>());
    case Json::value_t::number_integer: return Engine::TextForm::Int(member->get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto value = member->get<std::uint64_t>();
        // Values up to 9223372036854775807 fit the signed formatter; 9223372036854775808 and above
        // would turn negative in the cast, so JSON's own digits are used.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            return Engine::TextForm::Int(static_cast<long long>(value));
        }
        return member->dump();
    }
    case Json::value_t::number_float: return Engine::TextForm::Double(member->get<double>());
    case Json::value_t::object:
    case Json::value_t::array: return Indented(*member);
    // Null ends here, so getters answer their default although HasKey is true for such a member.
    default: return std::nullopt;
    }
}

bool QVPlayerPrefs::HasKey(const std::string& key) { return Member(key) != nullptr; }

bool QVPlayerPrefs::GetBool(const std::string& key, bool defaultValue)
{
    const auto text = TextOf(key);
    // The default covers two cases: no text at all, and text that does not parse.
    return text ? ValueText::ParseBool(*text).value_or(defaultValue) : defaultValue;
}

int QVPlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    const auto text = TextOf(key);
    return text ? ValueText::ParseInt(*text).value_or(defaultValue) : defaultValue;
}

std::int64_t QVPlayerPrefs::GetLong(const std::string& key, std::int64_t defaultValue)
{
    const auto text = TextOf(key);
    return text ? ValueText::ParseLong(*text).value_or(defaultValue) : defaultValue;
}

float QVPlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    const auto text = TextOf(key);
    return text ? ValueText::ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

double QVPlayerPrefs::GetDouble(const std::string& key, double defaultValue)
{
    const auto text = TextOf(key);
    return text ? ValueText::ParseDouble(*text).value_or(defaultValue) : defaultValue;
}

std::string QVPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return TextOf(key).value_or(defaultValue);
}

Json QVPlayerPrefs::GetToken(const std::string& key)
{
    const Json* member = Member(key);
    if (member == nullptr) {
        return Json();
    }
    // The string "[1,2]" comes back as an array and "12" as a number; text that is not JSON, such
    // as "hello", falls through and is returned as the string.
    if (member->is_string()) {
        Json parsed = Engine::ParseJson(member->get<std::string>());
        if (!parsed.is_discarded()) {
            return parsed;
        }
    }
    return *member;
}

bool QVPlayerPrefs::Get(const std::string& key, bool defaultValue) { return GetBool(key, defaultValue); }
int QVPlayerPrefs::Get(const std::string& key, int defaultValue) { return GetInt(key, defaultValue); }
std::int64_t QVPlayerPrefs::Get(const std::string& key, std::int64_t defaultValue)
{
    return GetLong(key, defaultValue);
}
float QVPlayerPrefs::Get(const std::string& key, float defaultValue) { return GetFloat(key, defaultValue); }
double QVPlayerPrefs::Get(const std::string& key, double defaultValue) { return GetDouble(key, defaultValue); }

std::string QVPlayerPrefs::Get(const std::string& key, const std::string& defaultValue)
{
    return GetString(key, defaultValue);
}

std::string QVPlayerPrefs::Get(const std::string& key, const char* defaultValue)
{
    return GetString(key, defaultValue != nullptr ? defaultValue : "");
}

Json QVPlayerPrefs::Get(const std::string& key, const Json& defaultValue)
{
    (void)defaultValue;
    return GetToken(key);
}

void QVPlayerPrefs::Set(const std::string& key, const Json& value)
{
    EnsureLoaded();
    // Inserts the member when the key is new and replaces it otherwise, whatever type it held
    // before.
    data_[key] = value;
}

// The explicit Json wrapper selects the token overload; passing the plain value would make this
// overload call itself forever.
void QVPlayerPrefs::Set(const std::string& key, bool value) { Set(key, Json(value)); }
void QVPlayerPrefs::Set(const std::string& key, int value) { Set(key, Json(value)); }
void QVPlayerPrefs::Set(const std::string& key, std::int64_t value) { Set(key, Json(value)); }
// Kept as the double that the float's shortest text names, so 0.1f reads back as "0.1".
void QVPlayerPrefs::Set(const std::string& key, float value) { Set(key, Json(Engine::FloatToJsonNumber(value))); }
void QVPlayerPrefs::Set(const std::string& key, double value) { Set(key, Json(value)); }
void QVPlayerPrefs::Set(const std::string& key, const std::string& value) { Set(key, Json(value)); }
void QVPlayerPrefs::Set(const std::string& key, const char* value)
{
    // Null is stored as an empty string, not as a JSON null.
    Set(key, std::string(value != nullptr ? value : ""));
}
void QVPlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void QVPlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void QVPlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void QVPlayerPrefs::DeleteKey(const std::string& key)
{
    EnsureLoaded();
    data_.erase(key);
}

void QVPlayerPrefs::DeleteAll()
{
    // Loading first matters even though the members are dropped: otherwise the next use would read
    // the stored text and bring them back.
    EnsureLoaded();
    data_ = Json::object();
}

void QVPlayerPrefs::Save()
{
    // Ensures that a save before any read writes the stored members back instead of an empty
    // object under an empty key.
    EnsureLoaded();
    PlayerPrefs::SetString(key_, Indented(data_));
    PlayerPrefs::Save();
    // Listeners run after the flush, so a member they set stays in memory only until the next
    // Save.
    OnGameDataSave.Invoke(data_);
}

Json QVPlayerPrefs::GetGloabalData()
{
    EnsureLoaded();
    return data_;
}

void QVPlayerPrefs::SetGlobalData(const Json& object)
{
    // Without this, the first later use would load the stored text over the members given here.
    EnsureLoaded();
    // A copy first: a save listener may hand back the live object itself.
    Json members = object.is_object() ? object : Json::object();
    // Starting empty drops old members that the new object lacks.
    data_ = Json::object();
    for (auto& [key, value] : members.items()) {
        // Moving is possible because members is a local copy; the caller's object stays intact.
        data_[key] = std::move(value);
    }
}

} // namespace QVR::Core::DataManagement
