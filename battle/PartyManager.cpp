// PartyManager: the party registry's lookups, forming and joining, the ends of a membership, the repairs and the saved record.
#include "battle/PartyManager.h"

#include <algorithm>

#include "battle/DungeonData.h"
#include "battle/RewardData.h"
#include "core/storage/SaveManager.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/HappyData.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Manages dungeon parties from forming to their removal, together with the rewards and members
// they hold. PartyManager finds the party by a creature's id and marks the registry changed,
// PartyData applies the step to its member, and PartyMember::FinishStage settles rewards, points
// and condition. Members hold ids and look the creature up at each use, so each lookup may give
// null. Ended memberships stay in the party's list as inactive; a party without active members
// becomes finished and is dropped by CleanPartys. The save functions nest the same way, and each
// load must read in the order its save wrote.
bool RewardData::IsRewardInterior() const
{
    // Only an Item reward's id is looked up among the items.
    if (type != ArticleType::Item) {
        return false;
    }
    const MasterItem* row = Master::GetItemRecord(id);
    return row != nullptr && row->IsInterior();
}

namespace {

using Group = HumanData::Group;

// The citizen's shown institution is group: the wrap slot's institution while the citizen stands
// for one of the player's stored characters, otherwise the institution whose costume it may wear.
// The record's wrap and costume queries are used where it offers them; without them the citizen's
// own institution answers.
template <class Citizen>
bool showsCompany(const Citizen& man, Group group)
{
    bool wrapped = false;
    // The test is made at compile time, and the branch not taken is never instantiated, so a
    // citizen type without this query still compiles.
    if constexpr (requires { man.IsWrapSlotPC(); }) {
        wrapped = man.IsWrapSlotPC();
    } else {
        wrapped = man.WrapSlotNo() != 0;
    }
    if (wrapped) {
        if constexpr (requires { man.WrapCompany(); }) {
            return man.WrapCompany() == group;
        } else {
            return man.Company() == group;
        }
    }
    // All three costume queries must exist for this branch; if one is lacking, the citizen's own
    // institution answers for every group.
    if constexpr (requires { man.IsKnightCostume(); man.IsStrikerCostume(); man.IsGunnerCostume(); }) {
        switch (group) {
        case Group::Knight:
            return man.IsKnightCostume();
        case Group::Striker:
            return man.IsStrikerCostume();
        case Group::Gunner:
            return man.IsGunnerCostume();
        // Other groups have no costume query, so they never match here.
        default:
            return false;
        }
    } else {
        return man.Company() == group;
    }
}

// The citizen's party must be dissolved before he may join another (a rule of the citizens' day);
// false while the record does not offer the rule.
template <class Citizen>
bool mustDissolve(const Citizen& man)
{
    if constexpr (requires { man.IsRescue5556(); }) {
        return man.IsRescue5556();
    } else {
        return false;
    }
}

bool contains(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    // A missing list contains nobody.
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// A creature cancelled out of no membership: a stale dungeon flag is cleared and a citizen goes home.
bool cancelOutside(AnimalData& ad)
{
    if (ad.IsDungeon()) {
        ad.SetDungeonFlag(false);
    }
    if (HumanData* man = ad.GetHuman()) {
        man->GoHome();
    }
    // False tells the caller that no membership was ended, even though the creature itself may
    // have been changed.
    return false;
}

void appendWaitReturn(uint32_t who)
{
    // The party holds no link to its registry, so the waiting list is reached through the world;
    // without a registry nothing is noted.
    if (const std::shared_ptr<PartyManager>& registry = WorldData::DungeonPartys()) {
        registry->AddWaitReturns(who);
    }
}

} // namespace

// ---- RewardData ----

void RewardData::Save5792() const
{
    // The type is one byte and the three numbers follow in the order Load5792 reads them.
    SaveManager::Write(static_cast<uint8_t>(type));
    SaveManager::Write(id);
    SaveManager::Write(num);
    SaveManager::Write(treasureType);
}

RewardData RewardData::Load5792()
{
    RewardData reward;
    reward.type = static_cast<ArticleType>(SaveManager::ReadByte());
    reward.id = SaveManager::ReadUInt();
    reward.num = SaveManager::ReadInt();
    reward.treasureType = SaveManager::ReadInt();
    return reward;
}

// ---- PartyMember ----

using PartyData = PartyManager::PartyData;
using PartyMember = PartyManager::PartyData::PartyMember;

// Keeps the creature's id and starts both experience counters as zeros of fixed length. The party
// link is set by the PartyData that adds the member.
PartyMember::PartyMember(const AnimalData& ad)
    : member(ad.AnimalId()),
      rewardExps(std::vector<int32_t>(RewardExpCount, 0)),
      rewardSkillExps(std::vector<int32_t>(RewardSkillExpCount, 0))
{
}

std::shared_ptr<AnimalData> PartyMember::GetAnimal() const { return WorldData::FindAnimal(member); }

// The returned pointer does not own the citizen: the shared pointer used for the lookup is gone on
// return.
HumanData* PartyMember::GetHuman() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->GetHuman() : nullptr;
}

