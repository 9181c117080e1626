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
    const nlohmann::ordered_json* list = Fields::List(fields, "materials");
    if (!list) {
        return;
    }
    // The new list is built aside and moved in at the end. Data without a list has already
    // returned above, so the materials held and the record of copies stay as they were.
    std::vector<std::shared_ptr<Material>> read;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::ordered_json& m = (*list)[i];
        Fields::Within at("materials", i);
        std::string name;
        if (m.is_string()) {
            name = m.get<std::string>();
        } else if (m.is_object()) {
            Fields::Read(m, "name", name);
        } else {
            Fields::Refuse("", "a material name or an object", m);
        }
        // An entry without a name is dropped, not held as null, so later ones move up: "a", "",
        // "b" gives two materials with "b" at index 1.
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
        if (const nlohmann::ordered_json* colors = Fields::Object(m, "colors")) {
            Fields::Within inColors("colors");
            for (const auto& entry : colors->items()) {
                if (Color named; Fields::Read(*colors, entry.key(), named)) {
                    material->SetColor(entry.key(), named);
                }
            }
        }
        if (const nlohmann::ordered_json* textures = Fields::Object(m, "textures")) {
            Fields::Within inTextures("textures");
            for (const auto& [property, path] : textures->items()) {
                const std::optional<std::string> file = Fields::AsString(path, property);
                std::shared_ptr<Texture2D> texture = file ? Texture2D::LoadResource(*file) : nullptr;
                // A value that gives no path and a path that gives no texture both end here; the
                // property keeps what it had and the other textures are still read.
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
    // These are bare addresses, so old ones must go with the old list: a shared material later
    // placed at a freed copy's address would pass for this renderer's own and be changed for
    // everyone.
    ownCopies.clear();
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials()
{
    // Taken by reference so that the copy replaces the shared entry in its slot. Null entries stay
    // null, and a material listed twice becomes two separate copies.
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
        // The old entry's address must be struck out before the slot is overwritten. Setting the
        // very copy already held therefore makes it count as shared again.
        std::erase(ownCopies, materials.front().get());
        materials.front() = std::move(value);
    }
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    // This copies every shared entry of the list, not just the first.
    const std::vector<std::shared_ptr<Material>>& own = OwnMaterials();
    return own.empty() ? nullptr : own.front();
}

} // namespace engine
