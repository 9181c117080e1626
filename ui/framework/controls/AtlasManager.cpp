// AtlasManager: the per-language slot lookups and the glyph check.
#include "ui/framework/controls/AtlasManager.h"

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"
#include "core/util/Utf16.h"
#include "platform/engine/Fields.h"
#include "platform/widgets/BitmapFont.h"
#include "platform/widgets/SpriteAtlas.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// Turns a slot and the current language into an atlas or font, and checks whether a font can draw
// a text. The constructor sizes four name lists, ReadFields fills them, and GetAtlas and GetFont
// pick a list by language and pass through this bounds check before they look the name up. The
// pointer returned here points into the list, so it holds only while that list is not resized or
// replaced.
const std::string* slot(const std::vector<std::string>& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// The slots the scene data gives, in an array of the enumeration's length.
void readSlots(const nlohmann::ordered_json& fields, std::string_view key, std::vector<std::string>& out)
{
    // Names are read into a temporary list so that out keeps its length: surplus names are
    // dropped, and slots without a name keep what they had. One name for a two-slot list sets slot
    // 0 only.
    std::vector<std::string> names;
    if (engine::Fields::Read(fields, key, names)) {
        for (size_t i = 0; i < out.size() && i < names.size(); ++i) {
            out[i] = names[i];
        }
    }
}

} // namespace

// The lists get their full length here because readSlots only overwrites existing slots and never
// adds any.
AtlasManager::AtlasManager()
    : AtlasJp(static_cast<size_t>(EnumUtility::Length<AtlasType>())),
      AtlasEn(static_cast<size_t>(EnumUtility::Length<AtlasType>())),
      FontJp(static_cast<size_t>(EnumUtility::Length<FontType>())),
      FontEn(static_cast<size_t>(EnumUtility::Length<FontType>()))
{
}

void AtlasManager::ReadFields(const nlohmann::ordered_json& fields)
{
    readSlots(fields, "AtlasJp", AtlasJp);
    readSlots(fields, "AtlasEn", AtlasEn);
    readSlots(fields, "FontJp", FontJp);
    readSlots(fields, "FontEn", FontEn);
}

// Language and name are resolved on every call, so a caller that keeps the pointer does not follow
// a later language switch.
const engine::SpriteAtlas* AtlasManager::GetAtlas(AtlasType type) const
{
    const std::string* name = slot(LanguageSettings::IsEnglish() ? AtlasEn : AtlasJp, static_cast<int32_t>(type));
    return name ? engine::SpriteAtlas::Find(*name) : nullptr;
}

const engine::BitmapFont* AtlasManager::GetFont(FontType type) const
{
    const std::string* name = slot(LanguageSettings::IsEnglish() ? FontEn : FontJp, static_cast<int32_t>(type));
    return name ? engine::BitmapFont::Find(*name) : nullptr;
}

bool AtlasManager::CheckBmFontId(std::string_view text, FontType type) const
{
    const engine::BitmapFont* font = GetFont(type);
    // With nothing to check against, or nothing to check, the text passes; this must come first
    // because checkBmFontId answers false for a null font.
    if (!font || font->GlyphCount() == 0 || text.empty()) {
        return true;
    }
    const std::u16string units = Utf16::ToUtf16(text);
    for (char16_t c : units) {
        // The first character without a glyph ends the check, so "12a" fails at its third
        // character.
        if (!checkBmFontId(font, Utf16::ToUtf8(std::u16string(1, c)))) {
            return false;
        }
    }
    return true;
}

AtlasManager* AtlasManager::Scene()
{
    AbstractRoot* root = AbstractRoot::Find();
    return root ? root->GetAtlasManager() : nullptr;
}

bool AtlasManager::checkBmFontId(const engine::BitmapFont* bmFont, std::string_view c)
{
    // Needs the scene's AtlasManager even though the font is passed in; without one, CheckBmFontId
    // also fails for a non-empty text in a font that has glyphs.
    if (!Scene() || !bmFont || c.empty()) {
        return false;
    }
    const std::u16string units = Utf16::ToUtf16(c);
    return !units.empty() && bmFont->HasGlyph(static_cast<char32_t>(units.front()));
}

} // namespace kingdom
