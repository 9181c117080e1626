// MaterialColorChanger: gives its renderers private copies of their materials and keeps their colour at Color.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace kingdom {

// Fields: {"Renderers": ["<object path>", ...], "Color": [r, g, b, a]}: the renderer of each object.
// Color may change at any time (scene code, animation); the next frame applies it to the
// "_Color" of every copied material, so the change shows on this object only.
class MaterialColorChanger : public engine::Component {
public:
    std::string_view TypeName() const override { return "MaterialColorChanger"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    engine::Color Color = engine::Color::White();

    const engine::Color& CurrentColor() const { return currentColor; }
    const std::vector<std::vector<std::shared_ptr<engine::Material>>>& MaterialList() const { return materialList; }

    // Equal when the squared differences of red, green, blue and alpha sum to below 1e-10.
    static bool SameColor(const engine::Color& a, const engine::Color& b);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> rendererPaths;
    engine::Color currentColor = engine::Color::White();
    std::vector<std::vector<std::shared_ptr<engine::Material>>> materialList;
};

} // namespace kingdom
