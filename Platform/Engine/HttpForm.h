#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The fields of a form POST, sent URL-encoded in the order they were added.
class HttpForm {
public:
    using Field = std::pair<std::string, std::string>;

    const std::vector<Field>& fields() const { return fields_; }

    // A name may repeat: every field is sent.
    void AddField(std::string name, std::string value);
    void AddField(std::string name, long long value);

    // "application/x-www-form-urlencoded": "name=value&..." with each part escaped.
    std::string Encode() const;
    // Letters, digits and "*-._" stay; a space becomes "+"; every other byte is "%XX".
    static std::string Escape(const std::string& text);

    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

private:
    std::vector<Field> fields_;
};

} // namespace Engine
