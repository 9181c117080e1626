// BitmapFont: glyph sets and the table of known fonts.
#include "platform/widgets/BitmapFont.h"

#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utf8.h>

#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {
// Keeps the known fonts in one table shared by the whole process, created on first use. Find
// answers from the table and falls back to the font's resource, while Register puts a font there
// directly. The table owns the fonts, so a pointer from Find is valid until Clear or until a font
// of that name is registered again.
std::map<std::string, std::unique_ptr<BitmapFont>, std::less<>>& Fonts()
{
    static std::map<std::string, std::unique_ptr<BitmapFont>, std::less<>> fonts;
    return fonts;
}
} // namespace

void BitmapFont::AddGlyphs(std::string_view utf8)
{
    std::string repaired;
    // Broken bytes are replaced first, because utf8to32 throws on invalid UTF-8.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(repaired));
    std::u32string chars;
    utf8::utf8to32(repaired.begin(), repaired.end(), std::back_inserter(chars));
    glyphs.insert(chars.begin(), chars.end());
}

const BitmapFont* BitmapFont::Find(std::string_view fontName)
{
    if (fontName.empty()) {
        return nullptr;
    }
    auto& fonts = Fonts();
    if (auto it = fonts.find(fontName); it != fonts.end()) {
        return it->second.get();
    }
    auto data = Resources::LoadJson("Fonts/" + std::string(fontName));
    if (!data || !data->is_object()) {
        // A failed load is not remembered, so the next call tries the resource again.
        return nullptr;
    }
    auto font = std::make_unique<BitmapFont>(std::string(fontName));
    std::string glyphText;
    Fields::Read(*data, "glyphs", glyphText);
    font->AddGlyphs(glyphText);
    const BitmapFont* found = font.get();
    fonts.emplace(std::string(fontName), std::move(font));
    return found;
}

void BitmapFont::Register(BitmapFont font)
{
    // The name is copied before the font is moved from.
    std::string key = font.Name();
    Fonts()[key] = std::make_unique<BitmapFont>(std::move(font));
}

void BitmapFont::Clear() { Fonts().clear(); }

} // namespace engine
