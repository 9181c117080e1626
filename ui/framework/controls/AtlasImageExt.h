// AtlasImageExt: the sprite name of an AtlasImage and the fixed sizes and offsets of the sprites sized by hand, per language.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "ui/framework/controls/AtlasImage.h"

namespace kingdom {

class AtlasImageExt {
public:
    // The member's name, from a cache made on the first call; none outside the members' values.
    static std::optional<std::string> GetName(AtlasImage image);
    // Pixel sizes in the current language; 0 for the sprites not sized by hand.
    static int32_t GetWidth(AtlasImage image);
    static int32_t GetHeight(AtlasImage image);
    // The pixel offset of a menu icon in the current language; zero for every other sprite.
    static engine::Vector3 GetOffset(AtlasImage image);
};

} // namespace kingdom
