// Renderer: draws its object with an ordered list of materials; it can be switched off and on.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace engine {

// Fields: {"materials": ["Wood", {"name": "Leaf", "color": [r, g, b, a]}]}: shared materials by
// name (Material::Shared); a colour given here is set on the shared material.
class Renderer : public Component {
public:
    std::string_view TypeName() const override { return "Renderer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The materials as held (shared with other renderers until replaced).
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> value) { materials = std::move(value); }
    // The first material, or null.
    std::shared_ptr<Material> GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }

private:
    std::vector<std::shared_ptr<Material>> materials;
};

} // namespace engine
