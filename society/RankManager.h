// RankManager: the ranked membership of the gunners or the farmers, this year's and next year's, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "events/schedule/EventLabel.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "world/registry/WorldData.h"

namespace kingdom {

class HumanData;

// Positions need not be contiguous: a member who leaves leaves a gap. Every listing walks the
// positions in ascending order and skips gaps and ids that no longer resolve to a citizen. The
// member lists are caches, rebuilt on demand and dropped on every change.
class RankManager {
public:
    using Ranking = tsl::ordered_map<int32_t, ManID>;
    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    // An empty current ranking, none prepared for next year.
    RankManager() = default;

    const Ranking& Current() const { return dicData; }
    // Writable access drops the member cache, since the caller may change the ranking.
    Ranking& Current()
    {
        cacheMembers.reset();
        return dicData;
    }
    const std::optional<Ranking>& Next() const { return nextData; }
    std::optional<Ranking>& Next()
    {
        cacheNextMembers.reset();
        return nextData;
    }

    // ---- Listings ----

    // The positions of a ranking in ascending order.
    static std::vector<int32_t> SortedPositions(const Ranking& ranking);

    // The current members in position order whose citizen still exists (dead ones included);
    // none when that list is empty.
    std::optional<HumanList> AllMembers() const;
    // Next year's ranking as citizens in position order; empty when none is prepared.
    HumanList NextMembers() const;
    // Rebuilds next year's list from the next ranking.
    void remakeNextMemberCache() const;
    // The need-th living member in position order (need counts from 1), or null.
    std::shared_ptr<HumanData> Member(int32_t need) const;
    std::shared_ptr<HumanData> Leader() const { return Member(1); }
    // Current members whose citizen resolves and is living.
    int32_t CountLifeMember() const;
    // The first member in position order who may lead the company at the event (IsEventLeader).
    std::shared_ptr<HumanData> EventLifeLeader(EventLabel curEvt, bool allowHaveBaby) const;
    // Living and not critically ill; unless allowHaveBaby, not a mother of today; at the farmers'
    // festival not the leading entrant of the Mr and Miss contest of the citizen's sex.
    // The first of list who may lead at the event.
    static std::shared_ptr<HumanData> FirstEventLeader(const HumanList& list, EventLabel curEvt,
                                                       bool allowHaveBaby);
    static bool IsEventLeader(const HumanData* man, EventLabel curEvt, bool allowHaveBaby);

    // ---- Changes ----

    // Stores the citizen after the last position in use (after the entry count when that is
    // larger); -1 and nothing stored when that position reaches limit or for no citizen.
    int32_t Add(const std::shared_ptr<HumanData>& man, int32_t limit);
    // Removes the citizen's first entry from the current and from next year's ranking; the other
    // positions keep their numbers.
    void Kill(const HumanData* man);

    // ---- The council ----

    // The first living member who is not the king and not one of disables (by id): from next
    // year's ranking on the last day of the year when one is prepared, else from the current.
    std::shared_ptr<HumanData> ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables) const;
    // The council member: among the first limit entries of the member list, the first living
    // one who is neither chairperson by job title nor the council's president; null when none.
    std::shared_ptr<HumanData> DietMember(int32_t limit) const;
    // Next year's chief: the first living member of next year's ranking whom the registry lets
    // move and who is not among next year's knights or their next chief; for the farmers nor the
    // gunners' next chief or next ranking, for the gunners nor the player unless a gunner.
    std::shared_ptr<HumanData> NextChief(bool farmer) const;

    // ---- The yearly change ----

    // Prepares next year's ranking: tier A (positions below countA) loses dropAcount to tier B
    // and is refilled from B's best; B's worst give way to the best outside candidates (listC,
    // or every eligible citizen without one), who get the newcomer's title; next year's knights
    // and people who may not move are left out. Returns the first of tier B in sort order.
    std::shared_ptr<HumanData> SwapRanker(WorldData::SortType sortType, int32_t countA, int32_t dropAcount,
                                          int32_t countB, int32_t dropBcount,
                                          const std::optional<HumanList>& listC,
                                          const std::vector<std::optional<ManID>>& nextKnights);
    // Day 0: next year's ranking becomes current and gives the members their jobs and houses;
    // members of the team left out become commoners (team is Gunner or Farmer).
    void SetupNewYear(HumanData::Group team);
    // A ranked member's house after the new year.
    static void houseMove(const std::shared_ptr<HumanData>& man);
    // The citizen's household keeps its home whatever the company does.
    static bool testSpecialHouse(const HumanData* target);
    // A former member stays where a living member of the team in the family shares the home (or
    // the home is not the team's kind of house).
    static bool testRankerFamily(const HumanData* target, HumanData::Group team);

    // Whether the citizen may be ranked: never a missing, dead or king citizen or an arena
    // opponent; royals and commoners may, gunners when curGun, farmers when curFarm, no one else.
    static bool testEnableRanker(const HumanData* hd, bool curGun, bool curFarm);

    // Both rankings, each as an entry count (byte) and per entry position (int32) and id (uint32).
    void Save5792() const;
    static std::shared_ptr<RankManager> Load5792();

private:
    // Kept out of next year's ranking: next year's knights, for the farmers next year's gunners,
    // and whoever the registry may not move.
    static bool testNextKnight(const std::vector<std::optional<ManID>>& nextKnights, const HumanData* hd,
                               WorldData::SortType sortType);
    // A former member moves to the world's free house (free of charge out of the gunners'
    // leader house); the player and those who cannot pay stay.
    static void leaveRanking(const std::shared_ptr<HumanData>& man, HumanData::Group team);

    // The citizens of a ranking in ascending position order, unresolved ids skipped.
    static HumanList listOf(const Ranking& ranking);
    const HumanList& members() const;
    const HumanList& nextMembers() const;

    Ranking dicData;
    std::optional<Ranking> nextData;
    mutable std::optional<HumanList> cacheMembers;
    mutable std::optional<HumanList> cacheNextMembers;
};

} // namespace kingdom
