// Renderer: draws its object with an ordered list of materials; it can be switched off and on.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace engine {

// Fields: {"materials": ["Wood", {"name": "Leaf", "shader": "Custom/CharaHair", "color": [r, g, b, a],
//                                 "colors": {"_HairColor": [r, g, b, a]},
//                                 "textures": {"_MainTex": "Texture/leaf"}}]}: shared materials by
// name (Material::Shared); a shader, colour or texture (a texture resource's path) given here is
// set on the shared material.
class Renderer : public Component {
public:
    std::string_view TypeName() const override { return "Renderer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The materials as held (shared with other renderers until replaced).
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
    // A list set here is this renderer's own: OwnMaterials copies none of it.
    void SetMaterials(std::vector<std::shared_ptr<Material>> value);
    // The first material, or null.
    std::shared_ptr<Material> GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    // The materials as this renderer's own: each shared one is replaced by its copy at the first
    // call, so that changing them shows on this renderer alone.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    // The first material as shared: setting it replaces the first entry (or adds one) with that
    // very material, which the next OwnMaterials call copies again.
    std::shared_ptr<Material> SharedMaterial() const { return GetMaterial(); }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // The first material as this renderer's own (copied at the first call); null without one.
    std::shared_ptr<Material> OwnMaterial();

private:
    std::vector<std::shared_ptr<Material>> materials;
    // The copies this renderer made; any other entry is shared.
    std::vector<const Material*> ownCopies;
};

} // namespace engine
