// HistoryData: the kingdom's chronicle: the lines written in play, grouped by the moment they were written, merged with the master history for display, and the record "ws_history".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class GameDate;
class HumanData;

// Lines are never written before the start date of a new kingdom. A line joins the entry written
// at the same moment of the clock (year, day, part of the day and period); entries made from a
// year and a day carry that day's first period of the morning.
class HistoryData {
public:
    // The kinds of line with a text of their own (SystemText HistoryDungeonSuccess ..
    // HistoryLoseDragon); Unknown has none.
#define KINGDOM_HISTORY_KIND(X)                                                                      \
    X(Unknown, 0) X(DungeonSuccess, 1) X(DungeonKillBoss, 2) X(NewKing, 3) X(KingDead, 4)             \
    X(LoseDragon, 5) X(NewQueen, 6) X(QueenDead, 7)
    KINGDOM_ENUM_IN_CLASS(Kind, int32_t, KINGDOM_HISTORY_KIND)
#undef KINGDOM_HISTORY_KIND

    // One entry: a moment and its lines.
    class HistoryInfo {
    public:
        // An entry of a day (morning, first period) with one line.
        HistoryInfo(int32_t year, int32_t day, std::string line);
        // An entry at the clock's present value with one line.
        explicit HistoryInfo(std::string line);
        // An entry of a value with its lines as stored (none: a list that could not be read).
        HistoryInfo(int32_t when, std::optional<std::vector<std::string>> msg);

        GameDate Date() const;
        int32_t WhenValue() const { return when; }
        int32_t Year() const;
        // The 0-based day of the year.
        int32_t Day() const;
        // YearDayFormat2 with the year and the 1-based day; none without the text.
        std::optional<std::string> WhenStr() const;
        // Every line in order, a line that is not empty through the replacement table.
        std::vector<std::string> Messages() const;
        // The lines as stored.
        const std::optional<std::vector<std::string>>& Lines() const { return msg; }
        void Append(std::string str);
        // Puts the line in front of the others.
        void Insert(std::string str);
        // True for an empty line; else whether the entry is of that year and day and one of its
        // Messages equals the line.
        bool CheckMulti(int32_t year, int32_t day, std::string_view str) const;

        // The text with each pair of the language's "Replace" resource applied in the table's
        // order: every occurrence of the key, left to right, becomes the value (the inserted text
        // is not searched again). The text as it is without the resource.
        static std::string replaceMessage(std::string_view text);
        // Forgets the replacement table; the next use reads it again.
        static void ResetReplace();

        // when (int32), the lines as a list of strings (presence byte, uint16 count, the strings).
        void Save5792() const;
        static std::shared_ptr<HistoryInfo> Load5792();

    private:
        int32_t when;
        std::optional<std::vector<std::string>> msg;
    };
    using InfoList = std::vector<std::shared_ptr<HistoryInfo>>;

    // An empty chronicle, changed (a new kingdom or a world reset).
    HistoryData() = default;
    HistoryData(const HistoryData&) = delete;
    HistoryData& operator=(const HistoryData&) = delete;

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }
    // The kingdom's own entries in the order they were written.
    const InfoList& Entries() const { return listHistory; }

    // ---- Writers ----

    // Today's fixed master lines by history id; false when there are none (also true when the
    // clock is before the start date and nothing was written).
    bool AddHistoryFixed();
    // The lines of a completed quest: its discovery line with the player's full name, then its
    // establishment and shop lines by history id.
    void AddHistoryMissionComplete(uint32_t mission);
    // The death of a ruler on the world's chronicle: KingDead for a man, QueenDead otherwise.
    static void KingDead(const HumanData* dead);
    // The text of a kind with one name, or two when `what` is given and the text takes two. A
    // NewKing under a female ruler is written as NewQueen. False when the kind has no text or its
    // placeholders do not fit the names.
    bool AddHistoryString(Kind kind, const std::optional<std::string>& name, const std::optional<std::string>& what);
    // The boss-kill text with the slayer, the place and the boss; false when the text is missing
    // or does not take three names.
    bool AddHistoryBossKill(const std::optional<std::string>& man, const std::optional<std::string>& place,
                            const std::optional<std::string>& boss);

    // ---- Display ----

    // The master history up to today merged with the kingdom's entries, day by day.
    InfoList ListAll() const;

    // ---- Record ----

    // uint16 entry count, then each entry; stops after an entry at which the writer failed.
    void Save5792() const;
    // A chronicle that is not changed.
    static std::shared_ptr<HistoryData> Load5792();

    // ---- Inside ----

    // The text of a kind; none outside DungeonSuccess .. QueenDead or without the text.
    static std::optional<std::string> getForm(Kind kind);
    // 0 for none or a text without "{0"; 1 without "{1"; 3 with "{2"; else 2.
    static int32_t testArgCount(const std::optional<std::string>& form);
    // Adds the line at the clock's present moment (nothing before the start date).
    void addHistoryToday(std::string str);
    // Every entry split into one entry per line, in order.
    static InfoList workingHistoryInfo(const InfoList& list);

private:
    bool changed = true;
    InfoList listHistory;
};

} // namespace kingdom
