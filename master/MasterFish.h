// MasterFish: one row of the fish table: a fish's name, strength, pull, catch item and fight picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterFish {
public:
    static constexpr std::string_view SerialTypeName = "MasterFish";

    MasterFish() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterFish> FromJson(const engine::JsonValue& row);
    static MasterFish FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t FishId() const { return fishId; }
    const std::optional<std::string>& Name() const { return name; }
    // 0: landed at once without a fight.
    uint32_t Hp() const { return hp; }
    uint32_t Tension() const { return tension; }
    uint32_t ItemId() const { return itemId; }
    const std::optional<std::string>& Picture() const { return picture; }
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterFish>& reader();

    uint32_t fishId = 0;
    std::optional<std::string> name;
    uint32_t hp = 0;
    uint32_t tension = 0;
    uint32_t itemId = 0;
    std::optional<std::string> picture;
    std::optional<std::string> date;
};

} // namespace kingdom