bool PartyMember::IsPlayer() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsPlayer();
}

bool PartyMember::IsHuman() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsHuman();
}

bool PartyMember::IsImu() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->Tribe() == AnimalData::TribeCode::Imu;
}

bool PartyMember::IsAdult() const
{
    const HumanData* man = GetHuman();
    // A missing creature and one that is no citizen both answer false.
    return man && man->IsAdult();
}

bool PartyMember::IsMale() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsMale();
}

bool PartyMember::IsDungeon() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsDungeon();
}

void PartyMember::SetDungeonFlag(bool on) const
{
    if (const std::shared_ptr<AnimalData> ad = GetAnimal()) {
        ad->SetDungeonFlag(on);
    }
}

bool PartyMember::IsKnight() const
{
    const HumanData* man = GetHuman();
    // The shown institution counts here, which can differ from the citizen's own when he stands
    // for a stored character or wears a costume.
    return man && showsCompany(*man, Group::Knight);
}

bool PartyMember::IsStriker() const
{
    const HumanData* man = GetHuman();
    return man && showsCompany(*man, Group::Striker);
}

bool PartyMember::IsGunner() const
{
    const HumanData* man = GetHuman();
    return man && showsCompany(*man, Group::Gunner);
}

::kingdom::WeaponAttribute PartyMember::WeaponAttribute() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->WeaponAttribute() : ::kingdom::WeaponAttribute::None;
}

void PartyMember::AppendReward(const RewardData& reward)
{
    // The list is created by the first reward, so a member without any keeps it empty.
    if (!rewards) {
        rewards.emplace();
    }
    rewards->push_back(reward);
}

void PartyMember::SetHPSP(int32_t prevHp, int32_t nowHp, int32_t prevSp, int32_t nowSp)
{
    prevHP = prevHp;
    nowHP = nowHp;
    prevSP = prevSp;
    nowSP = nowSp;
}

// Applies what cond brings for the member and stores cond last, so the steps before it still see
// the old condition. Active means a cleared stage, Exit and Finish pay out, Dead takes away what
// was gathered.
void PartyMember::FinishStage(PartyCondition cond, bool isPlayersParty, bool isParentParty)
{
    HumanData* man = GetHuman();
    // Without a party or a run the points are 0 and no final stage is assumed.
    const DungeonData* run = party ? party->Data() : nullptr;
    const int32_t points = run ? run->ClearPointTotal() : 0;
    switch (cond) {
    case PartyCondition::Active:
        if (man) {
            // The last stage earns the happiness for the whole area instead of the one for a
            // stage.
            man->AddHappy(run && run->IsFinalStage() ? HappyData::Type::DungeonAreaClear : HappyData::Type::DungeonStageClear);
        }
        break;
    case PartyCondition::Exit:
    case PartyCondition::Finish:
        if (man) {
            // Rewards are paid only while the citizen can still be found; the condition changes in
            // either case.
            receiveRewards(isPlayersParty, isParentParty);
            // Event dungeons give no exploration points.
            if (run && !run->IsEventDungeon()) {
                man->AddExplorePoint(points, true);
            }
        }
        break;
    case PartyCondition::Dead:
        // A death loses what was gathered; the experience counters stay but are never received.
        removeRewards();
        if (man) {
            man->AddFatigueMax();
            man->AddHappy(HappyData::Type::DungeonDead);
            if (!man->IsPlayer()) {
                // Other citizens keep half, rounded down: 75 points give 37. The player gets none.
                man->AddExplorePoint(points / 2, true);
            }
        }
        break;
    }
    condition = cond;
}

