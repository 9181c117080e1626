// DungeonPartyMakePanel: candidates, position cells, invitations and their refusals, the group's automatic invitation, the start of the player's party and the cells' icons.
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/PartyManager.h"
#include "core/media/AssetBundleManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "events/ScheduleSystem.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "server/features/PremiumData.h"
#include "society/FriendInfo.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- DungeonPartyMakePanel ----

void DungeonPartyMakePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    std::vector<std::string> paths;
    engine::Fields::Read(fields, "PartyCells", paths);
    // Surplus entries are ignored and missing ones leave their path unchanged; PartyCell returns
    // null for an empty path, so a position without a widget is tolerated.
    for (size_t i = 0; i < partyCellPaths.size() && i < paths.size(); ++i) {
        partyCellPaths[i] = paths[i];
    }
}

bool DungeonPartyMakePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonPartyMakePanel> table{
        {"StartButtonClick", [](DungeonPartyMakePanel& p, const std::any&) { p.StartButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

// Looks the cell up by position on each call. An out-of-range position, an unset path, a missing
// object or an object without the component all give null, so callers must test the result.
DungeonPartyMakeListCell* DungeonPartyMakePanel::PartyCell(int32_t position) const
{
    if (position < 0 || position >= partyCount || partyCellPaths[static_cast<size_t>(position)].empty()) {
        return nullptr;
    }
    engine::GameObject* o = GetGameObject().FindChild(partyCellPaths[static_cast<size_t>(position)]);
    return o ? o->GetComponent<DungeonPartyMakeListCell>() : nullptr;
}

DungeonPartyMakeListCell* DungeonPartyMakePanel::Row(int index) const { return row<DungeonPartyMakeListCell>(index); }

// Sets what the list depends on before the base initialize: invittesMode chooses the source in
// getWaitList, and position 0 holds the player. Without a player or a dungeon record the mode is
// false and the waiting creatures are used. Cell 0 is filled here because createCellList refreshes
// positions from 1 upward.
void DungeonPartyMakePanel::initialize()
{
    const HumanData* player = WorldData::PlayerData();
    const MasterDungeon* dungeon = player ? Master::GetDungeonRecord(player->NowArea()) : nullptr;
    invittesMode = dungeon && dungeon->License() == DungeonLicense::Invittes;
    partyMembers[0] = DungeonPartyPanel::PlayerAnimal();
    if (DungeonPartyMakeListCell* cell = PartyCell(0)) {
        cell->Initialize(this, partyMembers[0], 0);
    }
    DungeonPartyTabPanel::initialize();
}

// Gathers the candidates from one of two sources. In invittesMode these are the family members who
// can go, followed by human friends who can go and pass IsOverGoodFriend; otherwise they are the
// free creatures waiting at the controller's dungeon. Without a player or a controller, the
// respective source yields an empty list.
DungeonPartyMakePanel::Members DungeonPartyMakePanel::getWaitList()
{
    Members list;
    HumanData* player = WorldData::PlayerData();
    // Someone can be both family and friend. Testing against the list built so far keeps the first
    // entry, which is the family one.
    const auto listed = [&list](const AnimalData* ad) {
        return std::any_of(list.begin(), list.end(), [ad](const std::shared_ptr<AnimalData>& w) { return DungeonPartyPanel::SameCreature(w.get(), ad); });
    };
    if (invittesMode) {
        if (player) {
            for (const std::shared_ptr<HumanData>& man : player->ListFamily()) {
                if (man && man->IsCanDungeon() && !listed(man.get())) {
                    list.push_back(man);
                }
            }
            if (const auto& friends = player->ListFriends()) {
                for (const FriendInfo& info : *friends) {
                    std::shared_ptr<AnimalData> ad = info.Data();
                    if (ad && ad->IsHuman() && ad->IsCanDungeon() && info.IsOverGoodFriend() && !listed(ad.get())) {
                        list.push_back(std::move(ad));
                    }
                }
            }
        }
    } else if (DungeonController::Instance()) {
        list = WorldData::GetDungeonWaitFreeAnimals(DungeonController::CurrentArea());
    }
    // Applied to both sources: drops null entries and the player, who already holds position 0.
    std::erase_if(list, [player](const std::shared_ptr<AnimalData>& ad) { return !ad || (player && ad->AnimalId() == player->AnimalId()); });
    return list;
}

bool DungeonPartyMakePanel::IsPartyMember(const AnimalData* ad) const
{
    return std::any_of(partyMembers.begin(), partyMembers.end(),
                       [ad](const std::shared_ptr<AnimalData>& m) { return DungeonPartyPanel::SameCreature(m.get(), ad); });
}

// Rebuilds the candidate rows and the position cells from waits and partyMembers. With waits {A,
// B, C} and B in position 1, rows becomes {A, C}: cells 0 and 1 are filled again and a third cell
// is removed as surplus. Call it after each change to partyMembers, or both halves of the screen
// show the old party.
void DungeonPartyMakePanel::createCellList()
{
    // The candidates are fetched when waits is unset and then kept, so inviting and removing work
    // on one stable list.
    if (!waits) {
        waits = getWaitList();
    }
    // Filters a copy. waits keeps the invited ones, so a removed companion reappears at the same
    // place in the order.
    Members rows = *waits;
    std::erase_if(rows, [this](const std::shared_ptr<AnimalData>& ad) {
        for (int32_t i = 1; i < partyCount; ++i) {
            if (DungeonPartyPanel::SameCreature(partyMembers[static_cast<size_t>(i)].get(), ad.get())) {
                return true;
            }
        }
        return false;
    });
    if (rows.empty()) {
        destroyCellList();
    } else {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i] || IsPartyMember(rows[i].get())) {
                continue;
            }
            // An existing cell is reused for its row index, and a new one is created where none
            // exists yet.
            engine::GameObject* o = getCell(static_cast<int>(i));
            if (!o) {
                o = AbstractListPanel::createCell();
            }
            if (DungeonPartyMakeListCell* cell = o ? o->GetComponent<DungeonPartyMakeListCell>() : nullptr) {
                cell->Initialize(this, rows[i], static_cast<int32_t>(i));
            }
        }
        removeOverCells(static_cast<int>(rows.size()));
    }
    updateNoCellLabel();
    // Position cells are refreshed even when no candidate is left; a null member turns its cell
    // into an empty place.
    for (int32_t i = 1; i < partyCount; ++i) {
        if (DungeonPartyMakeListCell* cell = PartyCell(i)) {
            cell->Initialize(this, partyMembers[static_cast<size_t>(i)], i);
        }
    }
}

