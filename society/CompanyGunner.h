// CompanyGunner: the gunners' ranking, their candidates, the election short list and the next gunner master, with the company's saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "events/schedule/EventLabel.h"
#include "people/being/ManID.h"
#include "society/RankManager.h"

namespace kingdom {

class HumanData;

// Sixteen ranked gunners: rank 0 is the gunner master, 1 to 3 the gunner leaders, 4 to 15 the
// gunners. Outsiders apply as candidates at the turn of the year; next year's ranking is drawn
// from the gunners and the candidates, and an election picks the next gunner master.
class CompanyGunner {
public:
    using RefList = std::optional<std::vector<std::optional<ManID>>>;
    using HumanList = std::optional<std::vector<std::shared_ptr<HumanData>>>;

    static constexpr int32_t CountExective = 4;
    static constexpr int32_t CountMember = 12;
    static constexpr int32_t totalCount = CountExective + CountMember;
    static constexpr int32_t CountCandidate = 16;
    static constexpr int32_t dropAcount = 1;
    static constexpr int32_t dropBcount = 2;
    // The most names the election short list holds.
    static constexpr size_t CountVoteMember = 4;

    // A new ranking, no candidates, no next chief, changed.
    CompanyGunner() : rankData(std::make_shared<RankManager>()), rankCandidate(std::in_place) {}

    const std::shared_ptr<RankManager>& RankData() const { return rankData; }
    const RefList& RankCandidate() const { return rankCandidate; }
    RefList& RankCandidate() { return rankCandidate; }
    const std::optional<ManID>& NextChiefId() const { return nextChief; }
    void SetNextChiefId(std::optional<ManID> value) { nextChief = std::move(value); }
    const HumanList& ListVoteMember() const { return listVoteMember; }
    HumanList& ListVoteMember() { return listVoteMember; }

    // ---- The ranking ----

    // The ranking's first living member, or null.
    std::shared_ptr<HumanData> Leader() const;
    // Every ranked gunner whose citizen exists, in rank order; none when there is none.
    HumanList CurrentMembers() const;
    // Next year's ranking as citizens (empty when none is prepared).
    std::vector<std::shared_ptr<HumanData>> NextMembers() const;
    // The need-th living gunner (need counts from 1), or null.
    std::shared_ptr<HumanData> Member(int32_t need) const;
    // The ranking's living members.
    int32_t CountLifeMember() const { return rankData ? rankData->CountLifeMember() : 0; }
    // The leader is the player and not critically ill.
    bool IsLeaderPC() const;
    // Who leads the gunners at the event; a mother of today may at a new-year or year-end event.
    std::shared_ptr<HumanData> EventLifeLeader(EventLabel curEvt) const;
    // Adds the citizen to the ranking (at most 16 ranks); its position or -1. Changed.
    int32_t AddMember(const std::shared_ptr<HumanData>& man);
    // The citizen leaves the ranking and the candidates, and is no longer the next chief. Changed.
    void Kill(const HumanData* man);

    // ---- Candidates ----

    // Day 0 of a year that is not a cup year, and days 28 and 29 of a year that is not the year
    // before a cup year.
    bool IsApplicationPeriod() const;
    // An adult who is not yet a candidate, in the application period (or on day 1 with
    // day2auto), and a knight, farmer, commoner or royal other than the king.
    bool IsApplicationQualification(const HumanData* man, bool day2auto) const;
    // The citizen is among the candidates (by id).
    bool IsCandidate(const HumanData* man) const;
    int32_t CountCandidateList() const;
    // The candidates who resolve, in order of application.
    std::vector<std::shared_ptr<HumanData>> GetCandidateList() const;
    bool IsCandidateFull() const { return CountCandidateList() >= CountCandidate; }
    // Appends a qualified citizen who is not yet a candidate; its place, or -1 when refused or
    // when the list is full.
    int32_t AddCandidate(const std::shared_ptr<HumanData>& man, bool day2auto);
    // Removes every entry that resolves to the citizen; false when it was not a candidate.
    bool DelCandidate(const HumanData* del);

    // ---- The council ----

    // The council member among the 16 ranks.
    std::shared_ptr<HumanData> DietMember() const;

    // ---- The next gunner master ----

    // The election short list, built once and kept: the first living members of next year's
    // ranking, up to four, leaving out next year's knights and the knights' next chief. None
    // when next year's ranking has no living member.
    const HumanList& VoteMember();
    // The short list's entry at index, null beyond it.
    std::shared_ptr<HumanData> GetVoteMember(int32_t index);
    // The elected next chief, when set, for any non-null citizen. Changed.
    void SetNextChief(const std::shared_ptr<HumanData>& man);
    // The elected next chief while the registry lets him or her take a leading place, else the
    // ranking's next chief.
    std::shared_ptr<HumanData> NextChief();
    // The council's deputy: the elected next chief when living and not the stored chairperson,
    // else the ranking's deputy (the elected one, when it fails, left out).
    std::shared_ptr<HumanData> ScanDeputy(std::vector<std::shared_ptr<HumanData>> disables);

    // ---- The gunner leader's house ----

    // Whether the citizen living in the gunner leader's house must leave it: not the leader, not
    // the leader's child, not married to the leader or to a child of the leader.
    bool TestGunTopHouse(const HumanData* man) const;

    // ---- The calendar's gunner days ----

    // Day 0: next year's ranking takes effect; the elected next chief and the short list are
    // forgotten. Changed.
    void SetupNewYear();
    // Day 1: qualified non-player adults apply until four candidates stand, commoners first.
    void AutoCandidate();
    // Day 0: commoners who do not belong in the gunner leader's house move out.
    void GoOutGunTopHouse();
    // Day 28: next year's ranking by the year's explore points with the candidates as applicants;
    // the candidate list starts again empty. Changed.
    void SortGunner(const std::vector<std::optional<ManID>>& nextKnights);
    // Whether one more citizen may head for the gunners' desk today.
    bool TestCandidateLimitDaily() const;
    // The gunners' salary by rank group from the year's job and explore points.
    int32_t CalcPayroll(const std::shared_ptr<HumanData>& man);

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // The ranking with its presence byte, the candidates, the short list (ids) and the next chief.
    void Save5792() const;
    // The short list's ids are resolved to citizens (none for an unknown id).
    static std::shared_ptr<CompanyGunner> Load5792();

private:
    bool changed = true;
    std::shared_ptr<RankManager> rankData;
    RefList rankCandidate;
    std::optional<ManID> nextChief;
    HumanList listVoteMember;
};

} // namespace kingdom
