/*
 * Keeps typed key-value preferences in one process-wide map behind a mutex and mirrors them to a
 * JSON file. Getters, setters and deletes go through WithStore, which takes the lock, reads the
 * file if that has not happened yet, runs a small callback on the map, unlocks, and only then
 * logs. Changes stay in memory until Save turns the map into text and replaces the file through a
 * temporary. Reading goes the other way: text is parsed, checked entry by entry and accepted whole
 * or not at all. Helpers that run under the lock collect their messages in a Pending list for the
 * caller to deliver afterwards.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <variant>
#include <vector>

namespace Engine {

static_assert(sizeof(int) == 4, "preferences store 32-bit integers");

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

struct PreferenceStore {
    // Guards both fields below. It is not recursive, so code that holds it must not call a
    // PlayerPrefs method that locks.
    std::mutex mutex;
    bool loaded = false;
    Values values;
};

PreferenceStore& Preferences()
{
    static PreferenceStore store;
    return store;
}

// Log lines wait until the lock is released, so a log sink may read preferences.
using Pending = std::vector<LogEntry>;

void Deliver(const Pending& pending)
{
    for (const auto& entry : pending) {
        Debug::unityLogger().Log(entry.type, entry.message);
    }
}

// JSON numbers cannot express NaN or the infinities, so these become strings that FloatFromJson
// turns back into the same values.
Json FloatToJson(float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return FloatToJsonNumber(value);
}

// Accepts the three special strings or a number, including one written as an integer, such as 3.
// Empty means the entry is malformed.
std::optional<float> FloatFromJson(const Json& json)
{
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
        return std::nullopt;
    }
    if (!json.is_number()) {
        return std::nullopt;
    }
    const double d = json.get<double>();
    const float f = static_cast<float>(d);
    // A finite double too large for a float, such as 1e39, becomes infinite when narrowed. It is
    // rejected, since a real infinity is stored as a string.
    if (std::isinf(f)) {
        return std::nullopt;
    }
    return f;
}

// Takes integers that fit in 32 bits: 2147483647 is accepted, 2147483648 is not, and neither is
// 5.0, which parses as a floating-point number.
std::optional<int> IntFromJson(const Json& json)
{
    // Must come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as int64 would wrap to -1 and pass the range check.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(u))
                   : std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto i = json.get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(i))
                   : std::nullopt;
    }
    return std::nullopt;
}

// Writes the type beside each value, because JSON alone would not tell the float 3 from the int 3.
// FromFileText depends on this layout and these type names.
std::string ToFileText(const Values& values)
{
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = Json::object();
        if (const int* i = std::get_if<int>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatToJson(*f);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    Json root = Json::object();
    root["format"] = 1;
    root["values"] = std::move(entries);
    // Strings may hold bytes that are not valid UTF-8. With the replace handler these are written
    // as replacement characters; the default handler would throw and abort the save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// One bad entry rejects the whole file, so the store is not left with part of the preferences. An
// empty "values" object is valid and gives an empty map.
std::optional<Values> FromFileText(const Json& root)
{
    if (!root.is_object()) {
        return std::nullopt;
    }
    const auto values = root.find("values");
    if (values == root.end() || !values->is_object()) {
        return std::nullopt;
    }
    Values out;
    for (const auto& [key, entry] : values->items()) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto type = entry.find("type");
        const auto value = entry.find("value");
        if (type == entry.end() || value == entry.end() || !type->is_string()) {
            return std::nullopt;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        if (typeName == "int") {
            const auto i = IntFromJson(*value);
            if (!i) {
                return std::nullopt;
            }
            out[key] = *i;
        } else if (typeName == "float") {
            const auto f = FloatFromJson(*value);
            if (!f) {
                return std::nullopt;
            }
            out[key] = *f;
        } else if (typeName == "string") {
            if (!value->is_string()) {
                return std::nullopt;
            }
            out[key] = value->get<std::string>();
        } else {
            return std::nullopt;
        }
    }
    return out;
}

fs::path AsideName(const fs::path& file)
{
    fs::path aside = file.string() + ".corrupt";
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = file.string() + ".corrupt" + std::to_string(n);
    }
    return aside;
}

// Replaces the stored values with those in the file. The caller must hold the lock and deliver
// pending after releasing it.
void ReadFile(PreferenceStore& store, Pending& pending)
{
    store.values.clear();
    // Set before anything can fail, so a missing or unreadable file counts as read and later
    // accesses do not try again or repeat the warning.
    store.loaded = true;
    const fs::path path = PlayerPrefs::FilePath();
    std::error_code ec;
    // A missing file is the normal first run and gives no warning.
    if (!fs::exists(path, ec)) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) {
        text << in.rdbuf();
    }
    if (!in.is_open() || in.bad()) {
        pending.push_back({LogType::Warning, "PlayerPrefs: could not read " + path.string() + "; started empty"});
        return;
    }
    in.close();

    std::string error;
    const Json root = ParseJson(text.str(), &error);
    const char* reason = nullptr;
    std::optional<Values> values;
    if (root.is_discarded()) {
        reason = "not JSON";
    } else if (!(values = FromFileText(root))) {
        reason = "not a preferences file";
    }
    if (reason == nullptr) {
        store.values = std::move(*values);
        return;
    }

    const fs::path aside = AsideName(path);
    fs::rename(path, aside, ec);
    if (ec) {
        pending.push_back({LogType::Warning, "PlayerPrefs: " + path.string() + " is " + reason +
                                                 "; could not move it aside (" + ec.message() + "); started empty"});
        return;
    }
    pending.push_back({LogType::Warning, "PlayerPrefs: " + path.string() + " is " + reason + "; moved it to " +
                                             aside.string() + " and started empty"});
}

void EnsureLoaded(PreferenceStore& store, Pending& pending)
{
    if (!store.loaded) {
        ReadFile(store, pending);
    }
}

// Runs f on the loaded map under the lock and returns its result, if any. The result is held by
// value, so it stays valid after the unlock. f must not call back into PlayerPrefs, since the
// mutex would be locked twice by the same thread.
template <typename F>
auto WithStore(F f)
{
    PreferenceStore& store = Preferences();
    Pending pending;
    std::unique_lock lock(store.mutex);
    EnsureLoaded(store, pending);
    // A void result cannot be stored in a variable, so callbacks that return nothing need their
    // own branch.
    if constexpr (std::is_void_v<decltype(f(store.values))>) {
        f(store.values);
        lock.unlock();
        Deliver(pending);
    } else {
        auto result = f(store.values);
        lock.unlock();
        Deliver(pending);
        return result;
    }
}

template <typename T>
T Get(const std::string& key, T defaultValue)
{
    return WithStore([&](const Values& values) {
        const auto it = values.find(key);
        if (it == values.end()) {
            return defaultValue;
        }
        // get_if yields null when the key holds another type, so no conversion takes place: an int
        // 3 read through GetFloat gives the default, not 3.0.
        const T* typed = std::get_if<T>(&it->second);
        return typed != nullptr ? *typed : defaultValue;
    });
}

template <typename T>
void Set(const std::string& key, T value)
{
    // Assignment replaces the type as well as the value: after SetInt and then SetFloat on one
    // key, GetInt returns its default.
    WithStore([&](Values& values) { values[key] = std::move(value); });
}

// Writes the whole text to `path` and forces it to disk; an empty string means success.
std::string WriteDurably(const fs::path& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::size_t written = 0;
    // write may accept only part of the data. If 4 of 10 bytes go out, the next call starts at
    // offset 4 with 6 left. A call interrupted by a signal is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The message is taken before close, which may itself change errno.
            const std::string error = std::strerror(errno);
            ::close(fd);
            return error;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::close(fd);
        return error;
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) {
        return std::strerror(errno);
    }
    return {};
}

void SyncFolder(const fs::path& folder)
{
    // Makes the rename itself durable; a folder that cannot be opened only loses that guarantee.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Returns an empty string on success, otherwise the first error. The data must reach the disk
// before the rename; otherwise a crash could leave the final name on incomplete contents.
std::string WriteAtomically(const fs::path& path, const std::string& text)
{
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            return ec.message();
        }
    }
    const fs::path temporary = path.string() + ".tmp";
    std::string error = WriteDurably(temporary, text);
    if (error.empty()) {
        fs::rename(temporary, path, ec);
        if (ec) {
            error = ec.message();
        }
    }
    if (!error.empty()) {
        // Its own failure is ignored, so the caller still gets the error that stopped the save.
        fs::remove(temporary, ec);
        return error;
    }
    // A path without a folder part lies in the current directory, and opening an empty path would
    // fail.
    SyncFolder(folder.empty() ? fs::path(".") : folder);
    return {};
}

} // namespace

std::string PlayerPrefs::FilePath() { return (fs::path(Application::persistentDataPath()) / FileName).string(); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Set<int>(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get<std::string>(key, defaultValue);
}

// Ignores the type, so it can be true for a key whose GetInt still returns the default.
bool PlayerPrefs::HasKey(const std::string& key)
{
    return WithStore([&](const Values& values) { return values.count(key) > 0; });
}

void PlayerPrefs::DeleteKey(const std::string& key)
{
    WithStore([&](Values& values) { values.erase(key); });
}

// The store stays marked as loaded, so the old file is not read back in. The file keeps its
// contents until Save.
void PlayerPrefs::DeleteAll()
{
    WithStore([](Values& values) { values.clear(); });
}

bool PlayerPrefs::Save()
{
    PreferenceStore& store = Preferences();
    Pending pending;
    bool saved = false;
    {
        // Held while writing, so two saves never share the temporary file.
        std::lock_guard lock(store.mutex);
        // Without this, a Save before any other access would overwrite the existing file with an
        // empty map.
        EnsureLoaded(store, pending);
        const std::string path = FilePath();
        const std::string error = WriteAtomically(path, ToFileText(store.values));
        saved = error.empty();
        if (!saved) {
            pending.push_back({LogType::Error, "PlayerPrefs: could not save " + path + ": " + error});
        }
    }
    Deliver(pending);
    return saved;
}

// Calls ReadFile directly rather than EnsureLoaded, so the file is read again even when the store
// is already loaded.
void PlayerPrefs::Load()
{
    PreferenceStore& store = Preferences();
    Pending pending;
    {
        std::lock_guard lock(store.mutex);
        ReadFile(store, pending);
    }
    Deliver(pending);
}

// Leaves the file alone. The next access reads it again, and changes that were not saved are lost.
void PlayerPrefs::Reset()
{
    PreferenceStore& store = Preferences();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.loaded = false;
}

} // namespace Engine
