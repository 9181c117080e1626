// HairColorData: one numbered colour set for hair, beard, accessories and options, read from a colour table such as "HairColor".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"

namespace engine {
class Material;
}

namespace kingdom {

class HairColorData {
public:
    // The set under the key of colorNo written in decimal. Each entry is the text "r,g,b" of three
    // integers 0..255 (alpha 255); a missing or unreadable entry is transparent black.
    HairColorData(const nlohmann::ordered_json& table, int32_t colorNo);
    // The default set: number -1, white in all six colours.
    HairColorData();

    int32_t ColorNo() const { return colorNo; }
    const engine::Color& HairColor() const { return hairColor; }
    const engine::Color& HairShadow() const { return hairShadow; }
    const engine::Color& AcceColor() const { return acceColor; }
    const engine::Color& AcceShadow() const { return acceShadow; }
    const engine::Color& OptColor() const { return optColor; }
    const engine::Color& OptShadow() const { return optShadow; }
    // The colour read under that key ("HairColor"; a leading "_" is dropped); none when it was
    // not read.
    std::optional<engine::Color> GetColor(std::string_view key) const;
    // True for the six colour names.
    static bool CheckPropertyName(std::string_view name);
    // True for a material whose shader is the hair shader.
    static bool CheckHairMaterial(const engine::Material* material);
    // Orders sets by colour number: negative, zero or positive; -1 against no set.
    int32_t CompareTo(const HairColorData* other) const;

private:
    int32_t colorNo;
    engine::Color hairColor = engine::Color::Clear();
    engine::Color hairShadow = engine::Color::Clear();
    engine::Color acceColor = engine::Color::Clear();
    engine::Color acceShadow = engine::Color::Clear();
    engine::Color optColor = engine::Color::Clear();
    engine::Color optShadow = engine::Color::Clear();
    std::map<std::string, engine::Color, std::less<>> colorData;
};

} // namespace kingdom
