// HumanData: the dungeon team's validity, the citizens waiting in a dungeon area outside a party, and the waiting leader's departure.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "behaviour/ActionData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns a stored id into the living citizen. An unset id gives null, and callers treat null as
// having no leader or member.
std::shared_ptr<HumanData> resolve(const std::optional<ManID>& id)
{
    return id ? WorldData::FindLifeHuman(id->Who()) : nullptr;
}

// Tests the leader's own team list, which is separate from the members of a PartyData. Unset
// entries are skipped, and a leader without a list has no members.
bool listsMember(const HumanData& leader, uint32_t who)
{
    const auto& members = leader.DungeonMember();
    return members && std::any_of(members->begin(), members->end(),
                                  [who](const std::optional<ManID>& m) { return m && m->Who() == who; });
}

// The waiting parties of the area whose Active members include the citizen.
std::shared_ptr<PartyManager::PartyData> partyWith(AreaName area, uint32_t who)
{
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    if (!partys) {
        return nullptr;
    }
    // The first match wins.
    for (const std::shared_ptr<PartyManager::PartyData>& pd : partys->ScanFreeParty(area)) {
        if (pd && pd->TestMember(who)) {
            return pd;
        }
    }
    return nullptr;
}

} // namespace

// True means that no dungeon team may go on now: it is night, or this citizen has no licence for
// wantDungeon. Asking has a side effect, as an existing team is cancelled at the same time. True
// does not prove that there was a team, since a citizen without one gets it too.
bool HumanData::checkNightDungeon()
{
    const GameDate* now = WorldData::Today();
    const auto want = static_cast<AreaName>(wantDungeon);
    // Without a date it does not count as night, and the licence alone decides. The licence is
    // tested for the citizen's own wantDungeon, not the leader's.
    if (!(now && now->IsNight()) && AreaData::IsDungeonLicense(want, this)) {
        return false;
    }
    const bool hasMembers = dungeonMember && !dungeonMember->empty();
    const std::shared_ptr<HumanData> leader = resolve(dungeonLeader);
    if (!hasMembers && !leader) {
        return true;
    }
    // A follower withdraws himself and leaves the rest of the team as it is.
    if (!hasMembers) {
        CancelTogetherDungeon(nullptr, true);
        return true;
    }
    for (const std::optional<ManID>& m : *dungeonMember) {
        if (const std::shared_ptr<HumanData> member = resolve(m)) {
            member->CancelTogetherDungeon(nullptr, true);
        }
    }
    // The leader comes last because the loop above still reads his member list.
    CancelTogetherDungeon(nullptr, true);
    return true;
}

// Tells whether the citizen is on the way to a dungeon together with the player. It turns false
// once the goal area is reached or no goal is set.
bool HumanData::IsDungeonWithPC()
{
    // The night check stands last because it can cancel the team; the player and citizens already
    // inside return before it runs.
    if (IsPlayer() || IsDungeon() || checkNightDungeon()) {
        return false;
    }
    if (dungeonMember && !dungeonMember->empty()) {
        if (wantDungeon == 0 || NowArea() == static_cast<AreaName>(wantDungeon)) {
            return false;
        }
        // A leader looks for the player in his list, while a follower, further down, counts only
        // when the player leads.
        return listsMember(*this, PlayerId());
    }
    const std::shared_ptr<HumanData> leader = resolve(dungeonLeader);
    if (!leader || leader->WantDungeon() == 0 || NowArea() == static_cast<AreaName>(leader->WantDungeon())) {
        return false;
    }
    return leader->IsPlayer();
}

// True when this citizen's party holds a human whom the leader's list does not name, so that team
// and party no longer match. Without a party or a leader there is nothing to compare, and the
// answer is false.
bool HumanData::testDungeonCancel(HumanData* leader)
{
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    const std::shared_ptr<PartyManager::PartyData> pd = partys ? partys->Find(ManId()) : nullptr;
    if (!pd || leader == nullptr) {
        return false;
    }
    for (const PartyManager::PartyData::PartyMember& pm : pd->Members()) {
        // Animals in the party are passed over. The leader gets no exception: he is looked up in
        // the list like the others.
        if (pm.IsHuman() && !listsMember(*leader, pm.Who())) {
            return true;
        }
    }
    return false;
}

