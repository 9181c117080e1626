// MasterItemLottery: one row of the item lottery table: a weighted item of a lottery, limited by dates, kingdom level, a finished quest and a season.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterItemLottery {
public:
    static constexpr std::string_view SerialTypeName = "MasterItemLottery";

    MasterItemLottery() = default;
    // Every key is optional; nullopt when a whole number does not read or fit, or a value is no JSON
    // string.
    static std::optional<MasterItemLottery> FromJson(const engine::JsonValue& row);
    static MasterItemLottery FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t LotteryId() const { return lotteryId; }
    int32_t Wait() const { return wait; }
    int32_t CountryLevel() const { return countryLevel; }
    uint32_t FinishedQuestId() const { return finishedQuestId; }
    // The season text parsed by member name on each read; None without one (an unknown name reads
    // None and leaves the enumeration error set).
    GameDate::Season Season() const;
    const std::optional<std::string>& SeasonName() const { return season; }
    uint32_t ItemId() const { return itemId; }
    int32_t Num() const { return num; }
    const std::optional<std::string>& BegDate() const { return begDate; }
    const std::optional<std::string>& EndDate() const { return endDate; }
    const std::optional<std::string>& Date() const { return date; }

    // The row's date window: open when either end is empty or "NULL", else the server-corrected
    // now must lie in [begin, end).
    bool TestLottery() const;

private:
    static const MasterRowReader<MasterItemLottery>& reader();

    uint32_t id = 0;
    uint32_t lotteryId = 0;
    uint16_t wait = 0;
    int32_t countryLevel = 0;
    uint32_t finishedQuestId = 0;
    std::optional<std::string> season;
    uint32_t itemId = 0;
    uint16_t num = 0;
    std::optional<std::string> begDate;
    std::optional<std::string> endDate;
    std::optional<std::string> date;
};

} // namespace kingdom
