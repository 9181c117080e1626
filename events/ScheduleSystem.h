// ScheduleSystem: the event schedule component on the persistent game-system object: the event labels, the schedule rows and today's rows, the "EventName" table, the reserved-event cache, held-back event and guide test.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "events/schedule/EventLabelList.h"
#include "platform/engine/Component.h"
#include "world/AreaName.h"

namespace kingdom {

class GameDate;
class HumanData;
class ScheduleData;

class ScheduleSystem : public engine::Component {
public:
    KINGDOM_ENUM_IN_CLASS(EventLabel, int32_t, KINGDOM_EVENT_LABEL)

    using RowList = std::vector<std::shared_ptr<ScheduleData>>;

    std::string_view TypeName() const override { return "ScheduleSystem"; }

    // ---- Schedule rows ----

    // Reads the rows of "Schedule" (7 words a line; other lines, empty ones and "#" comments are
    // skipped) and the language's "EventName" table.
    void initialLoad();
    // Today's rows: those of every row whose year and day words match the date, in resource order.
    void createTodayList(const GameDate& today);
    const std::optional<RowList>& ListEventsAll() const { return listEvents; }
    const std::optional<RowList>& ListTodays() const { return listTodays; }
    // The first of today's rows of the label whose onlooker window is open; none for a wedding
    // label unless a wedding is due today.
    std::shared_ptr<ScheduleData> TestTodayEvent(EventLabel label) const;
    // The area of the first row of the label; unknown without one.
    AreaName GetEventArea(EventLabel label) const;
    AreaName FindArea(EventLabel label) const { return GetEventArea(label); }

    // ---- "EventName": one entry of texts per label name ----

    // The entry's text under opt; none without the table, the entry or the text.
    std::optional<std::string> getEventName(EventLabel label, std::string_view opt) const;
    // The title, else (missing or empty) the generic event text.
    std::string GetTitle(EventLabel label) const;
    std::optional<std::string> GetDayString(EventLabel label) const { return getEventName(label, "day"); }
    std::optional<std::string> GetDescription(EventLabel label) const { return getEventName(label, "description"); }
    std::optional<std::string> GetIcon(EventLabel label) const { return getEventName(label, "icon"); }
    // The event scene's template name under "Event/".
    std::optional<std::string> GetPrefabName(EventLabel label) const { return getEventName(label, "prefab"); }
    // Where a requested event takes place; unknown when missing.
    AreaName GetArea(EventLabel label) const;
    // Whether the held event is played with the player watching; true when missing or empty.
    bool IsSpectator(EventLabel label) const;
    // Whether a refused event is announced as cancelled; false unless "true" in any case.
    bool IsEnableCancel(EventLabel label) const;

    // ---- Held events ----

    // Whether the citizen is held by the coming events (or it is late night for the player heading
    // into a dungeon).
    bool TestReserve(HumanData* /*man*/, AreaName /*nextArea*/)
    {
        // pending: the reservations of the coming events
        return false;
    }
    // Drops the reserved-event cache; at the first period of the morning today's rows are built again.
    void CleanupCacheEventReserve();
    // The schedule's work at a moment of the clock: at the first period of the morning the day's
    // event list is built; every period's events are started or resolved silently.
    void Check(const GameDate& now);
    // True while an event for the player is held back; none is held before the schedule runs.
    bool IsSkipTimeEvent() const { return false; }
    // A guide panel may open now: no guide is shown, no event warp runs and no event of the
    // player is held back.
    bool TestCollisionGuideEvent() const;
    // Announces the player's held-back event, if any; cb follows an accepted announcement.
    void PrintDelayPanel(std::function<void()> cb);

    // True while the player leaves a dungeon for an accepted event: from the moment the dungeon is
    // told to end until the player is out of it.
    static inline bool isReservedEvent = false;

private:
    // The "EventName" table: label name to an object of texts.
    std::shared_ptr<const nlohmann::ordered_json> dicEvents;
    std::optional<RowList> listEvents;
    std::optional<RowList> listTodays;
};

} // namespace kingdom
