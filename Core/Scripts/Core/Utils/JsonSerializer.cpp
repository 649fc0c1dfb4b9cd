#include "Core/Scripts/Core/Utils/JsonSerializer.h"

#include <utility>
#include <vector>

namespace QVR::Core::Utils {

namespace {

// The value's text, escaped for a place inside a JSON string.
std::string EscapedText(const Engine::Json& value)
{
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    const std::string quoted = Engine::Json(text).dump();
    return quoted.substr(1, quoted.size() - 2);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    if (what.empty()) {
        return;
    }
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

} // namespace

Engine::Json JsonSerializer::ExpandVariables(const Engine::Json& json)
{
    if (!json.is_object()) {
        return json;
    }
    const auto found = json.find("jsonVariables");
    if (found == json.end() || !found->is_object()) {
        return json;
    }
    const Engine::Json& variables = *found;
    if (const auto expanded = variables.find("expanded"); expanded != variables.end() && *expanded == true) {
        return json;
    }
    std::string open = "{";
    std::string close = "}";
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [name, value] : variables.items()) {
        if (name == "startChar") {
            open = value.is_string() ? value.get<std::string>() : value.dump();
        } else if (name == "endChar") {
            close = value.is_string() ? value.get<std::string>() : value.dump();
        } else if (name != "expanded") {
            values.emplace_back(name, EscapedText(value));
        }
    }
    Engine::Json marked = json;
    marked["jsonVariables"]["expanded"] = true;
    std::string text = marked.dump();
    for (const auto& [name, value] : values) {
        ReplaceAll(text, open + name + close, value);
    }
    std::string error;
    Engine::Json result = Engine::ParseJson(text, &error);
    if (!result.is_object()) {
        throw std::runtime_error("ExpandVariables: the expanded document is not a JSON object" +
                                 (error.empty() ? std::string() : ": " + error));
    }
    return result;
}

} // namespace QVR::Core::Utils
