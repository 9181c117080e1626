// ScheduleSystem: the event schedule component on the persistent game-system object: the event labels, the schedule rows and today's rows, the "EventName" table, the reserved-event cache, held-back event and guide test.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "events/schedule/EventFormatPicnic.h"
#include "events/schedule/EventLabel.h"
#include "platform/engine/Component.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AnimalData;
class EventCheck;
class GameDate;
class HumanData;
class ScheduleData;

class ScheduleSystem : public engine::Component {
public:
    using EventLabel = kingdom::EventLabel;

    using RowList = std::vector<std::shared_ptr<ScheduleData>>;

    // One happening event: its label, the row that made it due and its cast.
    class delayEventPC {
    public:
        delayEventPC(EventLabel label, std::shared_ptr<ScheduleData> row, std::shared_ptr<EventCheck> check)
            : evtLabel(label), scheduleData(std::move(row)), evtCheck(std::move(check))
        {
        }
        EventLabel Label() const { return evtLabel; }
        const std::shared_ptr<ScheduleData>& Row() const { return scheduleData; }
        const std::shared_ptr<EventCheck>& Check() const { return evtCheck; }
        // The row's resolved area; whether it is the player's current area.
        AreaName GetArea() const;
        bool TestArea() const;

    private:
        EventLabel evtLabel;
        std::shared_ptr<ScheduleData> scheduleData;
        std::shared_ptr<EventCheck> evtCheck;
    };

    // An event requested by a talk between two creatures.
    class EventFromTalk {
    public:
        EventFromTalk(std::string name, std::shared_ptr<AnimalData> a1, std::shared_ptr<AnimalData> a2)
            : evtName(std::move(name)), own1(std::move(a1)), own2(std::move(a2))
        {
        }
        const std::string& EventName() const { return evtName; }
        const std::shared_ptr<AnimalData>& Animal1() const { return own1; }
        const std::shared_ptr<AnimalData>& Animal2() const { return own2; }
        bool IsMatch(std::string_view name) const { return !name.empty() && !evtName.empty() && evtName == name; }

    private:
        std::string evtName;
        std::shared_ptr<AnimalData> own1;
        std::shared_ptr<AnimalData> own2;
    };

    // A picnic waiting to be staged: its label, the picnic item and the participants.
    using EventFormatPicnic = kingdom::EventFormatPicnic;

    std::string_view TypeName() const override { return "ScheduleSystem"; }
    // The silent outcomes, "silentEvent" + the label's name.
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Clears the world registry and loads the schedule (before any world is made).
    void Awake() override;
    // Loads the rows and the names again and builds today's rows.
    void ResetSchedule();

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

    // Drops the reserved-event cache; at the first period of the morning today's rows are built again.
    void CleanupCacheEventReserve();
    // The koku step: the due rows are cast, sorted, one may be held for the player, the others are
    // sent to their places and resolved silently; the day change starts at once. Always false.
    bool Check(const GameDate& today);
    // True while an event for the player is held.
    bool IsSkipTimeEvent() const { return static_cast<bool>(cacheEventPC); }
    const std::shared_ptr<delayEventPC>& HeldEvent() const { return cacheEventPC; }
    void SetHeldEvent(std::shared_ptr<delayEventPC> held) { cacheEventPC = std::move(held); }
    const std::optional<std::vector<std::shared_ptr<delayEventPC>>>& ListNowEvent() const { return listNowEvent; }
    // The frame step of the held event: true when it made the event scene.
    bool DelayEventPC();
    // Whether the held event is played as a scene.
    bool testSpectator() const;
    // Dispatches the pending events: each is sent to its place and resolved silently, except (unless
    // isAll) the first in the player's area that does not list the player, which is held.
    void cleanupDustEventList(bool isAll);
    // Whether the coming events reserve the citizen; nextArea is where the player is heading.
    bool TestReserve(const HumanData* man, AreaName nextArea);
    // Drops the reserved-event cache of the running schedule (the title screen starts).
    static void ResetTitle();
    // Resolves the label's event without a scene: "silentEvent" + its name.
    void SilentEvent(EventLabel label);

    // ---- Events requested by talks ----

    void AddTalkEventArg(std::string e, std::shared_ptr<AnimalData> a1, std::shared_ptr<AnimalData> a2);
    // Takes out the oldest request of that name; null when none.
    std::shared_ptr<EventFromTalk> pickupTalkEvent(std::string_view eName);
    // The temple request named key: the second creature's citizen hands the temple generation to
    // the first's.
    void silentTempleInherit(std::string_view key);
    // The school day when the player stays away: every other student learns.
    void skipPcSchool();
    // A guide panel may open now: no guide is shown, no event warp runs and no event of the
    // player is held back.
    bool TestCollisionGuideEvent() const;
    // Announces the player's held-back event, if any: the angel panel for a principal, else the
    // yes/no dialog; cb is the dungeon's way out (ScheduleSystemAnnounce.cpp).
    void PrintDelayPanel(std::function<void()> cb);
    // The yes/no dialog; false when none opened.
    bool openEventSelector(const std::string& msg, std::function<void()> cb);
    // No: the event is resolved silently and the next one of the player announced.
    void closeCancelEventClick();
    // Yes (or the angel panel closed): the player goes to the event.
    void closeReportButtonClick();
    static bool IsReservedEvent() { return isReservedEvent; }

    // True while the player leaves a dungeon for an accepted event: from the moment the dungeon is
    // told to end until the player is out of it.
    static inline bool isReservedEvent = false;

private:
    friend class ScheduleSystemTestAccess;
    // The announcement's text of the label.
    std::string announcement(EventLabel label) const;
    engine::Routine delayStartEventWarp();

    // The "EventName" table: label name to an object of texts.
    std::shared_ptr<const nlohmann::ordered_json> dicEvents;
    std::optional<RowList> listEvents;
    std::optional<RowList> listTodays;
    std::shared_ptr<delayEventPC> cacheEventPC;
    std::optional<std::vector<std::shared_ptr<delayEventPC>>> listNowEvent;
    std::optional<std::vector<uint32_t>> cacheEventReserve;
    std::function<void()> callbackDungeon;
    std::optional<std::vector<std::shared_ptr<EventFromTalk>>> listTalkEventArg;
};

} // namespace kingdom
