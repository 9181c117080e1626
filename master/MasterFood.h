// MasterFood: one row of the food table: what eating a food does to a citizen and the effect and sound of the meal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterFood {
public:
    static constexpr std::string_view SerialTypeName = "MasterFood";

    MasterFood() = default;
    // "food_id", "manpuku" and "date" are required. The other numbers read 0 when missing, null or
    // empty, and "se" reads none when missing or empty; nullopt when a number does not read or a
    // value is no JSON string.
    static std::optional<MasterFood> FromJson(const engine::JsonValue& row);
    static MasterFood FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t FoodId() const { return foodId; }
    int32_t Happy() const { return happy; }
    int32_t Manpuku() const { return manpuku; }
    // Experience of agility, strength and spirit (read as signed texts: a negative one wraps).
    uint32_t ExpSpeed() const { return expSpeed; }
    uint32_t ExpStamina() const { return expStamina; }
    uint32_t ExpSpirit() const { return expSpirit; }
    uint32_t EffectId() const { return effectId; }
    // The effect object's name of the effect row; none without such a row.
    std::optional<std::string> EffectName() const;
    const std::optional<std::string>& SE() const { return se; }
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterFood>& reader();

    uint32_t foodId = 0;
    int32_t happy = 0;
    int32_t manpuku = 0;
    uint32_t expSpeed = 0;
    uint32_t expStamina = 0;
    uint32_t expSpirit = 0;
    uint32_t effectId = 0;
    std::optional<std::string> se;
    std::string date;
};

} // namespace kingdom
