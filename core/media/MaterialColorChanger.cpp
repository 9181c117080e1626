// MaterialColorChanger: the private material copies and the colour applied when it changes.
#include "core/media/MaterialColorChanger.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"

namespace kingdom {

// Gives each renderer its own instances of its materials and recolours them when Color moves away
// from the last applied value. ReadFields stores paths only, Awake resolves them, Start makes the
// copies and Update writes the colour into them.
void MaterialColorChanger::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Renderers", rendererPaths);
    engine::Fields::Read(fields, "Color", Color);
}

bool MaterialColorChanger::SameColor(const engine::Color& a, const engine::Color& b)
{
    // One channel off by 0.001 gives 1e-6 and counts as a change; an offset of 0.000001 gives
    // 1e-12 and does not.
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void MaterialColorChanger::Awake()
{
    // Without paths, Renderers filled in by code stay as they are.
    if (rendererPaths.empty()) {
        return;
    }
    Renderers.clear();
    for (const std::string& path : rendererPaths) {
        engine::GameObject* o = engine::ObjectPath::Resolve(GetGameObject(), path);
        engine::Renderer* r = o ? o->GetComponent<engine::Renderer>() : nullptr;
        if (!r) {
            engine::Debug::LogWarning("MaterialColorChanger on '" + GetGameObject().Name() + "' finds no renderer at '" +
                                      path + "'");
        }
        // A failed lookup still adds an empty entry, which Start skips, so positions match the
        // paths.
        Renderers.emplace_back(r);
    }
    rendererPaths.clear();
}

void MaterialColorChanger::Start()
{
    for (auto& ref : Renderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) {
            continue;
        }
        std::vector<std::shared_ptr<engine::Material>> copies;
        for (const auto& material : renderer->Materials()) {
            // Empty slots stay empty so that the other materials keep their index in the renderer.
            copies.push_back(material ? engine::Material::Instantiate(*material) : nullptr);
        }
        renderer->SetMaterials(copies);
        materialList.push_back(std::move(copies));
    }
}

void MaterialColorChanger::Update()
{
    if (Renderers.empty() || SameColor(Color, currentColor)) {
        return;
    }
    currentColor = Color;
    for (const auto& materials : materialList) {
        for (const auto& material : materials) {
            if (material) {
                material->SetColor("_Color", Color);
            }
        }
    }
}

} // namespace kingdom