namespace {

void writeIntArray(const std::optional<std::vector<int32_t>>& values)
{
    // A missing array is written as an empty one, and readIntArray turns an empty one back into a
    // missing one, so the two are the same after loading.
    SaveManager::Write(values.value_or(std::vector<int32_t>{}));
}

std::optional<std::vector<int32_t>> readIntArray()
{
    std::vector<int32_t> values = SaveManager::ReadArrayInt();
    if (values.empty()) {
        return std::nullopt;
    }
    return values;
}

} // namespace

void PartyMember::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(condition));
    SaveManager::Write(member);
    writeIntArray(rewardExps);
    writeIntArray(rewardSkillExps);
    // The count is capped before it is written, and the same number limits the loop, so the record
    // always holds as many rewards as it announces.
    const size_t count = rewards ? std::min<size_t>(rewards->size(), SaveManager::MaxCount) : 0;
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        (*rewards)[i].Save5792();
    }
    SaveManager::Write(prevHP);
    SaveManager::Write(nowHP);
    SaveManager::Write(prevSP);
    SaveManager::Write(nowSP);
}

PartyMember PartyMember::Load5792()
{
    // The link to the party is not part of the record; PartyData::Load5792 sets it after adding
    // the member.
    PartyMember pm;
    pm.condition = static_cast<PartyCondition>(SaveManager::ReadByte());
    pm.member = SaveManager::ReadUInt();
    pm.rewardExps = readIntArray();
    pm.rewardSkillExps = readIntArray();
    const uint16_t count = SaveManager::ReadUShort();
    // A reward is at least its type byte.
    if (count > 0 && SaveManager::CheckCount(count, 1)) {
        std::vector<RewardData> list;
        list.reserve(count);
        // Stops at the first read error instead of filling the list up to the stored count.
        for (uint16_t i = 0; i < count && !SaveManager::IsError(); ++i) {
            list.push_back(RewardData::Load5792());
        }
        pm.rewards = std::move(list);
    }
    pm.prevHP = SaveManager::ReadInt();
    pm.nowHP = SaveManager::ReadInt();
    pm.prevSP = SaveManager::ReadInt();
    pm.nowSP = SaveManager::ReadInt();
    return pm;
}

// ---- PartyData ----

PartyData::PartyData(AreaName area, HumanData& leader) : dungeonData(std::make_shared<DungeonData>(area))
{
    // The leader must be the first member, because Leader() looks only at the front of the list.
    listMembers.emplace_back(leader);
    // FinishStage reaches the run through this link.
    listMembers.back().party = this;
    leader.SetDungeonFlag(true);
}

PartyData::~PartyData() = default;

AreaName PartyData::DungeonArea() const { return dungeonData ? dungeonData->Area() : AreaName::unknown; }

// The pointers lead into the member list, so they must not be kept across a change to it. Code
// that ends memberships copies the ids instead.
std::vector<const PartyMember*> PartyData::ActiveMember() const
{
    std::vector<const PartyMember*> list;
    for (const PartyMember& pm : listMembers) {
        if (pm.IsActive()) {
            list.push_back(&pm);
        }
    }
    return list;
}

int32_t PartyData::ActiveMemberCount() const
{
    return static_cast<int32_t>(
        std::count_if(listMembers.begin(), listMembers.end(), [](const PartyMember& pm) { return pm.IsActive(); }));
}

const PartyMember* PartyData::GetMember(int32_t i) const
{
    return i >= 0 && i < MembersCount() ? &listMembers[static_cast<size_t>(i)] : nullptr;
}

// Finds ended memberships too; use TestMember when the creature must still be active.
PartyMember* PartyData::FindMember(uint32_t id)
{
    auto it = std::find_if(listMembers.begin(), listMembers.end(), [id](const PartyMember& pm) { return pm.Who() == id; });
    return it != listMembers.end() ? &*it : nullptr;
}

// The cast is only there to share the lookup, which changes nothing.
const PartyMember* PartyData::FindMember(uint32_t id) const { return const_cast<PartyData*>(this)->FindMember(id); }

bool PartyData::TestMember(uint32_t id) const
{
    const PartyMember* pm = FindMember(id);
    return pm && pm->IsActive();
}

HumanData* PartyData::Leader() const
{
    // Leadership does not pass on: once the first member is inactive, the party has no leader even
    // if others remain.
    if (listMembers.empty() || !listMembers.front().IsActive()) {
        return nullptr;
    }
    return listMembers.front().GetHuman();
}

