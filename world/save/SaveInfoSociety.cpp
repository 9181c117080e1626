// SaveInfo: the parliament and contest operations forwarded to their records, the contest votes and the players' log.
#include "world/save/SaveInfo.h"

#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/FriendInfo.h"
#include "society/PlayersLogData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The rank of the relation that `of` keeps with the citizen `to`; Unknown when none.
FriendRank rankWith(const HumanData& of, uint32_t to)
{
    // A citizen without a relation list gets the same answer as one whose list lacks `to`. The
    // first entry for `to` decides.
    if (const auto& friends = of.ListFriends()) {
        for (const FriendInfo& info : *friends) {
            if (info.Who() == to) {
                return info.Rank();
            }
        }
    }
    return FriendRank::Unknown;
}

bool isFiance(FriendRank rank) { return rank == FriendRank::Fiance; }
// Relies on the lover ranks lying side by side in the enum: KissLover counts because it falls
// between the two ends, and so would a new rank placed there.
bool isLover(FriendRank rank) { return rank >= FriendRank::FreshLover && rank <= FriendRank::OldLover; }
bool isBestFriend(FriendRank rank) { return rank == FriendRank::BestFriend; }

// The position of the entry whose citizen has the id; -1 when none.
int32_t entryIndex(const std::optional<VoskConData::EntryList>& list, uint32_t id)
{
    if (!list) {
        return -1;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // Entries are compared by citizen id, so one is found even when its citizen can no longer
        // be looked up.
        if ((*list)[i].Man().Who() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace

// ---- Parliament ----

std::optional<std::string> SaveInfo::Policy2String(Policy policy) const
{
    // The parliament record must be set before this and the other forwarding calls, which go
    // straight through it.
    return parliamentaryData->Policy2String(policy);
}

void SaveInfo::InitDiscussion()
{
    parliamentaryData->InitDiscussion();
    markChanged();
}

// Proposes the given policy in the name of `man`. The record is marked before forwarding because
// the parliament's answer is returned directly, so it counts as changed whatever the answer is.
SaveInfo::Policy SaveInfo::SelectPolicy(const HumanData* man, Policy selPol)
{
    markChanged();
    return parliamentaryData->SelectPolicy(man, selPol);
}

// Here the parliament picks the policy itself; the type of the second argument decides between the
// two overloads.
SaveInfo::Policy SaveInfo::SelectPolicy(const HumanData* man, bool last30)
{
    markChanged();
    return parliamentaryData->SelectPolicy(man, last30);
}

bool SaveInfo::TestApprovalOrDisapproval(const HumanData* man)
{
    return parliamentaryData->TestApprovalOrDisapproval(man);
}

std::shared_ptr<HumanData> SaveInfo::TestNewPresident() const
{
    return parliamentaryData->TestNewPredident();
}

std::vector<std::shared_ptr<HumanData>> SaveInfo::LeaderMembers()
{
    return parliamentaryData->ListMembers();
}

// Lets the council vote, except for the player, whose choice comes in through
// SetApprovalOrDisapproval or a proposal. Without company data or a council nothing is cast.
void SaveInfo::SetApprovalOrDisapprovalAutoNPC()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys || !companys->Leaders) {
        return;
    }
    for (const std::shared_ptr<HumanData>& member : companys->Leaders->Members()) {
        // Empty seats can appear as null members and are skipped.
        if (member && !member->IsPlayer()) {
            // Despite its name the call casts the member's vote: afterwards the parliament reports
            // the member as having selected.
            parliamentaryData->TestApprovalOrDisapproval(member.get());
        }
    }
}

// Makes the proposal of the day. The day picks a company, the company's council member becomes the
// proposer, and the parliament chooses a policy for that member. On other days the standing policy
// is returned and nobody proposes.
SaveInfo::Policy SaveInfo::SelectPolicyAutoNPC()
{
    markChanged();
    // Without a date the day is -1, which matches no case and leads to the standing policy.
    const int32_t day = today ? today->ValueDay() : -1;
    CompanyLeaders::Groups seat;
    // Day values count from 0, so 2 is day 3, and the four assemblies lie 8 days apart.
    switch (day) {
    case 2: seat = CompanyLeaders::Groups::Knight; break;
    case 10: seat = CompanyLeaders::Groups::Gunner; break;
    case 18: seat = CompanyLeaders::Groups::Striker; break;
    case 26: seat = CompanyLeaders::Groups::Farmer; break;
    default: return parliamentaryData->CurrentPolicy();
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // An absent council or an empty seat gives a null proposer. It is still handed on; without a
    // council the result is then Policy::Unknown.
    const std::shared_ptr<HumanData> proposer = companys && companys->Leaders ? companys->Leaders->GetMember(seat) : nullptr;
    return parliamentaryData->SelectPolicy(proposer.get(), false);
}

void SaveInfo::SetApprovalOrDisapproval(const HumanData* pc, bool approval)
{
    parliamentaryData->SetApprovalOrDisapproval(pc, approval);
    markChanged();
}

SaveInfo::Resolution SaveInfo::TestResolution() const
{
    return parliamentaryData->TestResolution();
}

void SaveInfo::KingSelectPolicy(const HumanData* man)
{
    parliamentaryData->KingSelectPolicy(man);
    markChanged();
}

// Closes the assembly: an approved target policy becomes the current one, which the flags below
// then reflect.
void SaveInfo::FinalizeDiscussion()
{
    parliamentaryData->FinalizeDiscussion();
    markChanged();
}

// The flags from here to IsWorkBudget are plain reads of the parliament and leave the record
// unmarked.
bool SaveInfo::IsEmphasisMartial() const { return parliamentaryData->IsEmphasisMartial(); }
bool SaveInfo::IsEmphasisFarm() const { return parliamentaryData->IsEmphasisFarm(); }
bool SaveInfo::IsEmphasisLife() const { return parliamentaryData->IsEmphasisLife(); }
bool SaveInfo::IsEducationQuick() const { return parliamentaryData->IsEducationQuick(); }
bool SaveInfo::IsEducationPower() const { return parliamentaryData->IsEducationPower(); }
bool SaveInfo::IsEducationMind() const { return parliamentaryData->IsEducationMind(); }
bool SaveInfo::IsPromoteMartial() const { return parliamentaryData->IsPromoteMartial(); }
bool SaveInfo::IsPromoteProcessed() const { return parliamentaryData->IsPromoteProcessed(); }
bool SaveInfo::IsPromoteDragon() const { return parliamentaryData->IsPromoteDragon(); }
bool SaveInfo::IsWorkFarm() const { return parliamentaryData->IsWorkFarm(); }
bool SaveInfo::IsWorkHarvest() const { return parliamentaryData->IsWorkHarvest(); }
bool SaveInfo::IsWorkBudget() const { return parliamentaryData->IsWorkBudget(); }

void SaveInfo::ResetDragonPrize()
{
    parliamentaryData->ResetDragonPrize();
}

int32_t SaveInfo::GetDragonPrize() const
{
    return parliamentaryData->DragonDropPrize();
}

void SaveInfo::Init30thMember()
{
    // The forwarded call has a different name, Init30thMorning, and takes no member.
    parliamentaryData->Init30thMorning();
}

SaveInfo::Policy SaveInfo::CurrentPolicy() const
{
    return parliamentaryData->CurrentPolicy();
}

SaveInfo::Policy SaveInfo::TargetPolicy() const
{
    return parliamentaryData->TargetPolicy();
}

std::vector<SaveInfo::Policy> SaveInfo::OtherPolicys() const
{
    return parliamentaryData->OtherPolicys();
}

std::optional<std::string> SaveInfo::DiscussionTitle() const
{
    return parliamentaryData->Title();
}

// ---- The Mr and Miss contest ----

bool SaveInfo::InitVoskCon20th()
{
    // Sets up the entrants, so it has to run before votes are cast. The result is the contest's
    // own.
    return voskconDat->Initialyze();
}

std::vector<ParliamentaryData::BoardMessage> SaveInfo::GetBulletinBoardMessage() const
{
    return parliamentaryData->GetBoardMessage();
}

void SaveInfo::VoskCongraturations()
{
    voskconDat->Congraturations();
}

// Gives the title to the leading man and the leading woman, so it belongs after the voting.
void SaveInfo::FinalizeVoskCon21th()
{
    for (const std::optional<VoskConData::VoskInfo>& top : {voskconDat->TopMemberMale(), voskconDat->TopMemberFemale()}) {
        // There is no winner when a side has no leader or when the leader can no longer be found
        // as a citizen; the other side is still handled.
        if (const std::shared_ptr<HumanData> winner = top ? top->Human() : nullptr) {
            winner->SetVoskChild();
        }
    }
}

std::optional<VoskConData::VoskInfo> SaveInfo::TopVoskMemberMale() const
{
    return voskconDat->TopMemberMale();
}

std::optional<VoskConData::VoskInfo> SaveInfo::TopVoskMemberFemale() const
{
    return voskconDat->TopMemberFemale();
}

void SaveInfo::NpcVoskVoteMale()
{
    npcVoskVote(true);
}

void SaveInfo::NpcVoskVoteFemale()
{
    npcVoskVote(false);
}

// Casts one vote for each citizen who may vote in the men's or the women's contest. A voter
// favours an entrant who is their fiance, then a lover, then a best friend, and otherwise picks
// one at random.
void SaveInfo::npcVoskVote(bool male)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    // Listed once before the loop, so all voters choose among the same entrants in the same order.
    const VoskConData::HumanList entrants = male ? voskconDat->ListMale() : voskconDat->ListFemale();
    const std::optional<VoskConData::EntryList>& entries = male ? voskconDat->EntriesMale() : voskconDat->EntriesFemale();
    const uint32_t playerId = HumanData::PlayerId();
    for (const auto& [id, voter] : companys->dictHumansData) {
        // The player votes through PcVoskVote, and PvP opponents, the dead and children do not
        // vote. The finished mark is kept per contest, so a second run skips those who have voted
        // but leaves the other contest open.
        if (!voter || voter->ManId() == playerId || voter->IsEnemyPvP() || !voter->IsLiving() || !voter->IsAdult() ||
            (male ? voter->IsFinishedVoteM() : voter->IsFinishedVoteF())) {
            continue;
        }
        std::shared_ptr<HumanData> chosen;
        // The rank is the outer loop, so a fiance late in the list beats a lover at its front.
        // With A as fresh lover and B as fiance, the voter chooses B.
        for (bool (*test)(FriendRank) : {isFiance, isLover, isBestFriend}) {
            for (const std::shared_ptr<HumanData>& entrant : entrants) {
                // What counts is the relation the entrant keeps with the voter, not the one the
                // voter keeps.
                if (test(rankWith(*entrant, voter->ManId()))) {
                    chosen = entrant;
                    break;
                }
            }
            if (chosen) {
                break;
            }
        }
        if (!chosen && !entrants.empty()) {
            // Relies on RangeRandom leaving out its upper bound: three entrants give the call (0,
            // 3), and the index has to be 0, 1 or 2.
            chosen = entrants[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(entrants.size())))];
        }
        if (chosen) {
            // The vote goes to the chosen citizen's own entry, also when an earlier entrant can no
            // longer be found.
            const int32_t index = entryIndex(entries, chosen->ManId());
            male ? voskconDat->IncMemberMale(index) : voskconDat->IncMemberFemale(index);
        }
        // The mark is set even when there was no entrant to choose, so this voter is skipped in a
        // later round too.
        male ? voter->SetIsFinishedVoteM(true) : voter->SetIsFinishedVoteF(true);
    }
}

