// HairColorData: reading a colour set from its table.
#include "field/models/HairColorData.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "platform/engine/Material.h"

namespace kingdom {

namespace {

// "r,g,b" with each part an integer 0..255 (spaces around a part allowed); none otherwise.
std::optional<engine::Color> parseColor(std::string_view text)
{
    std::array<int32_t, 3> rgb{};
    for (size_t i = 0; i < rgb.size(); ++i) {
        const size_t comma = text.find(',');
        // The comma has to be missing on the third part and present on the first two. "1,2" fails
        // at the second part, which has no comma after it, and "1,2,3,4" fails at the third, which
        // still has one.
        if ((comma == std::string_view::npos) != (i + 1 == rgb.size())) {
            return std::nullopt;
        }
        std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        while (!part.empty() && part.back() == ' ') {
            part.remove_suffix(1);
        }
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), rgb[i]);
        // from_chars stops at the first character that is no digit, so comparing end with the end
        // of the part rejects "12a". "256" parses well and is refused only by the range check.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || rgb[i] < 0 || rgb[i] > 255) {
            return std::nullopt;
        }
    }
    return engine::Color(static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
                         static_cast<float>(rgb[2]) / 255.0f, 1.0f);
}

} // namespace

HairColorData::HairColorData()
    : colorNo(-1), hairColor(engine::Color::White()), hairShadow(engine::Color::White()),
      acceColor(engine::Color::White()), acceShadow(engine::Color::White()), optColor(engine::Color::White()),
      optShadow(engine::Color::White())
{
}

// The six colours are not set here, so they start from the header's transparent black, not from
// the white of the default constructor. When the table has no such set they stay that way, with
// colorData empty, while colorNo still keeps the requested number.
HairColorData::HairColorData(const nlohmann::ordered_json& table, int32_t colorNo) : colorNo(colorNo)
{
    const engine::JsonValue* set = engine::Json::GetObject(table, std::to_string(colorNo));
    if (!set) {
        return;
    }
    const auto read = [this, set](std::string_view key, engine::Color& out) {
        if (const std::optional<std::string> text = engine::Json::GetString(*set, key)) {
            const std::optional<engine::Color> color = parseColor(*text);
            // Unreadable text gives transparent black but no map entry. GetColor can therefore
            // report none where the plain accessor returns a colour.
            out = color.value_or(engine::Color::Clear());
            if (color) {
                colorData.emplace(std::string(key), *color);
            }
        }
    };
    read("HairColor", hairColor);
    read("HairShadow", hairShadow);
    read("AcceColor", acceColor);
    read("AcceShadow", acceShadow);
    read("OptColor", optColor);
    read("OptShadow", optShadow);
}

std::optional<engine::Color> HairColorData::GetColor(std::string_view key) const
{
    // At most one underscore is dropped: "_HairColor" looks up "HairColor", while "__HairColor"
    // looks up "_HairColor" and finds nothing.
    if (!key.empty() && key.front() == '_') {
        key.remove_prefix(1);
    }
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string.
    const auto found = colorData.find(key);
    return found == colorData.end() ? std::nullopt : std::optional<engine::Color>(found->second);
}

bool HairColorData::CheckPropertyName(std::string_view name)
{
    for (std::string_view known : {"HairColor", "HairShadow", "AcceColor", "AcceShadow", "OptColor", "OptShadow"}) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

bool HairColorData::CheckHairMaterial(const engine::Material* material)
{
    return material && material->ShaderName().find("Custom/CharaHair") != std::string::npos;
}

int32_t HairColorData::CompareTo(const HairColorData* other) const
{
    if (!other) {
        return -1;
    }
    // Comparing instead of subtracting keeps the result right for numbers far apart, where a
    // difference could overflow int32_t.
    return colorNo < other->colorNo ? -1 : (colorNo > other->colorNo ? 1 : 0);
}

} // namespace kingdom