const PartyMember* PartyData::GetPlayer() const
{
    for (const PartyMember& pm : listMembers) {
        if (pm.IsActive() && pm.IsPlayer()) {
            return &pm;
        }
    }
    return nullptr;
}

const PartyMember* PartyData::FindImu() const
{
    for (const PartyMember& pm : listMembers) {
        if (pm.IsActive() && pm.IsImu()) {
            return &pm;
        }
    }
    return nullptr;
}

void PartyData::AddMember(const AnimalData& add)
{
    // Ended members are found as well, so someone who left this party cannot be added to it again.
    if (FindMember(add.AnimalId())) {
        return;
    }
    listMembers.emplace_back(add);
    listMembers.back().party = this;
    // The dungeon flag goes up on joining, before the party departs.
    listMembers.back().SetDungeonFlag(true);
}

void PartyData::ChangeStage(uint32_t stageId)
{
    if (dungeonData) {
        dungeonData->ChangeStage(stageId, this);
    }
}

// Gathers the members in the dungeon's area, restores their health, ties the citizens closer and
// enters the first stage. A player who is elsewhere without the dungeon flag is left out.
void PartyData::StartExplore()
{
    // Set before the exits below: if they empty the party, afterLeave marks it Finished, and a
    // later assignment would undo that.
    partyResult = Result::Explore;
    const AreaName area = DungeonArea();
    std::vector<uint32_t> leaving;
    for (PartyMember& pm : listMembers) {
        const std::shared_ptr<AnimalData> ad = pm.GetAnimal();
        if (!ad) {
            continue;
        }
        if (ad->NowArea() != area) {
            // The player is not moved against his whereabouts; any other member is simply placed
            // in the area.
            if (ad->IsPlayer() && !ad->IsDungeon()) {
                leaving.push_back(pm.Who());
                continue;
            }
            ad->SetNowArea(area);
        }
        if (!ad->IsDungeon()) {
            ad->SetDungeonFlag(true);
        }
        // Exploring starts at full health.
        pm.SetNowHP(pm.MaxHP());
        HumanData* man = ad->GetHuman();
        if (man == nullptr) {
            continue;
        }
        // Covers each pair from both sides: three citizens give six calls, each adding 25 in one
        // direction.
        for (const PartyMember& other : listMembers) {
            HumanData* you = other.Who() != pm.Who() ? other.GetHuman() : nullptr;
            if (you != nullptr) {
                man->CancelTogetherDungeon(you, false);
                // The other side's turn adds the way back.
                man->AddImpression(you, 25);
            }
        }
    }
    // The exits wait until the loop over the members is done and come before the first stage is
    // entered.
    for (uint32_t who : leaving) {
        Exit(who);
    }
    if (dungeonData) {
        ChangeStage(dungeonData->FirstStageId());
    }
}

bool PartyData::ChangeNextStage()
{
    if (!dungeonData) {
        return false;
    }
    uint32_t next = 0;
    // The lottery has the first say. Without a row, or with stage 0, the run's own next stage is
    // taken; if that is 0 too, nothing changes and the result is false.
    if (const MasterDungeonLottery* row = dungeonData->GetNextStageLotteryResult(this)) {
        next = row->StageId();
    }
    if (next == 0) {
        next = dungeonData->NextStageId();
    }
    if (next == 0) {
        return false;
    }
    ChangeStage(next);
    return true;
}

// Must follow FinishStage, because the check for an empty party depends on the member's new
// condition. Only a creature still standing in the dungeon's area is put on the list of those
// waiting to return.
void PartyData::afterLeave(const PartyMember& pm)
{
    if (const std::shared_ptr<AnimalData> ad = pm.GetAnimal(); ad && ad->NowArea() == DungeonArea()) {
        appendWaitReturn(pm.Who());
    }
    if (IsEmpty()) {
        partyResult = Result::Finished;
    }
}

bool PartyData::StageClear(uint32_t who)
{
    PartyMember* pm = FindMember(who);
    if (!pm) {
        return false;
    }
    // The member stays active, so afterLeave is not called.
    pm->FinishStage(Condition::Active, IsPlayersParty(), false);
    return true;
}

bool PartyData::Exit(uint32_t who)
{
    PartyMember* pm = FindMember(who);
    if (!pm) {
        return false;
    }
    // Taken before FinishStage, while the leaving member still counts as active.
    const bool isPlayersParty = IsPlayersParty();
    pm->FinishStage(Condition::Exit, isPlayersParty, IsParentParty(who));
    afterLeave(*pm);
    return true;
}