// The cells come first, since the scroll view has to be laid out for the number of rows that
// remain.
void DungeonPartyMakePanel::RefleshCellList()
{
    createCellList();
    refleshScrollView();
}

// Finds the place for a new companion: 1 or 2, as 0 belongs to the player and 3 to the pet. The
// lowest gap wins, so if position 1 was emptied while 2 is taken, the next one goes to 1. There is
// no place for null, a non-human, someone already in the party, or when both places are taken.
std::optional<size_t> DungeonPartyMakePanel::freePosition(const AnimalData* ad) const
{
    if (!ad || !ad->IsHuman() || IsPartyMember(ad)) {
        return std::nullopt;
    }
    for (size_t i = 1; i <= 2; ++i) {
        if (!partyMembers[i]) {
            return i;
        }
    }
    return std::nullopt;
}

// With test set, this answers whether ad would fit and leaves partyMembers untouched; otherwise it
// also stores ad. The cells are not refreshed here, which is the caller's part.
bool DungeonPartyMakePanel::addMember(const std::shared_ptr<AnimalData>& ad, bool test)
{
    const std::optional<size_t> position = freePosition(ad.get());
    if (!position) {
        return false;
    }
    if (!test) {
        partyMembers[*position] = ad;
    }
    return true;
}

// The verdict without any alert, so that autoInvitation can ask repeatedly. Being in a dungeon
// refuses in either mode. With citizenChecks, a reservation in the schedule or a home restraint
// refuses too; a creature without human data passes those two. ad must not be null.
bool DungeonPartyMakePanel::isRefused(const std::shared_ptr<AnimalData>& ad, bool citizenChecks)
{
    if (ad->IsDungeon()) {
        return true;
    }
    if (!citizenChecks) {
        return false;
    }
    HumanData* man = ad->GetHuman();
    if (!man) {
        return false;
    }
    const GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    return (schedule && schedule->TestReserve(man, AreaName::unknown)) || man->IsHomeRestraint();
}

