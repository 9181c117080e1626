// MasterFishLottery: one weighted entry of a fish lottery, answering one bite outcome under its conditions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterFishLottery {
public:
    static constexpr std::string_view SerialTypeName = "MasterFishLottery";

    // The outcome of the bite roll an entry answers.
#define KINGDOM_FISH_LOTTERY_ATTRIBUTE(X) X(Hit, 0) X(Miss, 1)
    KINGDOM_ENUM_IN_CLASS(LotteryAttribute, int32_t, KINGDOM_FISH_LOTTERY_ATTRIBUTE)
#undef KINGDOM_FISH_LOTTERY_ATTRIBUTE

    MasterFishLottery() = default;
    // Every key is optional; nullopt when a number does not read within its width or a value is no
    // JSON string.
    static std::optional<MasterFishLottery> FromJson(const engine::JsonValue& row);
    static MasterFishLottery FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t LotteryId() const { return lotteryId; }
    // Parsed on each use: a missing or unknown name reads Hit (with the enumeration-error mark).
    LotteryAttribute Attribute() const;
    uint16_t Wait() const { return wait; }
    int32_t CountryLevel() const { return countryLevel; }
    uint32_t FinishedQuestId() const { return finishedQuestId; }
    // Parsed on each use: a missing or unknown name reads None (no condition).
    GameDate::Season Season() const;
    uint32_t FishId() const { return fishId; }
    const std::optional<std::string>& Date() const { return date; }
    // The real-date window holds now (an open window always does).
    bool TestLottery() const;

private:
    static const MasterRowReader<MasterFishLottery>& reader();

    uint32_t id = 0;
    uint32_t lotteryId = 0;
    std::optional<std::string> attribute;
    uint16_t wait = 0;
    int32_t countryLevel = 0;
    uint32_t finishedQuestId = 0;
    std::optional<std::string> season;
    uint32_t fishId = 0;
    std::optional<std::string> begDate;
    std::optional<std::string> endDate;
    std::optional<std::string> date;
};

} // namespace kingdom