// True when a team exists but has come apart: the citizen is not in the dungeon area aimed at, or
// strangers are in the party. A leader is measured by his own wantDungeon, a follower by the
// leader's.
bool HumanData::IsRescue5556()
{
    // Night or a missing licence gives false, because the team has just been cancelled by this
    // very call; callers that care must ask checkNightDungeon themselves.
    if (checkNightDungeon()) {
        return false;
    }
    if (dungeonMember && !dungeonMember->empty()) {
        return NowArea() != static_cast<AreaName>(wantDungeon) || testDungeonCancel(this);
    }
    const std::shared_ptr<HumanData> leader = resolve(dungeonLeader);
    if (!leader) {
        return false;
    }
    return NowArea() != static_cast<AreaName>(leader->WantDungeon()) || testDungeonCancel(leader.get());
}

// True means that the team settles what the citizen does, even if no party was made or joined this
// time; thinkDungeonReady then stops. False leaves him free to look for a party on his own.
bool HumanData::MakeDungeonTeam()
{
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    if (!partys) {
        return false;
    }
    if (IsRescue5556()) {
        ResetAction();
        if (const std::shared_ptr<PartyManager::PartyData> pd = partys->Find(ManId())) {
            pd->Exit(ManId());
        }
        return true;
    }
    // Needed although IsRescue5556 made the same check, since its false does not tell a sound team
    // from a cancelled one.
    if (checkNightDungeon()) {
        return false;
    }
    if (dungeonMember && !dungeonMember->empty()) {
        if (NowArea() == static_cast<AreaName>(wantDungeon)) {
            // A team without the player gets its party from its leader. With the player in it the
            // leader founds none, but waits until the player heads a waiting party here and joins
            // that.
            if (!listsMember(*this, PlayerId())) {
                partys->CreateParty(NowArea(), this);
            } else if (const std::shared_ptr<PartyManager::PartyData> pd = partyWith(NowArea(), PlayerId())) {
                if (HumanData* head = pd->Leader(); head && head->IsPlayer()) {
                    partys->AddParty(head, this);
                }
            }
        }
        return true;
    }
    const std::shared_ptr<HumanData> leader = resolve(dungeonLeader);
    if (!leader) {
        return false;
    }
    if (NowArea() == static_cast<AreaName>(leader->WantDungeon())) {
        // A follower joins once his leader is in a waiting party, under whoever heads it, which
        // need not be the leader himself.
        if (const std::shared_ptr<PartyManager::PartyData> pd = partyWith(NowArea(), leader->ManId())) {
            if (HumanData* head = pd->Leader()) {
                partys->AddParty(head, this);
            }
        }
    }
    return true;
}

