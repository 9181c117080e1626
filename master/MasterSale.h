// MasterSale: a limited-count sale of one gem-shop article at a special price.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"
#include "master/MasterShop.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterSale {
public:
    static constexpr std::string_view SerialTypeName = "MasterSale";

    MasterSale() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterSale> FromJson(const engine::JsonValue& row);
    // The cache names the fields in their own spelling ("saleId", "masterShopId", ...).
    static MasterSale FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t SaleId() const { return saleId; }
    uint32_t MasterShopId() const { return masterShopId; }
    uint32_t LimitCount() const { return limitCount; }
    // 0 keeps the shop row's price.
    uint32_t LimitPrice() const { return limitPrice; }
    const std::optional<std::string>& Date() const { return date; }
    // The shop row on sale, remembered once found; null when no row has the id.
    const MasterShop* Shop() const;

private:
    static const MasterRowReader<MasterSale>& jsonReader();
    static const MasterRowReader<MasterSale>& cacheReader();

    uint32_t saleId = 0;
    uint32_t masterShopId = 0;
    uint32_t limitCount = 0;
    uint32_t limitPrice = 0;
    std::optional<std::string> date;
    mutable std::optional<MasterShop> shop;
};

} // namespace kingdom
