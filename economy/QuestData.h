// QuestData: a citizen's quest book: the quests taken on and the quests completed, with its saved record.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/util/DateTime.h"

namespace kingdom {

// The book stores quest ids, real-world dates and counters only; the quest rows are looked up
// when needed by the quest rules, which work on these lists.
class QuestData {
public:
    // Most quests a book holds at once.
    static constexpr int32_t limitCurrent = 20;

    // One quest taken on; id 0 marks an empty record.
    class Current {
    public:
        // The empty record a reader starts from.
        Current() = default;
        // A quest taken on now-or-then (begDate) from a giver (0: none) with the quest's day
        // limit: fewer than 2 days give 1 day left, fewer than 1 an unlimited quest.
        Current(uint32_t qID, int32_t limitDays, uint32_t ownerId, const DateTime& begDate);

        uint32_t QuestID() const { return qID; }
        bool IsNew() const { return isNew; }
        int32_t LeftDay() const { return leftDay; }
        uint32_t OwnerId() const { return ownerId; }
        const DateTime& BegDate() const { return begDate; }
        bool Unlimited() const { return unlimited; }
        // Clears the new mark; returns whether it was set.
        bool SetReaded();
        // One day less unless unlimited; returns the days left.
        int32_t DecLeft();

        // qID; only for a quest: isNew, leftDay, ownerId, begDate (text), unlimited.
        void Save5792() const;
        static Current Load5792();

        bool operator==(const Current&) const = default;

    private:
        uint32_t qID = 0;
        bool isNew = false;
        int32_t leftDay = 0;
        uint32_t ownerId = 0;
        DateTime begDate = DateTime::MinValue();
        bool unlimited = false;
    };

    // One quest completed; id 0 marks an empty record.
    class Finished {
    public:
        static constexpr int8_t WeekNone = -1;

        Finished() = default;
        // mode is the quest's mode at completion; weekValue its weekday condition or WeekNone.
        Finished(uint32_t qID, const DateTime& realDay, uint8_t mode, int8_t weekValue)
            : qID(qID), realDay(realDay), mode(mode), weekValue(weekValue)
        {
        }

        uint32_t QuestID() const { return qID; }
        const DateTime& RealDay() const { return realDay; }
        uint8_t Mode() const { return mode; }
        void SetMode(uint8_t value) { mode = value; }
        int8_t WeekValue() const { return weekValue; }
        void SetWeekValue(int8_t value) { weekValue = value; }

        // qID; only for a quest: realDay (text), mode (1 byte), weekValue (1 signed byte).
        void Save5792() const;
        static Finished Load5792();

        bool operator==(const Finished&) const = default;

    private:
        uint32_t qID = 0;
        DateTime realDay = DateTime::MinValue();
        uint8_t mode = 0;
        int8_t weekValue = WeekNone;
    };

    QuestData() = default;

    // The completed quests, made empty on first use.
    std::vector<Finished>& ListCompleted();
    const std::optional<std::vector<Finished>>& CompletedRecords() const { return listCompleted; }
    // The current quests in the order taken; none until the first (always present after a load).
    std::optional<std::vector<Current>>& ListCurrent() { return listCurrent; }
    const std::optional<std::vector<Current>>& ListCurrent() const { return listCurrent; }
    // More than limitCurrent - 1 quests are current.
    bool IsLimit() const;
    // Whether the quest counts as completed: any completion record without retry; with retry a
    // daily, weekday or weekly quest only until its reset (modes as the quest rows number them:
    // Daily 2, DayOfWeek 3, Weekly 4).
    bool IsCompleted(uint32_t qID, bool retry) const;

    // The reset rules; the quest day begins at 17:00 and the quest week on Monday at 17:00.
    static bool IsChangeDaily(const DateTime& begDate, const DateTime& nowDate);
    static bool IsChangeDayOfWeek(const DateTime& begDate, const DateTime& nowDate, int32_t week);
    static bool IsChangeWeekly(const DateTime& begDate, const DateTime& today);

    // Completed count (int32) and records, then current count (int32) and records.
    void Save5792() const;
    static QuestData Load5792();

private:
    std::optional<std::vector<Finished>> listCompleted;
    std::optional<std::vector<Current>> listCurrent;
    std::optional<std::vector<uint32_t>> listRealOver; // memory only
};

} // namespace kingdom
