// AtlasManager: the Japanese and English UI atlases and bitmap fonts on the scene's UI root, and the glyph check of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"

namespace engine {
class BitmapFont;
class SpriteAtlas;
} // namespace engine

namespace kingdom {

#define KINGDOM_ATLAS_TYPE(X) X(Main, 0) X(Sub1, 1)
KINGDOM_ENUM(AtlasType, int32_t, KINGDOM_ATLAS_TYPE)
#undef KINGDOM_ATLAS_TYPE

#define KINGDOM_FONT_TYPE(X) X(Area, 0) X(Date, 1) X(Figure, 2) X(Name, 3)
KINGDOM_ENUM(FontType, int32_t, KINGDOM_FONT_TYPE)
#undef KINGDOM_FONT_TYPE

class AtlasManager : public engine::Component {
public:
    AtlasManager();
    std::string_view TypeName() const override { return "AtlasManager"; }
    // Fields: {"AtlasJp": ["<atlas>", "<atlas>"], "AtlasEn": [...], "FontJp": ["<font>" x4],
    // "FontEn": [...]}: names of atlases and bitmap fonts by slot.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The atlas or font of the slot in the current language; null for a slot outside the array
    // or a name that names nothing.
    const engine::SpriteAtlas* GetAtlas(AtlasType type) const;
    const engine::BitmapFont* GetFont(FontType type) const;
    // Every character of the text has a glyph in the font of the slot (true without a font, for
    // a font without glyphs and for an empty text).
    bool CheckBmFontId(std::string_view text, FontType type) const;
    // The font has a glyph for the first character of c, and the scene has a root with an
    // AtlasManager.
    static bool checkBmFontId(const engine::BitmapFont* bmFont, std::string_view c);
    // The AtlasManager of the scene's UI root; null without either.
    static AtlasManager* Scene();

    std::vector<std::string> AtlasJp, AtlasEn, FontJp, FontEn;
};

} // namespace kingdom
