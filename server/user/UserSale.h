// UserSale: how often the player bought at one limited sale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/codec/JsonFwd.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

class MasterSale;

// Sale rows are only read: the counts change on the server through its sale script.
class UserSale {
public:
    static constexpr std::string_view SerialTypeName = "UserSale";

    // Made by the game: server id 0; marked changed.
    UserSale(uint32_t saleId, int32_t count);
    // A row of a server answer: "id", "sale_id" and "buy_count"; unmarked. nullopt when a key is
    // missing or a value does not read.
    static std::optional<UserSale> FromJson(const engine::JsonValue& row);
    static std::optional<UserSale> FromSerial(engine::SerialInfo& info);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t SaleId() const { return saleId; }
    int32_t BuyCount() const { return buyCount; }
    bool IsChanged() const { return changed; }
    // The first master sale row of the sale id; null when none.
    const ::kingdom::MasterSale* MasterSale() const;

    // Limited sales are offered and their table is loaded.
    static bool IsEnableSale() { return true; }

private:
    UserSale() = default;

    uint32_t id = 0;
    uint32_t saleId = 0;
    int32_t buyCount = 0;
    bool changed = false;
};

} // namespace kingdom
