// ParliamentaryData: the kingdom's parliament: each assembly day's standing policy, today's proposal and votes, and the dragon cup prize fund.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"

namespace kingdom {

class HumanData;

class ParliamentaryData {
public:
#define KINGDOM_PARLIAMENT_POLICY(X)                                                                 \
    X(Unknown, 0) X(EmphasisMartial, 1) X(EmphasisFarm, 2) X(EmphasisLife, 3) X(EducationQuick, 4)     \
    X(EducationPower, 5) X(EducationMind, 6) X(PromoteMartial, 7) X(PromoteProcessed, 8)               \
    X(PromoteDragon, 9) X(WorkFarm, 10) X(WorkHarvest, 11) X(WorkBudget, 12) X(Gunner1, 13)            \
    X(Gunner2, 14) X(Gunner3, 15) X(Gunner4, 16) X(KnightMember, 17) X(StrikerMember, 18)              \
    X(GunnerMember, 19) X(FarmerMember, 20)
    KINGDOM_ENUM_IN_CLASS(Policy, uint8_t, KINGDOM_PARLIAMENT_POLICY)
#undef KINGDOM_PARLIAMENT_POLICY

#define KINGDOM_PARLIAMENT_RESOLUTION(X) X(Approval, 0) X(Disapproval, 1) X(KingResolution, 2)
    KINGDOM_ENUM_IN_CLASS(Resolution, int32_t, KINGDOM_PARLIAMENT_RESOLUTION)
#undef KINGDOM_PARLIAMENT_RESOLUTION

    // The assembly days, 1-based days of the year.
    static constexpr std::array<int32_t, 5> allParliamentaryDays{3, 11, 19, 27, 30};

    // One assembly day's debate record.
    class Discussion {
    public:
        Discussion(int32_t day, Policy curPolicy, std::vector<Policy> policys);

        int32_t Day() const { return day; }
        Policy CurrentPolicy() const { return curPolicy; }
        void ChangeCurrentPolicy(Policy pol) { curPolicy = pol; }
        const std::vector<Policy>& ListPolicys() const { return listPolicys; }
        // The election candidates' ids as saved (day 30), resolved by the election.
        const std::optional<std::vector<uint32_t>>& CandidateIds() const { return tmpListCache; }
        // The election candidates: the next chiefs of the knights, strikers, gunners and farmers
        // that exist, in that order; cached, and drawn anew when a candidate died, is critically
        // ill or pregnant. Saved ids are resolved on the first read. Empty without candidates;
        // drawn (when given) tells whether the list was drawn anew.
        std::vector<std::shared_ptr<HumanData>> ListMembers(bool* drawn = nullptr);
        // Drops the cached candidates, so that the next read draws them anew.
        void CleanList()
        {
            cacheListMembers.reset();
            tmpListCache.reset();
        }

        // day (int32), policy (byte), policy count (byte) and the policies, candidate ids as a list.
        void Save5792() const;
        static std::shared_ptr<Discussion> Load5792();

    private:
        int32_t day = 0;
        Policy curPolicy = Policy::Unknown;
        std::vector<Policy> listPolicys;
        std::optional<std::vector<std::shared_ptr<HumanData>>> cacheListMembers;
        std::optional<std::vector<uint32_t>> tmpListCache;
    };

    // One line of the parliament's notice board.
    struct BoardMessage {
        std::string Title;
        std::string Body;
        std::string DateStr;
        std::string TitleStr;
        std::string PolicyStr;
        std::string OptionStr;
    };

    using DiscussionMap = tsl::ordered_map<int32_t, std::shared_ptr<Discussion>>;
    using VoteMap = tsl::ordered_map<uint32_t, uint32_t>;

    // Prize fund 0, changed; for each assembly day a debate record over the day's policies in the
    // resource "ParliamentaryData", its standing policy drawn among them with equal chance.
    ParliamentaryData();

    // The 1-based day whose resource entry holds the policy's texts; 0 for Unknown or a value
    // outside 1..20.
    static int32_t GetPolicyDay(Policy policy);

    bool IsChanged() const { return changedFlag; }
    void SetIsChanged(bool value) { changedFlag = value; }
    int32_t DragonDropPrize() const { return dragonDropPrize; }
    void ResetDragonPrize();
    Policy TargetPolicy() const { return targetPolicy; }
    const DiscussionMap& DiscussionData() const { return discussionData; }
    const std::shared_ptr<Discussion>& TargetDiscussion() const { return targetDiscussion; }
    const VoteMap& TargetCount() const { return targetCount; }
    // Today's assembly's standing policy, Unknown without an assembly today.
    Policy CurrentPolicy() const { return targetDiscussion ? targetDiscussion->CurrentPolicy() : Policy::Unknown; }

