/*
 * Works out what a player reads from a label by dropping rich-text tags. StripRichText copies
 * ordinary characters, cuts out each candidate body between '<' and '>' and lets Classify decide
 * whether to drop it, turn it into a line break, copy it as text or start a verbatim stretch.
 * Nothing is stored: the label's text stays as set and the result is built anew on each call.
 */
#include "Platform/Engine/UI/Text.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <string_view>

namespace Engine {

namespace {

enum class Tag { None, Markup, LineBreak, NoParse };

// Names are matched whole and in lower case, so an entry with capitals would never match.
constexpr std::string_view KnownTags[] = {
    "b",           "i",           "u",           "s",         "color",       "size",         "material", "quad",
    "sprite",      "font",        "font-weight", "align",     "alpha",       "mark",         "sup",      "sub",
    "smallcaps",   "allcaps",     "lowercase",   "uppercase", "voffset",     "cspace",       "mspace",   "indent",
    "line-height", "line-indent", "link",        "margin",    "margin-left", "margin-right", "nobr",     "noparse",
    "page",        "pos",         "rotate",      "space",     "style",       "width",        "br",       "gradient"};

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsHexColour(std::string_view digits)
{
    const std::size_t n = digits.size();
    // Counts the digits after '#': "FF5E00" has 6 and passes, "FF5E0" has 5 and makes the tag
    // plain text.
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return false;
    }
    return std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// What the text between '<' and '>' is.
Tag Classify(std::string_view body)
{
    if (body.empty()) {
        return Tag::None;
    }
    const bool closing = body.front() == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    if (!closing && body.front() == '#') {
        return IsHexColour(body.substr(1)) ? Tag::Markup : Tag::None;
    }
    // The name ends at the first '=' or space: "color=#FF5E00" gives "color", and a bare "b" is
    // taken whole.
    const std::size_t end = body.find_first_of("= ");
    const std::string name = Lower(body.substr(0, end));
    // A closing tag carries its name only.
    if (closing && end != std::string_view::npos) {
        // So "</color>" is dropped while "</color=red>" stays on the screen.
        return Tag::None;
    }
    if (std::find(std::begin(KnownTags), std::end(KnownTags), name) == std::end(KnownTags)) {
        return Tag::None;
    }
    if (!closing && name == "br") {
        return Tag::LineBreak;
    }
    if (!closing && name == "noparse") {
        return Tag::NoParse;
    }
    return Tag::Markup;
}

} // namespace

std::string Text::visibleText() const { return supportRichText_ ? StripRichText(text_) : text_; }

std::string Text::StripRichText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            out += text[i++];
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        const std::size_t nextOpen = text.find('<', i + 1);
        // Another '<' before the '>' makes this one text: in "a < b <i>x</i>" the first '<' is
        // copied and "<i>" is still found. With no further '<', nextOpen is npos, which is never
        // below close.
        const Tag tag = (close == std::string::npos || nextOpen < close)
                            ? Tag::None
                            : Classify(std::string_view(text).substr(i + 1, close - i - 1));
        switch (tag) {
        case Tag::None: out += text[i++]; continue;
        case Tag::LineBreak: out += '\n'; break;
        case Tag::Markup: break;
        case Tag::NoParse: {
            const std::size_t start = close + 1;
            // Lower changes characters one for one, so a position in the lowered copy is valid in
            // the original.
            const std::size_t stop = Lower(text).find("</noparse>", start);
            out.append(text, start, stop == std::string::npos ? std::string::npos : stop - start);
            // Without a closing tag the rest of the text is verbatim, and it has just been
            // appended.
            if (stop == std::string::npos) {
                return out;
            }
            i = stop + std::string_view("</noparse>").size();
            continue;
        }
        }
        i = close + 1;
    }
    return out;
}

} // namespace Engine
