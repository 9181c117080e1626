// TournamentData: one knock-out bracket of sixteen entrants over fifteen match days, with its saved record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/being/ManID.h"

namespace kingdom {

class HumanData;
class MatchInfo;

// The knights own two of these (the Chivalric and the Choose tournament). Entry, pairing and
// result rules join later; this holds the bracket, its record and the standings read from it.
class TournamentData {
public:
#define KINGDOM_TOURNAMENT_INDEX(X)                                                                  \
    X(Unknown, 0) X(FirstMatch1, 1) X(FirstMatch2, 2) X(FirstMatch3, 3) X(FirstMatch4, 4)              \
    X(FirstMatch5, 5) X(FirstMatch6, 6) X(FirstMatch7, 7) X(FirstMatch8, 8) X(SecondMatch1, 9)         \
    X(SecondMatch2, 10) X(SecondMatch3, 11) X(SecondMatch4, 12) X(SemifinalMatch1, 13)                  \
    X(SemifinalMatch2, 14) X(FinalMatch, 15)
    KINGDOM_ENUM_IN_CLASS(Index, uint8_t, KINGDOM_TOURNAMENT_INDEX)
#undef KINGDOM_TOURNAMENT_INDEX

#define KINGDOM_TOURNAMENT_ZONE(X) X(Left, 0) X(Right, 1) X(Win, 2)
    KINGDOM_ENUM_IN_CLASS(Zone, uint8_t, KINGDOM_TOURNAMENT_ZONE)
#undef KINGDOM_TOURNAMENT_ZONE

    static constexpr int32_t LimitMembers = 16;

    // One bracket match: its fighters, its winner and where the winner goes.
    struct tournamentSchedule {
        Index curGame = Index::Unknown;
        std::optional<ManID> left;
        std::optional<ManID> right;
        std::optional<ManID> win;
        Index nextGame = Index::Unknown;
        Zone nextSide = Zone::Left;

        // The citizen of a fighter reference; null for none, a citizen who no longer exists, the
        // king or a striker (an entrant who became one drops out of the bracket this way).
        static std::shared_ptr<HumanData> getFighter(const std::optional<ManID>& who);

        // The match's day of the year, -1 for an index outside 1..15.
        int32_t Day() const { return getIndexDay(curGame); }
        std::shared_ptr<HumanData> Left() const { return getFighter(left); }
        std::shared_ptr<HumanData> Right() const { return getFighter(right); }
        std::shared_ptr<HumanData> Win() const { return getFighter(win); }
        // The other fighter of a decided match; null until there is a winner and both fighters
        // resolve, or when the winner fights on neither side.
        std::shared_ptr<HumanData> Lose() const;
        Index CurrentGame() const { return curGame; }
        Index NextGame() const { return nextGame; }
        Zone NextSide() const { return nextSide; }
    };

    // One entrant slot of the first round.
    struct initZone {
        Index gameId = Index::Unknown;
        Zone side = Zone::Left;
    };

    // The fifteen empty matches of the bracket.
    TournamentData();

    // The day of the year of a bracket match, -1 outside 1..15.
    static int32_t getIndexDay(Index index);

    // The sixteen entrant slots in the order entrants fill them (seed 1 first).
    static const std::array<initZone, LimitMembers>& InitializeList();

    const std::vector<tournamentSchedule>& Schedules() const { return schedules; }
    std::vector<tournamentSchedule>& Schedules() { return schedules; }

    // The match of that index / of that day of the year; null when there is none.
    const tournamentSchedule* getSchedule(Index index) const;
    const tournamentSchedule* getSchedule(int32_t day) const;

    // A seeding slot holds a fighter (one that resolves) with the citizen's id; false for null.
    bool IsEntry(const HumanData* man) const;
    // Enters a living citizen into the first free slot in seed order (marking its record);
    // true when entered or already in, false when every slot is taken.
    bool AddEntry(const std::shared_ptr<HumanData>& man);
    // The entrant slots still free.
    int32_t CountFreeFighter() const;

    // The day is one of the fifteen match days.
    static bool isExistDay(int32_t day);
    // The match of the day; Unknown when there is none.
    Index GetGameData(int32_t day) const;
    // The fighters of the day's match, left first; none when there is no match or no fighter.
    std::optional<std::vector<std::shared_ptr<HumanData>>> GetPairFighter(int32_t day) const;
    // Today's and tomorrow's matches (tomorrow is today plus one; day 29 has none).
    const tournamentSchedule* TodaySchedule() const;
    const tournamentSchedule* TomorrowSchedule() const;
    Index TodayGame() const;
    std::shared_ptr<HumanData> TodayLeft() const;
    std::shared_ptr<HumanData> TodayRight() const;
    std::shared_ptr<HumanData> TodayWinner() const;
    std::shared_ptr<HumanData> TomorrowLeft() const;
    std::shared_ptr<HumanData> TomorrowRight() const;

    // Records today's winner once: losses and the win are counted and the winner moves on.
    bool SetWinner(const std::shared_ptr<HumanData>& winner);
    // Today's match judged without a fight; false when nobody could win it.
    bool SilentBattle();
    // Both finalists become next year's sword candidates.
    bool SetNextSword();
    // The summary of a match; none without matches or for an index not in the bracket.
    std::optional<MatchInfo> GetMatchInfo(Index index) const;

    // The final's winner and loser (null while undecided or absent).
    std::shared_ptr<HumanData> TournamentWinner() const;
    std::shared_ptr<HumanData> TournamentSecond() const;

    // The living fighters of the entrant slots ordered by their results. Without total: seed
    // order, sorted by TournamentWinPoint unless the dragon cup pauses sorting today. With total:
    // in the cup season sorted by TournamentWinPointForChoose instead, and then the last
    // runner-up and before it the last winner are moved to the front.
    std::vector<std::shared_ptr<HumanData>> LifeFighters(bool total) const;

    // Match count (byte), then per match curGame, nextGame, nextSide and left, right, win as
    // citizen references.
    void Save5792() const;
    static std::shared_ptr<TournamentData> Load5792();

private:
    tournamentSchedule* findSchedule(int32_t day);
    struct Loading {};
    explicit TournamentData(Loading) {}

    std::vector<tournamentSchedule> schedules;
};

} // namespace kingdom
