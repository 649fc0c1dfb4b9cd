/*
 * Keeps event parameters in a plain vector searched from the front, so insertion order survives
 * and lookup cost grows with the entry count. Add and ContainsKey go through Find, while Set and
 * Remove do their own exact key search.
 */
#include "Core/Scripts/Core/Analytics/ParameterMap.h"

#include <algorithm>
#include <stdexcept>

namespace QVR::Core::Analytics {

ParameterMap::ParameterMap(std::initializer_list<Entry> entries)
{
    entries_.reserve(entries.size());
    for (const auto& entry : entries) {
        Add(entry.first, entry.second);
    }
}

void ParameterMap::Add(std::string key, ParameterValue value)
{
    // Checked before anything is appended, so a throw leaves the map as it was.
    if (ContainsKey(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

void ParameterMap::Set(const std::string& key, ParameterValue value)
{
    for (auto& entry : entries_) {
        if (entry.first == key) {
            // The entry keeps its position: setting "a" in a, b still lists a first.
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

bool ParameterMap::Remove(const std::string& key)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) {
        return false;
    }
    entries_.erase(it);
    return true;
}

bool ParameterMap::ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

// The pointer leads into the vector; a later Add, Set or Remove can leave it dangling.
const ParameterValue* ParameterMap::Find(const std::string& key) const
{
    for (const auto& entry : entries_) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::vector<std::string> ParameterMap::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace QVR::Core::Analytics
