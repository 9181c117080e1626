// MasterTrapLottery: one row of the trap-lottery table: a weighted choice of a trap within a lottery.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterTrapLottery {
public:
    static constexpr std::string_view SerialTypeName = "MasterTrapLottery";

    MasterTrapLottery() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterTrapLottery> FromJson(const engine::JsonValue& row);
    static MasterTrapLottery FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t LotteryId() const { return lotteryId; }
    uint16_t Wait() const { return wait; }
    // The trap row chosen; a trap id that no row has means that nothing happens.
    uint32_t TrapId() const { return trapId; }
    const std::string& Date() const { return date; }

private:
    static const MasterRowReader<MasterTrapLottery>& reader();

    uint32_t id = 0;
    uint32_t lotteryId = 0;
    uint16_t wait = 0;
    uint32_t trapId = 0;
    std::string date;
};

} // namespace kingdom
