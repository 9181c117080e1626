// Renderer: its materials from scene data.
#include "platform/engine/Renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Texture2D.h"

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
        if (std::string shader; Fields::Read(m, "shader", shader)) {
            material->SetShaderName(std::move(shader));
        }
        if (auto colors = m.is_object() ? m.find("colors") : m.end(); m.is_object() && colors != m.end() &&
                                                                      colors->is_object()) {
            for (const auto& [property, value] : colors->items()) {
                if (Color named; Fields::Read(*colors, property, named)) {
                    material->SetColor(property, named);
                }
            }
        }
        if (auto textures = m.is_object() ? m.find("textures") : m.end(); m.is_object() && textures != m.end() &&
                                                                          textures->is_object()) {
            for (const auto& [property, path] : textures->items()) {
                std::shared_ptr<Texture2D> texture =
                    path.is_string() ? Texture2D::LoadResource(path.get<std::string>()) : nullptr;
                if (!texture) {
                    Debug::LogWarning("Renderer: no texture for " + property + " of " + name);
                    continue;
                }
                material->SetTexture(property, std::move(texture));
            }
        }
        read.push_back(std::move(material));
    }
    materials = std::move(read);
    ownCopies.clear();
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials()
{
    for (auto& material : materials) {
        if (material && std::find(ownCopies.begin(), ownCopies.end(), material.get()) == ownCopies.end()) {
            material = Material::Instantiate(*material);
            ownCopies.push_back(material.get());
        }
    }
    return materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> value)
{
    materials = std::move(value);
    ownCopies.clear();
    for (const auto& material : materials) {
        ownCopies.push_back(material.get());
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value)
{
    if (materials.empty()) {
        materials.push_back(std::move(value));
    } else {
        std::erase(ownCopies, materials.front().get());
        materials.front() = std::move(value);
    }
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    const std::vector<std::shared_ptr<Material>>& own = OwnMaterials();
    return own.empty() ? nullptr : own.front();
}

} // namespace engine