// Adds the alert to the verdict of isRefused. The result does not depend on the alert: without a
// root the invitation is still refused, just without a message.
bool DungeonPartyMakePanel::refuseInvitation(const std::shared_ptr<AnimalData>& ad, bool citizenChecks)
{
    if (!isRefused(ad, citizenChecks)) {
        return false;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        const std::string text = StringExt::FormatText(SystemTextExt::Text(SystemText::LimitedEventDungeonCannotInvite),
                                                       {ad->WrapFullName()});
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, text,
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                    "alertOKButtonClick", true, AtlasImage::button_foot_green, false, true),
                            std::nullopt, false);
    }
    return true;
}

// Refusal is tested before the place, so someone who may not come brings up the alert even if the
// party is full. A full party, a non-human or a present member gives false without an alert. The
// cells are rebuilt after a real change alone.
bool DungeonPartyMakePanel::InvitationMember(const std::shared_ptr<AnimalData>& ad)
{
    if (!ad || refuseInvitation(ad, citizenChecks())) {
        return false;
    }
    if (!addMember(ad, false)) {
        return false;
    }
    RefleshCellList();
    return true;
}

// Searches positions 1 and 2 and leaves out 0 and 3, so neither the player nor the pet can be
// taken out through RemoveMember.
std::optional<size_t> DungeonPartyMakePanel::companionPosition(const AnimalData* ad) const
{
    if (!ad || !ad->IsHuman()) {
        return std::nullopt;
    }
    for (size_t i = 1; i <= 2; ++i) {
        if (DungeonPartyPanel::SameCreature(partyMembers[i].get(), ad)) {
            return i;
        }
    }
    return std::nullopt;
}

bool DungeonPartyMakePanel::RemoveMember(const AnimalData* ad)
{
    const std::optional<size_t> position = companionPosition(ad);
    if (!position) {
        return false;
    }
    // The place is emptied without moving the other companion up: removing position 1 of {player,
    // A, B} leaves {player, null, B}. freePosition fills such a gap first, and StartDungeon skips
    // it.
    partyMembers[*position] = nullptr;
    RefleshCellList();
    return true;
}

// Turns the slot chosen in the profile into an invitation. The saved human supplies just the
// AnimalId; the creature invited is the one the world holds under it. If the world has none,
// InvitationMember turns the null down. Slot numbers below 1 are ignored.
void DungeonPartyMakePanel::slotProfileDesision(int32_t slotNo)
{
    if (slotNo < 1) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (std::shared_ptr<HumanData> man = info ? info->GetSlotWrapHuman(slotNo) : nullptr) {
        InvitationMember(WorldData::FindAnimal(man->AnimalId()));
    }
}

// Opens one profile at a time, and what it can do depends on who is shown. The player's has no
// callbacks, a party member's reports its closing, and anyone else's can also end in an invitation
// through slotProfileDesision.
void DungeonPartyMakePanel::OpenProfilePanel(AnimalData* data)
{
    if (!data || DungeonPartyPanel::IsOpenPanel(profilePanel)) {
        return;
    }
    // Cleared so that autoInvitation, which passes this flag to AutoAddDue, takes the open profile
    // into account.
    autoAddEnable = false;
    // The callbacks may run after this panel is gone, so they hold a Ref and test Get() instead of
    // capturing this.
    const engine::Ref<DungeonPartyMakePanel> self(this);
    AbstractPanel::CloseDelegate close;
    CharacterSlotProfilePanel::DecisionDelegate decision;
    if (!data->IsPlayer()) {
        close = [self] {
            if (DungeonPartyMakePanel* p = self.Get()) {
                p->slotProfileClosed();
            }
        };
        if (!IsPartyMember(data)) {
            decision = [self](int32_t slotNo) {
                if (DungeonPartyMakePanel* p = self.Get()) {
                    p->slotProfileDesision(slotNo);
                }
            };
        }
    }
    profilePanel = DungeonPartyPanel::OpenCreatureProfile(data, std::move(close), std::move(decision));
}

void DungeonPartyMakePanel::Update()
{
    AbstractListPanel::Update();
    if (isArrivedWith) {
        autoInvitation();
    }
}

