#pragma once

#include "Core/Scripts/Core/Analytics/ParameterValue.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace QVR::Core::Analytics {

// An event's parameters: text keys (compared exactly) to values, kept in the order they were added.
class ParameterMap {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    ParameterMap() = default;
    // Throws std::invalid_argument on a repeated key, as Add does.
    ParameterMap(std::initializer_list<Entry> entries);

    // Appends; a key that is already there throws std::invalid_argument.
    void Add(std::string key, ParameterValue value);
    // Replaces the value in place, or appends a new key.
    void Set(const std::string& key, ParameterValue value);
    bool Remove(const std::string& key);

    bool ContainsKey(const std::string& key) const;
    // Null when the key is missing.
    const ParameterValue* Find(const std::string& key) const;
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<std::string> Keys() const;

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const ParameterMap&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace QVR::Core::Analytics
