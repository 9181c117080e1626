// Material: colour properties and the table of shared materials.
#include "platform/engine/Material.h"

#include "platform/engine/Texture2D.h"

namespace engine {

namespace {
// Stores material properties in maps by property name, with a fallback value for a name not found,
// and keeps one program-wide table of shared materials. The table is made on first use and holds a
// strong reference to each material, so a shared one lives at least until the table is cleared.
// Instances are copies that never enter the table.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& SharedTable()
{
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> table;
    return table;
}
} // namespace

// Storing white here is what makes the main colour white: the lookup's own fallback is black.
Material::Material(std::string name) : name(std::move(name)) { colors["_Color"] = engine::Color::White(); }

Color Material::GetColor(std::string_view property) const
{
    auto it = colors.find(property);
    return it == colors.end() ? engine::Color::Black() : it->second;
}

void Material::SetColor(std::string_view property, const engine::Color& value)
{
    // The maps compare with std::less<>, so a string_view is looked up directly and a string is
    // built only for a new property.
    if (auto it = colors.find(property); it != colors.end()) {
        it->second = value;
    } else {
        colors.emplace(std::string(property), value);
    }
}

bool Material::HasProperty(std::string_view property) const { return colors.find(property) != colors.end(); }

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const
{
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> value)
{
    if (auto it = textures.find(property); it != textures.end()) {
        it->second = std::move(value);
    } else {
        textures.emplace(std::string(property), std::move(value));
    }
}

std::vector<std::string> Material::ColorPropertyNames() const
{
    std::vector<std::string> names;
    for (const auto& [property, value] : colors) {
        names.push_back(property);
    }
    return names;
}

Vector4 Material::GetVector(std::string_view property) const
{
    const auto it = vectors.find(property);
    return it != vectors.end() ? it->second : Vector4();
}

void Material::SetVector(std::string_view property, const Vector4& value)
{
    vectors.insert_or_assign(std::string(property), value);
}

Vector2 Material::GetTextureOffset(std::string_view property) const
{
    const auto it = textureOffsets.find(property);
    return it != textureOffsets.end() ? it->second : Vector2();
}

void Material::SetTextureOffset(std::string_view property, const Vector2& value)
{
    textureOffsets.insert_or_assign(std::string(property), value);
}

std::shared_ptr<Material> Material::Instantiate(const Material& source)
{
    // The maps are copied, so colour changes stay private, but the texture pointers still lead to
    // the same textures as the source's.
    auto copy = std::make_shared<Material>(source);
    copy->name = source.name + " (Instance)";
    return copy;
}

std::shared_ptr<Material> Material::Shared(std::string_view name)
{
    auto& table = SharedTable();
    if (auto it = table.find(name); it != table.end()) {
        return it->second;
    }
    // The key is the name asked for; a later SetName on the material does not move its entry.
    auto made = std::make_shared<Material>(std::string(name));
    table.emplace(std::string(name), made);
    return made;
}

// Materials still held elsewhere live on, but the next request for their name makes a new,
// separate object.
void Material::ClearShared() { SharedTable().clear(); }

} // namespace engine