bool PartyData::DeadEnd(uint32_t who)
{
    PartyMember* pm = FindMember(who);
    return pm && DeadEnd(*pm);
}

bool PartyData::DeadEnd(PartyMember& pm)
{
    // The two party flags matter only when rewards are received, which a death never does, so
    // false is passed for both.
    pm.FinishStage(Condition::Dead, false, false);
    afterLeave(pm);
    return true;
}

// The caller supplies both flags, because members are finished one after another and the answers
// could change once the first has become inactive.
bool PartyData::Finish(uint32_t who, bool isPlayersParty, bool isParentParty)
{
    PartyMember* pm = FindMember(who);
    if (!pm) {
        return false;
    }
    pm->FinishStage(Condition::Finish, isPlayersParty, isParentParty);
    // The achievement belongs to the player alone.
    if (HumanData* man = pm->GetHuman(); man && man->IsPlayer()) {
        man->CompleteAchievement(AchievementData::Kind::FirstDungeon);
    }
    afterLeave(*pm);
    return true;
}

bool PartyData::CancelEnd(AnimalData* ad)
{
    if (ad == nullptr) {
        return false;
    }
    // Both the dungeon flag and an entry in this party are needed; otherwise the creature is
    // handled as an outsider and the result is false.
    if (ad->IsDungeon()) {
        if (PartyMember* pm = FindMember(ad->AnimalId())) {
            // A cancelled membership ends like a death, so the gathered rewards are lost.
            pm->FinishStage(Condition::Dead, false, false);
            if (ad->NowArea() == DungeonArea()) {
                appendWaitReturn(ad->AnimalId());
            }
            return true;
        }
    }
    return cancelOutside(*ad);
}

// True when another active member is a parent or child of me and one of the two is the player.
// Both directions are read from the other member's profile.
bool PartyData::IsParentParty(uint32_t me) const
{
    if (me == 0) {
        return false;
    }
    const bool meIsPlayer = me == HumanData::PlayerId();
    for (const PartyMember& pm : listMembers) {
        if (!pm.IsActive() || pm.Who() == me) {
            continue;
        }
        HumanData* other = pm.GetHuman();
        // Family ties between two citizens do not count when neither is the player.
        if (!other || !(meIsPlayer || other->IsPlayer())) {
            continue;
        }
        const std::shared_ptr<ProfileData>& prof = other->Profile();
        if (!prof) {
            continue;
        }
        // If the player is me, an adult member who lists the player among his children matches
        // here; a child member who lists the player as parent matches on the next line.
        const bool parentOfMe = other->IsAdult() && contains(prof->Children(), me);
        const bool childOfMe = other->IsChild() && contains(prof->Parents(), me);
        if (parentOfMe || childOfMe) {
            return true;
        }
    }
    return false;
}

bool PartyData::Save5792() const
{
    // A presence byte comes first, so a party without a run can be saved and read back.
    SaveManager::Write(static_cast<uint8_t>(dungeonData ? 1 : 0));
    if (dungeonData) {
        dungeonData->Save5792();
    }
    const size_t count = std::min<size_t>(listMembers.size(), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        listMembers[i].Save5792();
    }
    SaveManager::Write(static_cast<uint8_t>(partyResult));
    return !SaveManager::IsError();
}

std::shared_ptr<PartyData> PartyData::Load5792()
{
    std::shared_ptr<PartyData> pd(new PartyData());
    if (SaveManager::ReadByte() != 0) {
        pd->dungeonData = DungeonData::Load5792();
    }
    const uint16_t count = SaveManager::ReadUShort();
    // A member is at least its condition byte and id.
    const uint16_t reads = SaveManager::CheckCount(count, 5) ? count : 0;
    // A count the record cannot hold becomes 0 reads; the 5 is one condition byte plus the four
    // bytes of the id.
    for (uint16_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        pd->listMembers.push_back(PartyMember::Load5792());
        // The link leads to the party object itself, which stays in place while the shared pointer
        // is passed on.
        pd->listMembers.back().party = pd.get();
    }
    pd->partyResult = static_cast<Result>(SaveManager::ReadByte());
    // A party that was only partly read is dropped as a whole.
    if (SaveManager::IsError()) {
        return nullptr;
    }
    return pd;
}

// ---- PartyManager ----

