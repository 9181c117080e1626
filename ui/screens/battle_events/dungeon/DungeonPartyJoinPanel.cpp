// DungeonPartyJoinPanel: the waiting parties with room, joining one through the confirmation, the automatic joining of the leader's party and the start.
#include "ui/screens/battle_events/dungeon/DungeonPartyJoinPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/WidgetUtility.h"
#include "field/DungeonController.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- DungeonPartyJoinPanel ----

DungeonPartyJoinListCell* DungeonPartyJoinPanel::Row(int index) const { return row<DungeonPartyJoinListCell>(index); }

// Takes the list of waiting parties before the base initialize runs, so whatever the base builds
// from partys sees this opening's parties. The list is a snapshot: parties that leave or fill up
// later stay in it, which is why StartDungeon asks again through isWaiting.
void DungeonPartyJoinPanel::initialize()
{
    partys = WorldData::GetDungeonWaitParty(DungeonController::CurrentArea());
    DungeonPartyTabPanel::initialize();
}

// Makes one cell per party that still has room. The limit is 2 active members because the player
// needs the third place: a party of 2 is listed, a party of 3 is skipped, as are null and empty
// ones.
void DungeonPartyJoinPanel::createCellList()
{
    for (const std::shared_ptr<PartyData>& party : partys) {
        if (!party || party->IsEmpty() || party->ActiveMemberCount() > 2) {
            continue;
        }
        engine::GameObject* o = AbstractListPanel::createCell();
        if (DungeonPartyJoinListCell* cell = o ? o->GetComponent<DungeonPartyJoinListCell>() : nullptr) {
            cell->Initialize(this, party);
        }
    }
    updateNoCellLabel();
}

// Remembers the party for StartDungeon and lays out the confirmation's places: humans in 0 to 2,
// the pet in 3. One active member gives {leader, player, null, pet}; two give {first, second,
// player, pet}. The padding has to come before the pet, or the pet would slide into a human's
// place. Nothing is added to the party here.
void DungeonPartyJoinPanel::JoinMember(const std::shared_ptr<PartyData>& party)
{
    joinParty = party;
    DungeonPartyPanel::Members members;
    if (party) {
        for (const PartyData::PartyMember* pm : party->ActiveMember()) {
            members.push_back(pm->GetAnimal());
        }
    }
    members.push_back(DungeonPartyPanel::PlayerAnimal());
    while (members.size() < 3) {
        members.push_back(nullptr);
    }
    DungeonPartyPanel* parent = ParentPanel();
    members.push_back(parent ? parent->Imu() : nullptr);
    // Clears the flag that autoJoin passes to AutoAddDue, since the player now has a confirmation
    // to answer.
    autoAddEnable = false;
    if (parent) {
        parent->OpenConfirmPanel(members);
    }
}

// Asks the world for a fresh list, because partys dates from initialize. The party is matched by
// pointer, so it must be the very object that is waiting and not one with the same members.
bool DungeonPartyJoinPanel::isWaiting(const std::shared_ptr<PartyData>& party)
{
    if (!party || party->ActiveMemberCount() > 2) {
        return false;
    }
    const PartyManager::PartyList waiting = WorldData::GetDungeonWaitParty(DungeonController::CurrentArea());
    return std::find(waiting.begin(), waiting.end(), party) != waiting.end();
}

// Every check stands before the first AddMember, so a false return leaves the chosen party as it
// was.
bool DungeonPartyJoinPanel::StartDungeon()
{
    DungeonController* controller = DungeonController::Instance();
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    // The screen pauses nothing: the chosen party may have set off or filled up meanwhile.
    if (!joinParty || !controller || !player || !parties || !isWaiting(joinParty)) {
        return false;
    }
    joinParty->AddMember(*player);
    const DungeonPartyPanel* parent = ParentPanel();
    // The pet is tested again at this moment; one that cannot go is left out and the party starts
    // without it.
    if (const std::shared_ptr<AnimalData> imu = parent ? parent->Imu() : nullptr; imu && imu->IsCanDungeon()) {
        joinParty->AddMember(*imu);
    }
    // Handed over last, once the player and the pet are in it.
    DungeonPartyPanel::SetOff(joinParty);
    return true;
}

void DungeonPartyJoinPanel::OpenProfilePanel(AnimalData* data)
{
    autoAddEnable = false;
    if (DungeonPartyPanel* parent = ParentPanel()) {
        parent->OpenProfilePanel(data);
    }
}

// The base update runs each time; joining by itself is tried just for a player who arrived with
// others.
void DungeonPartyJoinPanel::Update()
{
    AbstractListPanel::Update();
    if (isArrivedWith) {
        autoJoin();
    }
}