    // The standing policy of the assembly of that day is pol.
    bool testDiscusstion(int32_t day, Policy pol) const;
    bool IsEmphasisMartial() const { return testDiscusstion(3, Policy::EmphasisMartial); }
    bool IsEmphasisFarm() const { return testDiscusstion(3, Policy::EmphasisFarm); }
    bool IsEmphasisLife() const { return testDiscusstion(3, Policy::EmphasisLife); }
    bool IsEducationQuick() const { return testDiscusstion(11, Policy::EducationQuick); }
    bool IsEducationPower() const { return testDiscusstion(11, Policy::EducationPower); }
    bool IsEducationMind() const { return testDiscusstion(11, Policy::EducationMind); }
    bool IsPromoteMartial() const { return testDiscusstion(19, Policy::PromoteMartial); }
    bool IsPromoteProcessed() const { return testDiscusstion(19, Policy::PromoteProcessed); }
    bool IsPromoteDragon() const { return testDiscusstion(19, Policy::PromoteDragon); }
    bool IsWorkFarm() const { return testDiscusstion(27, Policy::WorkFarm); }
    bool IsWorkHarvest() const { return testDiscusstion(27, Policy::WorkHarvest); }
    bool IsWorkBudget() const { return testDiscusstion(27, Policy::WorkBudget); }

    // ---- Texts of the resource ----

    // The day's "Title" text, none when missing.
    static std::optional<std::string> getTitle(int32_t day);
    // Today's assembly's title, none without an assembly today.
    std::optional<std::string> Title() const;
    // The policy's "Policy", "Option1" and "Option2" texts from the entry of its day; none when missing.
    static std::optional<std::string> GetPolicyText(Policy pol);
    static std::optional<std::string> GetPolicyOption1Text(Policy pol);
    static std::optional<std::string> GetPolicyOption2Text(Policy pol);
    // The policy's text while an assembly is held today, else none.
    std::optional<std::string> Policy2String(Policy pol) const;

    // The notice board: one line for each policy assembly day (3, 11, 19, 27) with a debate
    // record, in that order, dated with the year of its latest sitting.
    std::vector<BoardMessage> GetBoardMessage() const;

    // ---- Today's assembly ----

    // Today's assembly's policies other than the standing one (empty without an assembly).
    std::vector<Policy> OtherPolicys() const;
    // The daily reset: no proposal, today's debate record (by today's 1-based day) or none, no votes.
    void InitDiscussion();
    // Today's election candidates (day 30; empty on every other day).
    std::vector<std::shared_ptr<HumanData>> ListMembers();
    // A proposal by choice with the proposer's approval; on day 30 a vote for the candidate of
    // the chosen group (KnightMember .. FarmerMember), or for the voter himself when that group
    // has none. Without an assembly today the proposal becomes Unknown and nothing is stored.
    // Returns the proposal.
    Policy SelectPolicy(const HumanData* man, Policy selPol);
    // An automatic proposal: a proposer who wants change draws one of the other policies, else
    // keeps the standing one; the proposer's vote is approval. Without a proposer the proposal is
    // Unknown and no vote is stored. On day 30 an automatic election vote: the last voter (last30)
    // follows the leading vote when it names a candidate, others and otherwise the personality
    // picks; the proposal is the chosen candidate's group. Returns the proposal.
    Policy SelectPolicy(const HumanData* man, bool last30);
    // A non-player member's vote, stored and returned (true for approval): the personality
    // follows the player when the player sits in the council, else today's proposer.
    bool TestApprovalOrDisapproval(const HumanData* man);
    // The elected chairperson: the voter named by the most votes (see the source), if living.
    std::shared_ptr<HumanData> TestNewPredident() const;
    // The player's vote: approval stored as the player's id, disapproval as 0.
    void SetApprovalOrDisapproval(const HumanData* pc, bool approval);
    // The citizen has voted today.
    bool IsSelected(const HumanData* man) const;
    // Equal counts of approvals and disapprovals give KingResolution, more approvals Approval,
    // otherwise Disapproval.
    Resolution TestResolution() const;
    // The monarch breaks a tie against the proposal: keeping is replaced by a drawn change, a
    // change by the standing policy; the monarch's vote is approval.
    void KingSelectPolicy(const HumanData* man);
    // Applies the outcome to today's assembly (see the source); the prize fund grows when the
    // dragon cup promotion now stands. Nothing without an assembly or without a proposal.
    void FinalizeDiscussion();
    // Drops the day-30 candidate list (also today's copy) so that it is drawn anew.
    void Init30thMorning();

    // The saved form inside the kingdom's progress record.
    void Save5792() const;
    // A fresh parliament (the resource read again) whose saved parts are replaced; unchanged.
    static std::shared_ptr<ParliamentaryData> Load5792();

    // Drops the cached resource, so that the next parliament reads it again.
    static void ClearResource();

private:
    // Today's 1-based day of the year; 0 without a kingdom clock.
    static int32_t todayDay();
    // A policy drawn with equal chance among today's others; the standing one when there is none.
    Policy drawOtherPolicy() const;
    // The automatic election vote of day 30; returns the proposal.
    Policy selectCandidate(const HumanData* man, bool last30);

    bool changedFlag = true;
    int32_t dragonDropPrize = 0;
    DiscussionMap discussionData;
    Policy targetPolicy = Policy::Unknown;
    std::shared_ptr<Discussion> targetDiscussion;
    VoteMap targetCount;
};

} // namespace kingdom