void PartyManager::AddWaitReturns(uint32_t who)
{
    // An id may stand in the list more than once, and DelWaitReturns takes out one occurrence per
    // call.
    waitReturns.push_back(who);
    changeFlag = true;
}

void PartyManager::DelWaitReturns(uint32_t who)
{
    auto it = std::find(waitReturns.begin(), waitReturns.end(), who);
    if (it != waitReturns.end()) {
        waitReturns.erase(it);
        // Asking to remove an id that is not listed does not count as a change.
        changeFlag = true;
    }
}

bool PartyManager::IsWaitReturns(uint32_t who) const
{
    return std::find(waitReturns.begin(), waitReturns.end(), who) != waitReturns.end();
}

PartyManager::PartyList PartyManager::ReadyList(AreaName area) const
{
    PartyList list;
    for (const std::shared_ptr<PartyData>& pd : listPartys) {
        if (pd->IsReady() && pd->DungeonArea() == area) {
            list.push_back(pd);
        }
    }
    return list;
}

// Gives the first party that is unfinished and has who as an active member, so past memberships
// never turn up. FindAll applies the same test but gathers all the matches.
std::shared_ptr<PartyData> PartyManager::Find(uint32_t who) const
{
    for (const std::shared_ptr<PartyData>& pd : listPartys) {
        if (!pd->IsFinished() && pd->TestMember(who)) {
            return pd;
        }
    }
    return nullptr;
}

PartyManager::PartyList PartyManager::FindAll(uint32_t who) const
{
    PartyList list;
    for (const std::shared_ptr<PartyData>& pd : listPartys) {
        if (!pd->IsFinished() && pd->TestMember(who)) {
            list.push_back(pd);
        }
    }
    return list;
}

PartyManager::PartyList PartyManager::ScanFreeParty(AreaName area) const
{
    PartyList list;
    for (const std::shared_ptr<PartyData>& pd : ReadyList(area)) {
        // Keeps the ready parties that stay within the human limit after one more member joins.
        if (pd->MembersCount() <= PartyData::HumanMembersLimit - 1) {
            list.push_back(pd);
        }
    }
    return list;
}

// A leader who is already active in a party gets that one back, whatever its area, and no second
// party is made. Null means no leader or an area whose dungeon is not enabled.
std::shared_ptr<PartyData> PartyManager::CreateParty(AreaName area, HumanData* leader)
{
    if (!leader) {
        return nullptr;
    }
    if (std::shared_ptr<PartyData> existing = Find(leader->ManId())) {
        return existing;
    }
    // A temporary run answers whether the area is open before anything is registered.
    if (!DungeonData(area).IsEnableDungeon()) {
        return nullptr;
    }
    auto pd = std::make_shared<PartyData>(area, *leader);
    listPartys.push_back(pd);
    changeFlag = true;
    return pd;
}

bool PartyManager::AddParty(HumanData* leader, AnimalData* add)
{
    if (!leader || !add) {
        return false;
    }
    // Only a citizen is checked for an earlier party; other creatures go straight on to joining.
    if (const HumanData* citizen = add->GetHuman()) {
        if (std::shared_ptr<PartyData> own = Find(citizen->ManId())) {
            // The player may take a citizen out of another party, while any other leader is
            // refused unless the citizen's party must be dissolved.
            if (!leader->IsPlayer() && !mustDissolve(*citizen)) {
                return false;
            }
            own->Exit(citizen->ManId());
        }
    }
    // Looked up after the exit above, so a party which that exit has finished is no longer found.
    std::shared_ptr<PartyData> pd = Find(leader->ManId());
    if (!pd || pd->MembersCount() > PartyData::HumanMembersLimit) {
        return false;
    }
    pd->AddMember(*add);
    changeFlag = true;
    return true;
}

bool PartyManager::Exit(uint32_t who)
{
    std::shared_ptr<PartyData> pd = Find(who);
    if (!pd) {
        return false;
    }
    changeFlag = true;
    return pd->Exit(who);
}

bool PartyManager::Departure(const std::shared_ptr<PartyData>& pd)
{
    if (!pd) {
        return false;
    }
    // Starting also changes the members, so the registry is marked without asking whether the
    // party was ready.
    changeFlag = true;
    pd->StartExplore();
    return true;
}