// Runs on each update, with AutoAddDue deciding from the flag, the timer and the interval whether
// a try is due. It looks for the leader's party in the snapshot and opens the confirmation through
// JoinMember; the player still has to confirm.
void DungeonPartyJoinPanel::autoJoin()
{
    const DungeonPartyPanel* parent = ParentPanel();
    if (!parent || !parent->AutoAddDue(autoAddEnable, waitTimer, autoAddInterval)) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    if (!player || !player->IsDungeonMember()) {
        return;
    }
    const std::shared_ptr<HumanData> leader = player->DungeonLeader();
    if (!leader || partys.empty()) {
        return;
    }
    // Nothing is left to do once the chosen party is the leader's and already contains the player.
    // A choice of another party does not stop the search below.
    if (joinParty) {
        const HumanData* chosenLeader = joinParty->Leader();
        if (chosenLeader && chosenLeader->ManId() == leader->ManId() && joinParty->TestMember(player->ManId())) {
            return;
        }
    }
    // Leaders are compared by ManId, not by pointer. The first match is taken; without one,
    // nothing changes and a later due try searches again.
    for (const std::shared_ptr<PartyData>& party : partys) {
        const HumanData* head = party ? party->Leader() : nullptr;
        if (head && head->ManId() == leader->ManId()) {
            JoinMember(party);
            return;
        }
    }
}

// ---- DungeonPartyJoinListCell ----

const engine::Color DungeonPartyJoinListCell::defaultColor = EngineUtility::MakeColor(242, 234, 219, 255);
const engine::Color DungeonPartyJoinListCell::emptyColor = EngineUtility::MakeColor(214, 180, 136, 255);

void DungeonPartyJoinListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    std::vector<std::string> paths;
    engine::Fields::Read(fields, "MemberObjects", paths);
    // Copies at most 2 paths: surplus entries are ignored, and a missing one leaves its path as it
    // was. MemberObject answers null for an empty path.
    for (size_t i = 0; i < memberObjectPaths.size() && i < paths.size(); ++i) {
        memberObjectPaths[i] = paths[i];
    }
}

bool DungeonPartyJoinListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonPartyJoinListCell> table{
        {"JoinButtonClick", [](DungeonPartyJoinListCell& c, const std::any&) { c.JoinButtonClick(); }},
        {"Member1ButtonClick", [](DungeonPartyJoinListCell& c, const std::any&) { c.Member1ButtonClick(); }},
        {"Member2ButtonClick", [](DungeonPartyJoinListCell& c, const std::any&) { c.Member2ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::GameObject* DungeonPartyJoinListCell::MemberObject(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(memberObjectPaths.size())) {
        return nullptr;
    }
    const std::string& path = memberObjectPaths[static_cast<size_t>(slot)];
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Both slots are written on each call, so a cell given a new party keeps nothing of the old one.
// With one active member, slot 0 shows that member, while slot 1 gets emptyColor, a null creature
// and a default WeaponData.
void DungeonPartyJoinListCell::Initialize(DungeonPartyJoinPanel* panel, std::shared_ptr<PartyData> pd)
{
    parentPanel = panel;
    party = std::move(pd);
    const std::vector<const PartyData::PartyMember*> active =
        party ? party->ActiveMember() : std::vector<const PartyData::PartyMember*>{};
    for (int slot = 0; slot < 2; ++slot) {
        std::shared_ptr<AnimalData> ad =
            slot < static_cast<int>(active.size()) ? active[static_cast<size_t>(slot)]->GetAnimal() : nullptr;
        if (engine::GameObject* o = MemberObject(slot)) {
            WidgetUtility::ButtonChangeColor(o, ad ? defaultColor : emptyColor, true);
            if (AnimalInfoDrawer* info = o->GetComponent<AnimalInfoDrawer>()) {
                info->Initialize(ad.get());
            }
            if (WeaponInfoDrawer* weapon = o->GetComponent<WeaponInfoDrawer>()) {
                weapon->Initialize(ad ? ad->Weapon() : WeaponData());
            }
        }
        // Moved last because the colour and both drawers still read ad above. It stands outside
        // the object test, so the member is kept even when the slot has no object.
        memberDatas[static_cast<size_t>(slot)] = std::move(ad);
    }
}

void DungeonPartyJoinListCell::JoinButtonClick()
{
    playSE("se_ok");
    if (DungeonPartyJoinPanel* panel = parentPanel.Get()) {
        panel->JoinMember(party);
    }
}

// An empty slot plays the sound and opens nothing.
void DungeonPartyJoinListCell::memberButtonClick(int slot)
{
    playSE("se_ok");
    DungeonPartyJoinPanel* panel = parentPanel.Get();
    if (panel && memberDatas[static_cast<size_t>(slot)]) {
        panel->OpenProfilePanel(memberDatas[static_cast<size_t>(slot)].get());
    }
}

} // namespace kingdom