// Order matters here: leaving comes first, then the citizen's own team, then the player's party,
// then other parties, and founding one is the last resort.
void HumanData::thinkDungeonReady()
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    int32_t waited = StoppedTime(now);
    // The first koku of the night is still allowed, so those waiting are not sent off the moment
    // night begins.
    const bool lateNight = now && now->IsNight() && now->ValueKoku() != GameDate::Koku::First;
    if (lateNight || ActionData::TestPreference(this, false) || IsRescue5556() || waited > 2) {
        // Kept before the move, because NowArea changes with it and the comparison with the goal
        // needs the area that was left.
        const AreaName left = NowArea();
        const AreaName exit = LinkAreaData::GetExitArea(left);
        if (AreaNameExt::IsEnable(exit)) {
            SetNowArea(exit);
        }
        // An action that aimed at this dungeon is finished with; one that leads elsewhere goes on
        // from the exit.
        if (left == GoalArea()) {
            ResetAction();
        }
        if (IsDungeon() && partys) {
            partys->CancelEnd(this);
        }
        return;
    }
    if (MakeDungeonTeam() || !partys) {
        return;
    }
    const auto outside = WorldData::GetDungeonWaitFreeAnimals(NowArea()).size();
    // With five or more waiting outside a party, a citizen who has just arrived counts as having
    // waited one period and acts at once.
    if (outside > 4) {
        ++waited;
    }
    if (waited == 0) {
        return;
    }
    std::vector<std::shared_ptr<PartyManager::PartyData>> open;
    for (const std::shared_ptr<PartyManager::PartyData>& pd : partys->ScanFreeParty(NowArea())) {
        bool teamed = false;
        for (const PartyManager::PartyData::PartyMember* pm : pd->ActiveMember()) {
            HumanData* man = pm->GetHuman();
            // One member who belongs to a dungeon team closes the party to outsiders, so that they
            // don't mix into a team, which testDungeonCancel would treat as broken.
            teamed = teamed || (man && (man->IsDungeonLeader() || man->IsDungeonMember()));
        }
        if (!teamed) {
            open.push_back(pd);
        }
    }
    for (const std::shared_ptr<PartyManager::PartyData>& pd : open) {
        HumanData* head = pd->Leader();
        // AddParty can refuse; the search then goes on with the next party.
        if (pd->IsPlayersParty() && head && partys->AddParty(head, this)) {
            return;
        }
    }
    // A single open party is not joined, so the citizen founds a second one, and whoever comes
    // next has two to choose from.
    if (open.size() > 1) {
        for (const std::shared_ptr<PartyManager::PartyData>& pd : open) {
            if (HumanData* head = pd->Leader(); head && partys->AddParty(head, this)) {
                return;
            }
        }
    }
    partys->CreateParty(NowArea(), this);
}

void HumanData::thinkDungeonParty()
{
    const std::shared_ptr<PartyManager::PartyData> pd = findDungeonParty();
    const GameDate* now = WorldData::Today();
    if (!pd || !pd->IsReady() || pd->Leader() != this || now == nullptr) {
        return;
    }
    const int32_t waited = StoppedTime(now);
    int32_t needed = 0;
    if (!ActionData::TestPreference(this, false)) {
        // With hour number 0 a leader who is not positive needs 3 members, a positive one 2. Later
        // hours lower the number, and at 0 or below the leader may go alone.
        needed = 2 - static_cast<int32_t>(now->ValueHour()) + (IsPositive() ? 0 : 1);
    }
    if (waited >= 3) {
        needed = 0;
    }
    if (pd->MembersCount() < needed) {
        return;
    }
    const std::shared_ptr<PartyManager>& partys = WorldData::DungeonPartys();
    // The order of the tests matters: ammunition is topped up only once the departure has
    // succeeded.
    if (partys && partys->Departure(pd) && !IsPlayer() && Company() == Group::Gunner) {
        const int32_t have = CountItem(3803);
        // Four pieces become ten, while a stock of ten or more stays as it is.
        if (have < 10) {
            AddItem(3803, 10 - have);
        }
    }
}

void HumanData::SetDungeonFlag(bool on)
{
    if (IsPlayer()) {
        // The player's event reservations depend on where he is.
        GameSystem* gs = GameSystem::Instance();
        if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr) {
            schedule->CleanupCacheEventReserve();
        }
    }
    if (on) {
        SetFlag(humanFlags::OutDungeon, false);
        // NeedSaveBattle is set along with Dungeon, but the branch for leaving clears Dungeon
        // alone.
        setBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon) | static_cast<uint32_t>(animalFlags::NeedSaveBattle));
    } else {
        // Read before the flag is cleared. It keeps a repeated call with false from marking a
        // citizen who was not inside as OutDungeon and dropping his action.
        const bool wasInside = IsDungeon();
        clrBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon));
        if (wasInside) {
            SetFlag(humanFlags::OutDungeon, true);
            ResetAction();
        }
        ResetWrapSlotPC();
    }
    MarkChanged();
    setDisableSimleSavePC();
}

} // namespace kingdom