// Fills the places with the group the player came with, at most one invitation per due try, at the
// pace set by AutoAddDue. The group is found through its leader, whether that is the player or
// someone else.
void DungeonPartyMakePanel::autoInvitation()
{
    const DungeonPartyPanel* parent = ParentPanel();
    if (!parent || !parent->AutoAddDue(autoAddEnable, waitTimer, autoAddInterval)) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    std::shared_ptr<HumanData> leader;
    // A player who leads is looked up by ManId, because the code below needs a shared_ptr and
    // PlayerData gives a plain pointer.
    if (player->IsDungeonLeader()) {
        leader = WorldData::FindHuman(player->ManId());
    } else if (player->IsDungeonMember()) {
        leader = player->DungeonLeader();
    }
    if (!leader) {
        return;
    }
    const std::optional<std::vector<std::shared_ptr<HumanData>>> team = leader->TeamDungeons();
    if (!team) {
        return;
    }
    // The leader is put in front of the team, so when the player is a mere member the leader is
    // tried first. The player may be in this group as well and is passed over by ManId in the
    // loop.
    std::vector<std::shared_ptr<HumanData>> group{leader};
    group.insert(group.end(), team->begin(), team->end());
    // A member who may not come now is passed over without an alert: asking again each second
    // would stack alerts and keep the members behind it out.
    for (const std::shared_ptr<HumanData>& man : group) {
        if (!man || man->ManId() == player->ManId() || IsPartyMember(man.get())) {
            continue;
        }
        const std::shared_ptr<AnimalData> ad = WorldData::FindAnimal(man->AnimalId());
        if (!ad || isRefused(ad, citizenChecks())) {
            continue;
        }
        InvitationMember(ad);
        // Stops after the first one who may come, whatever InvitationMember answered; the next is
        // tried at a later due time, when this one is skipped as a party member.
        break;
    }
}

// Position 3 is filled here from the parent's present pet, and a null there clears an earlier one.
// StartDungeon later reads partyMembers, so the pet that was confirmed is the one that is
// considered.
void DungeonPartyMakePanel::StartButtonClick()
{
    playSE("se_ok");
    autoAddEnable = false;
    DungeonPartyPanel* parent = ParentPanel();
    partyMembers[3] = parent ? parent->Imu() : nullptr;
    if (parent) {
        parent->OpenConfirmPanel(partyMembers);
    }
}

// Creates the party with the player and then adds the others. The controller, the manager and the
// player are checked first, so a failure there creates no party.
bool DungeonPartyMakePanel::StartDungeon()
{
    if (partyMembers.empty()) {
        return false;
    }
    DungeonController* controller = DungeonController::Instance();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    HumanData* player = WorldData::PlayerData();
    if (!controller || !parties || !player) {
        return false;
    }
    const std::shared_ptr<PartyManager::PartyData> party = parties->CreateParty(DungeonController::CurrentArea(), player);
    if (!party) {
        return false;
    }
    // Starts at 1 because CreateParty was already given the player from position 0. Empty places
    // are skipped, so {player, null, B, pet} adds B and the pet.
    for (size_t i = 1; i < partyMembers.size(); ++i) {
        AnimalData* ad = partyMembers[i].get();
        // A pet that can no longer go (it died while the screen was open) stays behind.
        if (!ad || (ad->IsImu() && !ad->IsCanDungeon())) {
            continue;
        }
        parties->AddParty(player, ad);
    }
    // Handed over after the loop, so the party sets off with its companions and pet in it.
    DungeonPartyPanel::SetOff(party);
    return true;
}

// Covers both kinds of cell, the candidate rows and the party positions, as a change of weapon can
// concern either.
void DungeonPartyMakePanel::RefleshWeaponIcon()
{
    for (int i = 0; i < CellCount(); ++i) {
        if (DungeonPartyMakeListCell* cell = Row(i)) {
            cell->RefleshWeaponIcon();
        }
    }
    for (int32_t i = 0; i < partyCount; ++i) {
        if (DungeonPartyMakeListCell* cell = PartyCell(i)) {
            cell->RefleshWeaponIcon();
        }
    }
}

// ---- DungeonPartyMakeListCell ----

void DungeonPartyMakeListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "WeaponIcon", weaponIconPath);
    engine::Fields::Read(fields, "InvitationButton", invitationButtonPath);
    engine::Fields::Read(fields, "ProfileButton", profileButtonPath);
    engine::Fields::Read(fields, "RemoveButton", removeButtonPath);
    engine::Fields::Read(fields, "MeesageLabel", meesageLabelPath);
    engine::Fields::Read(fields, "NameUnderlining", nameUnderliningPath);
    engine::Fields::Read(fields, "EquipButton", equipButtonPath);
}

