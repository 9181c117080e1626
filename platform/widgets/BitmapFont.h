// BitmapFont: a named bitmap font and the characters it has glyphs for.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

// Fonts are data: the resource "Fonts/<name>" holds {"glyphs": "<every character with a glyph>"}.
class BitmapFont {
public:
    explicit BitmapFont(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool HasGlyph(char32_t c) const { return glyphs.count(c) != 0; }
    size_t GlyphCount() const { return glyphs.size(); }
    // Adds a glyph for every character of the UTF-8 text.
    void AddGlyphs(std::string_view utf8);

    // The font of that name: a registered one, else read from its resource once and kept. Null
    // when neither exists.
    static const BitmapFont* Find(std::string_view fontName);
    static void Register(BitmapFont font);
    static void Clear();

private:
    std::string name;
    std::set<char32_t> glyphs;
};

} // namespace engine
