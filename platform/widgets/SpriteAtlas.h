// SpriteAtlas: a named atlas of sprites, each with its size in the atlas texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Atlases are data: the resource "Atlases/<name>" holds {"sprites": [{"name", "width", "height"}]}.
class SpriteAtlas {
public:
    struct Entry {
        std::string Name;
        int Width = 0;
        int Height = 0;
    };

    explicit SpriteAtlas(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // Null when the atlas has no sprite of that name.
    const Entry* GetSprite(std::string_view spriteName) const;
    // Adds the sprite, or replaces the one of the same name.
    void AddSprite(Entry entry);
    const std::vector<Entry>& Sprites() const { return sprites; }

    // The atlas of that name: a registered one, else read from its resource once and kept.
    // Null when neither exists.
    static const SpriteAtlas* Find(std::string_view atlasName);
    // Makes an atlas known by its name (replacing one of the same name); for tests and built-ins.
    static void Register(SpriteAtlas atlas);
    // Forgets every registered and read atlas.
    static void Clear();

private:
    std::string name;
    std::vector<Entry> sprites;
};

} // namespace engine
