// Renderer: its materials from scene data.
#include "platform/engine/Renderer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

void Renderer::ReadFields(const nlohmann::ordered_json& fields)
{
    auto it = fields.find("materials");
    if (it == fields.end() || !it->is_array()) {
        return;
    }
    std::vector<std::shared_ptr<Material>> read;
    for (const auto& m : *it) {
        std::string name;
        if (m.is_string()) {
            name = m.get<std::string>();
        } else {
            Fields::Read(m, "name", name);
        }
        if (name.empty()) {
            continue;
        }
        auto material = Material::Shared(name);
        Color c;
        if (Fields::Read(m, "color", c)) {
            material->SetColor(c);
        }
        read.push_back(std::move(material));
    }
    materials = std::move(read);
}

} // namespace engine
