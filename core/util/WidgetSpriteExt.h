// WidgetSpriteExt: sprite widget helpers: fitting a sprite to its size in the atlas.
#pragma once

namespace engine {
class UISprite;
}

namespace kingdom {

class WidgetSpriteExt {
public:
    // The sprite's width and height become those of its atlas entry. A null sprite, or one whose
    // atlas or sprite name is unknown, keeps its size (logged).
    static void Snap(engine::UISprite* sprite);
};

} // namespace kingdom
