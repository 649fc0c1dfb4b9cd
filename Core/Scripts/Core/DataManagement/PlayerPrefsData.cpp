/*
 * Maps the data source interface onto the preferences store, passing simple types straight through
 * and converting the rest. Booleans become integers, 64-bit values go through PlayerPrefsX, and
 * doubles and JSON nodes become text that ValueText reads back. The constructor and destructor
 * maintain the shared instance pointer that Instance answers.
 */
#include "Core/Scripts/Core/DataManagement/PlayerPrefsData.h"

#include "Core/Scripts/Core/DataManagement/PlayerPrefsX.h"
#include "Core/Scripts/Core/DataManagement/ValueText.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TextForm.h"

namespace QVR::Core::DataManagement {

using Engine::PlayerPrefs;

void PlayerPrefsData::ResetStatics()
{
    // Destroys only the instance that Instance made; one owned elsewhere lives on and is merely
    // forgotten by the next line.
    made_.reset();
    instance_ = nullptr;
}

PlayerPrefsData& PlayerPrefsData::Instance()
{
    if (instance_ == nullptr) {
        // The constructor sets instance_, so the pointer is valid at the return. If an older made_
        // object is replaced here, its destructor finds another instance registered and leaves the
        // pointer alone.
        made_ = std::make_unique<PlayerPrefsData>();
    }
    return *instance_;
}

PlayerPrefsData::PlayerPrefsData() { instance_ = this; }

PlayerPrefsData::~PlayerPrefsData()
{
    // An older object going away must not unregister a newer one.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

bool PlayerPrefsData::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(key); }

bool PlayerPrefsData::GetBool(const std::string& key, bool defaultValue) const
{
    // The default takes the same 1 or 0 form as a stored value, so one comparison serves both; a
    // stored 2 reads false.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

int PlayerPrefsData::GetInt(const std::string& key, int defaultValue) const
{
    return PlayerPrefs::GetInt(key, defaultValue);
}

std::int64_t PlayerPrefsData::GetLong(const std::string& key, std::int64_t defaultValue) const
{
    return Utils::PlayerPrefsX::GetLong(key, defaultValue);
}

float PlayerPrefsData::GetFloat(const std::string& key, float defaultValue) const
{
    return PlayerPrefs::GetFloat(key, defaultValue);
}

double PlayerPrefsData::GetDouble(const std::string& key, double defaultValue) const
{
    return ValueText::ParseDouble(PlayerPrefs::GetString(key, "")).value_or(defaultValue);
}

std::string PlayerPrefsData::GetString(const std::string& key, const std::string& defaultValue) const
{
    return PlayerPrefs::GetString(key, defaultValue);
}

Engine::Json PlayerPrefsData::GetJsonNode(const std::string& key, const std::optional<std::string>& defaultValue) const
{
    std::optional<std::string> stored;
    // Keeps a missing key (no value) apart from a key stored with empty text.
    if (PlayerPrefs::HasKey(key)) {
        stored = PlayerPrefs::GetString(key, "");
    }
    return ValueText::JsonNode(stored, defaultValue);
}

void PlayerPrefsData::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
void PlayerPrefsData::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void PlayerPrefsData::SetString(const std::string& key, const std::string& value)
{
    PlayerPrefs::SetString(key, value);
}
void PlayerPrefsData::SetLong(const std::string& key, std::int64_t value) { Utils::PlayerPrefsX::SetLong(key, value); }

void PlayerPrefsData::SetDouble(const std::string& key, double value)
{
    PlayerPrefs::SetString(key, Engine::TextForm::Double(value));
}

void PlayerPrefsData::SetJsonNode(const std::string& key, const Engine::Json& node)
{
    PlayerPrefs::SetString(key, Engine::DumpJson(node));
}

void PlayerPrefsData::SplitLong(std::int64_t value, int& lowBits, int& highBits)
{
    Utils::PlayerPrefsX::SplitLong(value, lowBits, highBits);
}

} // namespace QVR::Core::DataManagement