bool PartyManager::CancelEnd(AnimalData* ad)
{
    if (ad == nullptr) {
        return false;
    }
    // Without the dungeon flag no party is searched, and the creature is handled as an outsider.
    const std::shared_ptr<PartyData> pd = ad->IsDungeon() ? Find(ad->AnimalId()) : nullptr;
    if (pd) {
        changeFlag = true;
        return pd->CancelEnd(ad);
    }
    return cancelOutside(*ad);
}

bool PartyManager::DeadEnd(uint32_t who)
{
    std::shared_ptr<PartyData> pd = Find(who);
    if (!pd) {
        return false;
    }
    changeFlag = true;
    return pd->DeadEnd(who);
}

// One member's id finishes the run for the whole party: all the active members end together, each
// receiving rewards through PartyData::Finish.
bool PartyManager::Finish(uint32_t who)
{
    std::shared_ptr<PartyData> pd = Find(who);
    if (!pd) {
        return false;
    }
    changeFlag = true;
    // Both answers are worked out once, while everyone is still active, and then hold for every
    // member. The family tie is judged from who's position.
    const bool isPlayersParty = pd->IsPlayersParty();
    const bool isParentParty = pd->IsParentParty(who);
    // The ids are copied first because each Finish makes a member inactive.
    std::vector<uint32_t> active;
    for (const PartyMember* pm : pd->ActiveMember()) {
        active.push_back(pm->Who());
    }
    for (uint32_t id : active) {
        pd->Finish(id, isPlayersParty, isParentParty);
    }
    return true;
}

bool PartyManager::GoneDungeon(const HumanData* man)
{
    if (!man) {
        return false;
    }
    // Walks the list directly instead of using Find, so the party's result is not asked. The first
    // active membership found is ended as a death.
    for (const std::shared_ptr<PartyData>& pd : listPartys) {
        PartyMember* pm = pd->FindMember(man->ManId());
        if (pm && pm->IsActive()) {
            changeFlag = true;
            return pd->DeadEnd(*pm);
        }
    }
    return false;
}

void PartyManager::CleanPartys()
{
    const size_t before = listPartys.size();
    // This only drops the registry's share; a party held elsewhere lives on until that holder lets
    // go.
    std::erase_if(listPartys, [](const std::shared_ptr<PartyData>& pd) { return pd->IsFinished(); });
    if (listPartys.size() != before) {
        changeFlag = true;
    }
}

// Takes members out of ready parties when they are not in the dungeon's area.
void PartyManager::Rescue5584()
{
    // Gathered first: leaving may finish a party, and Exit looks the party up again.
    std::vector<uint32_t> leaving;
    for (const std::shared_ptr<PartyData>& pd : listPartys) {
        if (!pd->IsReady()) {
            continue;
        }
        for (const PartyMember& pm : pd->Members()) {
            const std::shared_ptr<AnimalData> ad = pm.GetAnimal();
            // A member whose creature cannot be found is left alone, since his area is unknown.
            if (pm.IsActive() && ad && ad->NowArea() != pd->DungeonArea()) {
                leaving.push_back(pm.Who());
            }
        }
    }
    for (uint32_t who : leaving) {
        // An id gathered from two parties is handled by two calls, each ending the first
        // membership Find still sees.
        Exit(who);
    }
}

bool PartyManager::Save5792() const
{
    SaveManager::Write(std::optional<std::vector<uint32_t>>(waitReturns));
    const size_t count = std::min<size_t>(listPartys.size(), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        // Stops at the first party that fails, because the error state applies to the whole
        // record.
        if (!listPartys[i]->Save5792()) {
            return false;
        }
    }
    return !SaveManager::IsError();
}

std::shared_ptr<PartyManager> PartyManager::Load5792()
{
    auto registry = std::make_shared<PartyManager>();
    // A missing list of waiting creatures is taken as an empty one.
    registry->waitReturns = SaveManager::ReadListUInt().value_or(std::vector<uint32_t>{});
    const uint16_t count = SaveManager::ReadUShort();
    // A party is at least its dungeon presence byte.
    const uint16_t reads = SaveManager::CheckCount(count, 1) ? count : 0;
    for (uint16_t i = 0; i < reads; ++i) {
        std::shared_ptr<PartyData> pd = PartyData::Load5792();
        if (!pd) {
            // After a failed party the position in the record is no longer reliable, so reading
            // ends there and the parties already read are kept.
            break;
        }
        registry->listPartys.push_back(std::move(pd));
    }
    // Restoring what was saved is not a change.
    registry->changeFlag = false;
    return registry;
}

} // namespace kingdom
