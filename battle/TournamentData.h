// TournamentData: one knock-out bracket of sixteen entrants over fifteen match days, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/ManID.h"

namespace kingdom {

// The knights own two of these (the Chivalric and the Choose tournament). Entry, pairing and
// result rules come with the tournaments themselves; this holds the bracket and its record.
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
    };

    // The fifteen empty matches of the bracket.
    TournamentData();

    // The day of the year of a bracket match, -1 outside 1..15.
    static int32_t getIndexDay(Index index);

    const std::vector<tournamentSchedule>& Schedules() const { return schedules; }
    std::vector<tournamentSchedule>& Schedules() { return schedules; }

    // Match count (byte), then per match curGame, nextGame, nextSide and left, right, win as
    // citizen references.
    void Save5792() const;
    static std::shared_ptr<TournamentData> Load5792();

private:
    struct Loading {};
    explicit TournamentData(Loading) {}

    std::vector<tournamentSchedule> schedules;
};

} // namespace kingdom
