// LeagueData: the strikers' yearly all-play-all league of up to six family heads, its fixed pairings and its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/being/ManID.h"

namespace kingdom {

class HumanData;
class MatchInfo;

// The match results and silent judgement come with the league's own rules; this holds the members,
// the fifteen pairings, the standings and their record.
class LeagueData {
public:
    // A member position: value k is the k-th entered member.
#define KINGDOM_LEAGUE_INDEX(X) X(none, 0) X(areaA, 1) X(areaB, 2) X(areaC, 3) X(areaD, 4) X(areaE, 5) X(areaF, 6)
    KINGDOM_ENUM_IN_CLASS(leagueIndex, uint8_t, KINGDOM_LEAGUE_INDEX)
#undef KINGDOM_LEAGUE_INDEX

    static constexpr int32_t limitLeague = 6;

    // A match by its place in the season, Unknown for a day without one.
#define KINGDOM_LEAGUE_MATCHES(X)                                                                    \
    X(Unknown, 0) X(Match1, 1) X(Match2, 2) X(Match3, 3) X(Match4, 4) X(Match5, 5) X(Match6, 6)        \
    X(Match7, 7) X(Match8, 8) X(Match9, 9) X(Match10, 10) X(Match11, 11) X(Match12, 12)                \
    X(Match13, 13) X(Match14, 14) X(Match15, 15)
    KINGDOM_ENUM_IN_CLASS(Matches, int32_t, KINGDOM_LEAGUE_MATCHES)
#undef KINGDOM_LEAGUE_MATCHES

    struct leagueSchedule {
        int32_t day = 0;
        leagueIndex left = leagueIndex::none;
        leagueIndex right = leagueIndex::none;
        leagueIndex winner = leagueIndex::none;
    };

    // No members, the fifteen pairings.
    LeagueData();

    // Appends the citizen while fewer than six are entered and it is not entered yet.
    bool AddEntry(const HumanData* man);
    bool IsEntry(const HumanData* man) const;
    // The members who exist and still head a striker family, best standing first (equal standings
    // keep their entry order).
    std::vector<std::shared_ptr<HumanData>> LeagueFighters() const;

    // The match played on that day of the year / today (no match, or no kingdom clock: Unknown).
    Matches GetMatch(int32_t day) const;
    Matches MatchToday() const;
    // The citizen heads a striker family and plays in today's match.
    bool IsGameToday(const HumanData* man) const;
    // The same for tomorrow's match (today plus one).
    bool IsGameTommorow(const HumanData* man) const;

    // The day of a match (-1 for Unknown or beyond Match15) and the match of a day (Unknown).
    static int32_t getMatchDay(Matches match);
    static Matches getDayMatch(int32_t day);
    // The member at a position: none for an empty position, a citizen gone, the king or one who
    // no longer heads a striker family.
    std::shared_ptr<HumanData> area2data(leagueIndex index) const;
    // One summary per match in schedule order.
    std::vector<MatchInfo> LeagueInformation() const;
    std::shared_ptr<HumanData> LeftToday() const;
    std::shared_ptr<HumanData> RightToday() const;
    std::shared_ptr<HumanData> WinToday() const;
    // The resolved fighters of the day's match, left first; none when there are none.
    std::optional<std::vector<std::shared_ptr<HumanData>>> GetPairFighter(int32_t day) const;
    // Records today's result once (a second result is refused): losses, the win, then on day 22
    // the rewards of the standing that result completes.
    bool SetWinner(const std::shared_ptr<HumanData>& winner);
    // Today's match judged without a fight; false when nobody could win it.
    bool SilentBattle();

    const std::vector<std::optional<ManID>>& Members() const { return *listMembersId; }
    const std::vector<leagueSchedule>& Schedules() const { return listSchedules; }
    std::vector<leagueSchedule>& Schedules() { return listSchedules; }

    // The members as a citizen-reference list, then the match count (byte) and per match day,
    // left, right and winner (a byte each).
    void Save5792() const;
    static std::shared_ptr<LeagueData> Load5792();

private:
    bool isGameOn(const HumanData* man, int32_t day) const;
    const leagueSchedule* scheduleOf(int32_t day) const;
    struct Loading {};
    explicit LeagueData(Loading) : listMembersId(std::in_place) {}

    std::optional<std::vector<std::optional<ManID>>> listMembersId;
    std::vector<leagueSchedule> listSchedules;
};

} // namespace kingdom
