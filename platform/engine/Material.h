// Material: a named set of shader properties (colours and textures by property name) that renderers share.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Texture2D;
}

namespace engine {

// Renderers hold materials by shared pointer, so one material changed shows on every renderer that
// uses it; a renderer that needs its own colours takes a copy (Instantiate).
class Material {
public:
    explicit Material(std::string name = "Default-Material");

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The shader's name ("Standard" until set); headless, it only tells materials apart.
    const std::string& ShaderName() const { return shaderName; }
    void SetShaderName(std::string value) { shaderName = std::move(value); }

    // The main colour, the property "_Color" (white until set).
    engine::Color Color() const { return GetColor("_Color"); }
    void SetColor(const engine::Color& value) { SetColor("_Color", value); }
    // A colour property; black for one never set (except "_Color").
    engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const engine::Color& value);
    bool HasProperty(std::string_view property) const;
    // The names of the colour properties the material carries ("_Color" once set), in name order.
    std::vector<std::string> ColorPropertyNames() const;

    // A texture property; null for one never set. The main texture is "_MainTex".
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> value);
    std::shared_ptr<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> value) { SetTexture("_MainTex", std::move(value)); }

    // A vector property; zero for one never set.
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    // The offset of a texture property's placement; zero until set.
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& value);

    // A private copy with the same properties, named "<name> (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& source);

    // The project's shared materials by name: the first request makes one (white), later requests
    // give the same object. ClearShared forgets them all (tests, scene resets).
    static std::shared_ptr<Material> Shared(std::string_view name);
    static void ClearShared();

private:
    std::string name;
    std::string shaderName = "Standard";
    std::map<std::string, engine::Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Vector2, std::less<>> textureOffsets;
};

} // namespace engine
