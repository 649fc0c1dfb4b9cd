#pragma once

#include "Platform/Engine/UI/Graphic.h"

#include <string>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A text label, plain or rich. The text is kept exactly as set, tags included
// ("<color=#FF5E00>5</color> left"); visibleText() is what a player reads on the screen.
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // When off, tags are shown as they stand, like any other characters.
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich) { supportRichText_ = rich; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // The font asset's name; empty for the engine's built-in font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

    // The text without its markup when rich text is on; the raw text otherwise.
    std::string visibleText() const;

    // Drops the markup tags that rich text understands (b, i, u, s, color and its "<#RRGGBB>" short
    // form, size, sprite, align, ...; case does not matter) and turns <br> into a line break. Text
    // inside <noparse>...</noparse> stays as it stands. A '<' that opens no known tag is kept, so
    // "a < b" and "<3" read as written.
    static std::string StripRichText(const std::string& text);

private:
    std::string text_;
    bool supportRichText_ = true;
    float fontSize_ = 14.0f;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::string font_;
};

} // namespace Engine
