/*
 * Collects form fields as text pairs and joins them into one URL-encoded body; numbers are turned
 * into text on entry, so Encode handles one kind of value.
 */
#include "Platform/Engine/HttpForm.h"

namespace Engine {

void HttpForm::AddField(std::string name, std::string value)
{
    fields_.emplace_back(std::move(name), std::move(value));
}

void HttpForm::AddField(std::string name, long long value) { AddField(std::move(name), std::to_string(value)); }

std::string HttpForm::Encode() const
{
    std::string out;
    for (const auto& [name, value] : fields_) {
        // Each field writes at least its "=", so the text is empty only before the first one.
        if (!out.empty()) {
            out += '&';
        }
        out += Escape(name);
        out += '=';
        out += Escape(value);
    }
    return out;
}

std::string HttpForm::Escape(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Taken unsigned so that both halves index the table from 0 to 15: byte 0xE9 becomes
        // "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool alnum = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (alnum || c == '*' || c == '-' || c == '.' || c == '_') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace Engine
