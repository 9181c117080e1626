// MasterLimitedEvent: one row of the limited-event master table: a time-limited event with its texts and windows, and an optional regular event beside it.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

#define KINGDOM_LIMITED_EVENT_TYPE(X) X(Unknown, 0) X(Dungeon, 1) X(PvP, 2) X(Job, 3)
KINGDOM_ENUM(LimitedEventType, int32_t, KINGDOM_LIMITED_EVENT_TYPE)
#undef KINGDOM_LIMITED_EVENT_TYPE

class MasterLimitedEvent {
public:
    static constexpr std::string_view SerialTypeName = "MasterLimitedEvent";

    MasterLimitedEvent() = default;
    // An event of that id running from begDate until endDate, without texts (events that code
    // makes for itself).
    template <std::integral Id>
    MasterLimitedEvent(Id id, std::string begDate, std::string endDate)
        : eventId(static_cast<uint32_t>(id)), begDate(std::move(begDate)), endDate(std::move(endDate))
    {
    }

    // The ten keys up to "date" are required, the regular event's four are optional. nullopt when
    // the row is unreadable.
    static std::optional<MasterLimitedEvent> FromJson(const engine::JsonValue& row);
    static MasterLimitedEvent FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t EventId() const { return eventId; }
    const std::optional<std::string>& Name() const { return name; }
    const std::optional<std::string>& Description() const { return description; }
    const std::optional<std::string>& BegDate() const { return begDate; }
    const std::optional<std::string>& PeriodDate() const { return periodDate; }
    const std::optional<std::string>& EndDate() const { return endDate; }
    const std::optional<std::string>& Url() const { return url; }
    const std::optional<std::string>& Banner() const { return banner; }
    const std::optional<std::string>& Date() const { return date; }

    // The type text read on each use: Unknown without one, and for a name that is no type.
    LimitedEventType Type() const;
    bool IsDungeon() const { return Type() == LimitedEventType::Dungeon; }
    bool IsPvp() const { return Type() == LimitedEventType::PvP; }
    bool IsJob() const { return Type() == LimitedEventType::Job; }

    // begDate <= the server-corrected now < periodDate; false without a game-system object or a date.
    bool IsHoldingPeriod() const;
    // begDate <= the server-corrected now < endDate; false without a game-system object or a date.
    bool IsActiveDate() const;

    // A row of type Unknown describes only a regular event, in its plain fields; a typed row may
    // carry one in its "2" fields.
    bool IsRegularEventOnly() const { return Type() == LimitedEventType::Unknown; }
    const std::optional<std::string>& Url2() const { return IsRegularEventOnly() ? url : url2; }
    const std::optional<std::string>& Banner2() const { return IsRegularEventOnly() ? banner : banner2; }
    const std::optional<std::string>& Description2() const { return IsRegularEventOnly() ? description : description2; }
    const std::optional<std::string>& EndDate2() const { return IsRegularEventOnly() ? endDate : endDate2; }
    bool IsRegularEventExist() const;

    // The table's key.
    uint32_t eventId = 0;

private:
    static const MasterRowReader<MasterLimitedEvent>& reader();

    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<std::string> description;
    std::optional<std::string> begDate; // "yyyy-MM-dd HH:mm:ss"
    std::optional<std::string> periodDate;
    std::optional<std::string> endDate;
    std::optional<std::string> url;
    std::optional<std::string> banner;
    std::optional<std::string> date;
    std::optional<std::string> url2;
    std::optional<std::string> banner2;
    std::optional<std::string> description2;
    std::optional<std::string> endDate2;
};

} // namespace kingdom