bool DungeonPartyMakeListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonPartyMakeListCell> table{
        {"InvitationButtonClick", [](DungeonPartyMakeListCell& c, const std::any&) { c.InvitationButtonClick(); }},
        {"ProfileButtonClick", [](DungeonPartyMakeListCell& c, const std::any&) { c.ProfileButtonClick(); }},
        {"RemoveButtonClick", [](DungeonPartyMakeListCell& c, const std::any&) { c.RemoveButtonClick(); }},
        {"ChangeEquipButtonClick", [](DungeonPartyMakeListCell& c, const std::any&) { c.ChangeEquipButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

// A field that was not set has an empty path and gives null. The accessors below pass that null
// on, so each widget of the cell is optional.
engine::GameObject* DungeonPartyMakeListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UIButton* DungeonPartyMakeListCell::button(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UILabel* DungeonPartyMakeListCell::NameLabel() const
{
    engine::GameObject* o = child(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITexture* DungeonPartyMakeListCell::WeaponIcon() const
{
    engine::GameObject* o = child(weaponIconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

engine::UIButton* DungeonPartyMakeListCell::InvitationButton() const { return button(invitationButtonPath); }
engine::UIButton* DungeonPartyMakeListCell::ProfileButton() const { return button(profileButtonPath); }
engine::UIButton* DungeonPartyMakeListCell::RemoveButton() const { return button(removeButtonPath); }
engine::UIButton* DungeonPartyMakeListCell::EquipButton() const { return button(equipButtonPath); }

engine::UILabel* DungeonPartyMakeListCell::MeesageLabel() const
{
    engine::GameObject* o = child(meesageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// A creature decides by its own kind; an empty cell counts as a pet cell when it stands at offset
// 3. A human candidate in row 3 has data and is therefore not mistaken for the pet place.
bool DungeonPartyMakeListCell::isImu() const { return data ? data->IsImu() : offset == 3; }

// Serves candidate rows and party positions alike: ofs is the row index for the first and the
// position for the second. A cell may be reused for another creature, so each widget is set in
// both directions, shown or hidden, enabled or disabled, and not just switched on.
void DungeonPartyMakeListCell::Initialize(DungeonPartyMakePanel* panel, std::shared_ptr<AnimalData> ad, int32_t ofs)
{
    parentPanel = panel;
    data = std::move(ad);
    offset = ofs;
    const HumanData* man = data ? data->GetHuman() : nullptr;
    if (engine::UIButton* equip = EquipButton()) {
        equip->GetGameObject().SetActive(data && data->IsPlayer());
    }
    // Has to follow the assignments of data and offset, which isImu reads.
    const bool imuCell = isImu();
    // The pet colour takes precedence, then the slot colour for a human with IsWrapSlotPC, and
    // white for the rest, including empty human places.
    const engine::Color color = imuCell ? AbstractRoot::ImuCellColor
                                : (man && man->IsWrapSlotPC()) ? AbstractRoot::CharacterSlotCellColor
                                                               : engine::Color::White();
    WidgetUtility::ButtonChangeColor(&GetGameObject(), color, true);
    if (engine::GameObject* underline = NameUnderlining()) {
        underline->SetActive(!imuCell);
    }
    if (engine::UILabel* name = NameLabel()) {
        if (data) {
            name->SetText(data->WrapFullName().value_or(""));
        } else {
            // The empty pet place gets no name, because the message label below explains it; other
            // empty places show the empty slot text.
            name->SetText(offset == 3 ? "" : SystemTextExt::Text(SystemText::CharacterSlotEmpty));
        }
    }
    // Showing and enabling are separate: isExist decides whether the button is visible, and the
    // panel's IsAddMember whether it can be pressed. Without a panel or a creature it is disabled.
    if (engine::UIButton* invite = InvitationButton()) {
        invite->GetGameObject().SetActive(isExist());
        WidgetUtility::ButtonSetEnabled(invite, panel && data && panel->IsAddMember(data.get()));
    }
    if (engine::UIButton* profile = ProfileButton()) {
        profile->GetGameObject().SetActive(man != nullptr);
    }
    if (engine::UIButton* remove = RemoveButton()) {
        remove->GetGameObject().SetActive(isExist());
        // Only a companion's position cell removes: the player leads from position 0, which is never
        // emptied, and a candidate is in no position to be taken out of.
        WidgetUtility::ButtonSetEnabled(remove, panel && panel->IsRemoveMember(data.get()));
    }
    // The text is set even when it is empty, which wipes the hint once a pet fills the place. The
    // hint itself depends on whether the player has premium.
    if (engine::UILabel* message = MeesageLabel()) {
        std::string text;
        if (!data && offset == 3) {
            text = SystemTextExt::Text(PremiumData::IsPremium() ? SystemText::DungeonPartySelectImu
                                                               : SystemText::DungeonPartySelectImuNotPremium);
        }
        message->SetText(std::move(text));
    }
    // Comes last, since it chooses the icon from the data and offset stored above.
    RefleshWeaponIcon();
}

// Hides the icon first and lets iconArrived show it again when the texture is delivered. A cell
// with no weapon, no creature or no bundle manager thus stays without an icon instead of keeping
// the previous one.
void DungeonPartyMakeListCell::RefleshWeaponIcon()
{
    engine::UITexture* icon = WeaponIcon();
    if (!icon) {
        return;
    }
    icon->SetMainTexture(nullptr);
    icon->GetGameObject().SetActive(false);
    // A weapon icon keeps this value, half transparent where isExist is false; iconArrived raises
    // the pet icon to full.
    icon->SetAlpha(isExist() ? 1.0f : 0.5f);
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    if (!bundles) {
        return;
    }
    const engine::Ref<DungeonPartyMakeListCell> self(this);
    // Tested before data, because the empty pet place has none and still shows the pet icon.
    if (isImu()) {
        bundles->LoadEtcTexture(
            "icon_imu",
            [self](const std::shared_ptr<engine::Object>& asset) {
                if (DungeonPartyMakeListCell* c = self.Get()) {
                    c->iconArrived(asset, true);
                }
            },
            this);
        return;
    }
    if (!data || !data->IsHuman()) {
        return;
    }
    const WeaponData weapon = data->Weapon();
    const std::optional<std::string> iconName = weapon.IsExist() ? weapon.IconName() : std::nullopt;
    // Reached without a name when no weapon is held or the weapon has no icon; the icon then stays
    // hidden.
    if (!iconName) {
        return;
    }
    bundles->LoadWeaponTexture(
        *iconName,
        [self](const std::shared_ptr<engine::Object>& asset) {
            if (DungeonPartyMakeListCell* c = self.Get()) {
                c->iconArrived(asset, false);
            }
        },
        this);
}

void DungeonPartyMakeListCell::iconArrived(const std::shared_ptr<engine::Object>& asset, bool imuIcon)
{
    // The cell may show another creature by now: only an icon of its present kind is shown.
    engine::UITexture* icon = WeaponIcon();
    // A null asset or one that is not a texture ends up null here and is dropped, leaving the icon
    // hidden.
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(asset);
    // Compares the kind the icon was requested for with the kind shown now. If the pet icon was
    // requested and the cell has since been given a human, imuIcon is true and isImu() false, so
    // the late texture is ignored.
    if (!icon || !texture || isImu() != imuIcon) {
        return;
    }
    icon->SetMainTexture(std::move(texture));
    icon->GetGameObject().SetActive(true);
    if (imuIcon) {
        icon->SetAlpha(1.0f);
    }
}

// A click on the cell itself opens the same profile as its button. An empty cell passes null,
// which OpenProfilePanel ignores.
void DungeonPartyMakeListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (DungeonPartyMakePanel* panel = parentPanel.Get()) {
        panel->OpenProfilePanel(data.get());
    }
}

// The result is not needed: InvitationMember rebuilds the cells on success and raises the alert
// for a refusal. A null creature is turned down there.
void DungeonPartyMakeListCell::InvitationButtonClick()
{
    playSE("se_ok");
    if (DungeonPartyMakePanel* panel = parentPanel.Get()) {
        panel->InvitationMember(data);
    }
}

void DungeonPartyMakeListCell::ProfileButtonClick()
{
    playSE("se_ok");
    if (DungeonPartyMakePanel* panel = parentPanel.Get()) {
        panel->OpenProfilePanel(data.get());
    }
}

// RemoveMember rebuilds the cells, including this one, so nothing of the cell's former content
// should be relied on after the call.
void DungeonPartyMakeListCell::RemoveButtonClick()
{
    playSE("se_cancel");
    if (DungeonPartyMakePanel* panel = parentPanel.Get()) {
        panel->RemoveMember(data.get());
    }
}

void DungeonPartyMakeListCell::ChangeEquipButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The equipment panel reports back later, when this cell may be gone, hence the Ref. The icon
    // is then loaded anew from the creature's current weapon.
    const engine::Ref<DungeonPartyMakeListCell> self(this);
    root->AddMatchPreparePanel(true, [self] {
        if (DungeonPartyMakeListCell* c = self.Get()) {
            c->RefleshWeaponIcon();
        }
    });
}

} // namespace kingdom
