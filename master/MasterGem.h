// MasterGem: one pack of gems (the paid currency) that the store offers: its product id, price and gem amount.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterGem {
public:
    static constexpr std::string_view SerialTypeName = "MasterGem";

    MasterGem() = default;
    // Every key is required; nullopt when one is missing, a whole number does not read or a value
    // is no JSON string. A price that does not read is 0.
    static std::optional<MasterGem> FromJson(const engine::JsonValue& row);
    static MasterGem FromCache(const engine::SerialInfo& entry);
    // The product id is stored under "item_id".
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    // The store's product id.
    const std::optional<std::string>& ItemId() const { return itemId; }
    double Price() const { return price; }
    int32_t Gem() const { return gem; }
    const std::optional<std::string>& GemName() const { return gName; }
    const std::optional<std::string>& Description() const { return description; }
    int32_t Version() const { return ver; }
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterGem>& jsonReader();
    static const MasterRowReader<MasterGem>& cacheHead();
    static const MasterRowReader<MasterGem>& cacheTail();

    uint32_t id = 0;
    std::optional<std::string> itemId;
    double price = 0;
    int32_t gem = 0;
    std::optional<std::string> gName;
    std::optional<std::string> description;
    int32_t ver = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
