// MasterHistory: one entry of the kingdom's chronicle: fixed to a day of a year, or added when a mission is completed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;
class GameDate;

class MasterHistory {
public:
    static constexpr std::string_view SerialTypeName = "MasterHistory";

    // Fixed: an entry of a fixed date; the others are added by a completed mission.
#define KINGDOM_MASTER_HISTORY_CATEGORY(X) X(Fixed, 0) X(Establish, 1) X(Discover, 2) X(Shop, 3)
    KINGDOM_ENUM_IN_CLASS(Category, int32_t, KINGDOM_MASTER_HISTORY_CATEGORY)
#undef KINGDOM_MASTER_HISTORY_CATEGORY

    MasterHistory() = default;
    // Every key is optional. "year" and "day" are read for a Fixed entry only, "mission" for the
    // other kinds only. nullopt when a number that is read does not parse or a value is no JSON
    // string.
    static std::optional<MasterHistory> FromJson(const engine::JsonValue& row);
    static MasterHistory FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t HistoryId() const { return historyId; }
    Category CategoryId() const { return catHistory; }
    uint16_t Year() const { return year; }
    // The 0-based day of the year (the row counts days from 1).
    int32_t Day() const { return static_cast<int32_t>(day) - 1; }
    // year x 30 + day - 1: orders the fixed entries.
    int32_t DateValue() const { return static_cast<int32_t>(year) * 30 + Day(); }
    uint32_t Mission() const { return mission; }
    const std::optional<std::string>& Message() const { return msg; }
    const std::optional<std::string>& Date() const { return date; }

    // A Fixed entry of today on the kingdom clock (false without a saved kingdom).
    bool IsToday() const;
    bool IsToday(const GameDate& today) const;
    // A Fixed entry dated today or earlier.
    bool IsBackDate() const;
    bool IsBackDate(const GameDate& today) const;
    // A Discover entry of that mission.
    bool IsDiscover(uint32_t quest) const;
    // An Establish or Shop entry of that mission.
    bool IsSimpleMission(uint32_t quest) const;

private:
    static const MasterRowReader<MasterHistory>& reader();
    static const MasterRowReader<MasterHistory>& fixedReader();
    static const MasterRowReader<MasterHistory>& missionReader();
    const MasterRowReader<MasterHistory>& kindReader() const;

    uint32_t historyId = 0;
    Category catHistory = Category::Fixed;
    uint16_t year = 0;
    uint16_t day = 0;
    uint32_t mission = 0;
    std::optional<std::string> msg;
    std::optional<std::string> date;
};

} // namespace kingdom