// Counts the player's vote for the target, whose sex decides the contest. The finished mark is set
// here but not read.
void SaveInfo::PcVoskVote(const HumanData* target)
{
    if (!target || (!target->IsMale() && !target->IsFemale())) {
        return;
    }
    const bool male = target->IsMale();
    const std::optional<VoskConData::EntryList>& entries = male ? voskconDat->EntriesMale() : voskconDat->EntriesFemale();
    const int32_t index = entryIndex(entries, target->ManId());
    // A target who does not stand, or whose entry no longer leads to a citizen, gets no vote. The
    // player stays unmarked and can still vote for someone else.
    if (index < 0 || !entries->at(static_cast<size_t>(index)).Human()) {
        return;
    }
    male ? voskconDat->IncMemberMale(index) : voskconDat->IncMemberFemale(index);
    if (HumanData* player = WorldData::PlayerData()) {
        male ? player->SetIsFinishedVoteM(true) : player->SetIsFinishedVoteF(true);
    }
}

// ---- Generations and the players' log ----

void SaveInfo::ResetPlayersLog()
{
    // Set before the log is made, so that its first entry carries generation 1 whatever the count
    // was before.
    playerGenerations = 1;
    // A new object replaces the old log, so earlier entries are dropped and not carried over.
    playersLog = std::make_shared<PlayersLogData>();
    playersLog->MakePlayerLog();
    markChanged();
}

// Rewards the kingdom for a change of player and continues the log. The new player's id and
// generation have to be in place first, because the log entry is made from them.
void SaveInfo::AddExpOnSwapPC()
{
    AddCountryExp(1000);
    // Adds to the existing log, unlike ResetPlayersLog: the predecessor's entry is linked to the
    // heir and a new entry follows.
    playersLog->MakePlayerLog();
}

} // namespace kingdom
