// DungeonPartyPanel: the tabs, the tutorials by dungeon, the profiles, the confirmation and starting the run.
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyImuSelect.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyJoinPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Only the paths are stored here. MakePanel, JoinPanel and ImuSelect look their object up again at
// each call, so an empty path or a missing child gives null, and callers have to check for it.
void DungeonPartyPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MakePanel", makePanelPath);
    engine::Fields::Read(fields, "JoinPanel", joinPanelPath);
    engine::Fields::Read(fields, "ImuSelect", imuSelectPath);
}

bool DungeonPartyPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonPartyPanel> table{
        {"Tab1ButtonClick", [](DungeonPartyPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](DungeonPartyPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
    };
    // The tab messages are tried first; a name the table does not handle goes on to AbstractPanel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* DungeonPartyPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

DungeonPartyMakePanel* DungeonPartyPanel::MakePanel() const
{
    engine::GameObject* o = child(makePanelPath);
    return o ? o->GetComponent<DungeonPartyMakePanel>() : nullptr;
}

DungeonPartyJoinPanel* DungeonPartyPanel::JoinPanel() const
{
    engine::GameObject* o = child(joinPanelPath);
    return o ? o->GetComponent<DungeonPartyJoinPanel>() : nullptr;
}

DungeonPartyImuSelect* DungeonPartyPanel::ImuSelect() const
{
    engine::GameObject* o = child(imuSelectPath);
    return o ? o->GetComponent<DungeonPartyImuSelect>() : nullptr;
}

void DungeonPartyPanel::initializeParty()
{
    addCommonParts(SystemTextExt::Text(SystemText::TitleDungeonPartyMake), true, true);
    initialize();
    currentMode = Mode::Make;
}

// The common setup runs before the null checks, so without a player or tutorial data the panel
// still opens on the Make tab and only the tutorial is left out. The tutorial follows the area the
// player stands in; areas not listed show none.
void DungeonPartyPanel::Initialize()
{
    initializeParty();
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
    if (!player || !tutorial) {
        return;
    }
    switch (player->NowArea()) {
    case AreaName::dungeon_2_k:
    case AreaName::dungeon_2_s:
    case AreaName::dungeon_2_m:
        tutorial->Panel(player, TutorialData::ID::FirstDungeon2, nullptr, true);
        break;
    case AreaName::dungeon_3_k:
    case AreaName::dungeon_3_s:
    case AreaName::dungeon_3_m:
        tutorial->Panel(player, TutorialData::ID::FirstDungeon3, nullptr, true);
        break;
    default:
        break;
    }
}

// Switching tabs here only records the mode and plays the sound. startDungeon reads currentMode
// later to decide which tab starts the run.
void DungeonPartyPanel::Tab1ButtonClick()
{
    currentMode = Mode::Make;
    playSE("se_tab");
}

void DungeonPartyPanel::Tab2ButtonClick()
{
    currentMode = Mode::Join;
    playSE("se_tab");
}

// Closing by the button also sends the player back through the controller. A successful
// startDungeon calls Close directly instead, so that return does not happen when a run begins.
void DungeonPartyPanel::CloseButtonClick()
{
    if (DungeonController* controller = DungeonController::Instance()) {
        controller->ReturnEntranceArea(true);
    }
    AbstractPanel::CloseButtonClick();
}

// The count may equal the cost: with a cost of 3, 3 left is enough and 2 is not.
bool DungeonPartyPanel::IsCanStartDungeon() const { return WorldData::GetLeftSkipCount() >= StartDungeonCost(); }

std::shared_ptr<AnimalData> DungeonPartyPanel::Imu() const
{
    const DungeonPartyImuSelect* select = ImuSelect();
    return select ? select->Imu() : nullptr;
}

bool DungeonPartyPanel::IsShowConfirmPanel() const
{
    const DungeonPartyConfirmPanel* confirm = confirmPanel.Get();
    return confirm && !confirm->IsClosed();
}

void DungeonPartyPanel::OpenConfirmPanel(const Members& members)
{
    if (IsShowConfirmPanel()) {
        return;
    }
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The list is stored before the confirmation is created because the stored copy is what gets
    // passed on, and npcWrapMemberCount later counts from it.
    selectedMembers = members;
    engine::GameObject* o = root->AddDungeonPartyConfirmPanel(this, selectedMembers, StartDungeonCost() > 0);
    confirmPanel = o ? o->GetComponent<DungeonPartyConfirmPanel>() : nullptr;
}

void DungeonPartyPanel::ConfirmStartButtonClick()
{
    // A confirmation that arrives after this panel has closed is ignored, so it cannot start or
    // charge a second run.
    if (!isClosed) {
        startDungeon();
    }
}

// Returns true only when a tab has really started the run. The cost, the hand item and the closing
// all come after that point, so a failed start leaves them untouched and the panel open.
bool DungeonPartyPanel::startDungeon()
{
    if (!IsCanStartDungeon()) {
        return false;
    }
    bool started = false;
    DungeonPartyMakePanel* make = MakePanel();
    // In Join mode the Make tab is the fallback when joining does not start. If there is no join
    // panel at all, Join mode starts nothing, because the other branch requires Mode::Make.
    if (currentMode == Mode::Join && JoinPanel()) {
        started = JoinPanel()->StartDungeon();
        if (!started && make) {
            started = make->StartDungeon();
        }
    } else if (currentMode == Mode::Make && make) {
        started = make->StartDungeon();
    }
    if (!started) {
        return false;
    }
    if (const int32_t cost = StartDungeonCost(); cost > 0) {
        WorldData::DecSkipCount(cost);
    }
    if (HumanData* player = WorldData::PlayerData()) {
        player->RemoveHandItem(true);
    }
    Close();
    return true;
}

// Counts over the members last given to OpenConfirmPanel, skipping empty positions and the player.
// For example, the player, one other slot character, an empty position and a creature without a
// slot give 1.
int32_t DungeonPartyPanel::npcWrapMemberCount() const
{
    int32_t count = 0;
    for (const std::shared_ptr<AnimalData>& ad : selectedMembers) {
        if (ad && !ad->IsPlayer() && ad->IsWrapSlotPC()) {
            ++count;
        }
    }
    return count;
}

void DungeonPartyPanel::SetOff(const std::shared_ptr<PartyManager::PartyData>& party)
{
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    DungeonController* controller = DungeonController::Instance();
    if (!party || !parties || !controller) {
        return;
    }
    // The order matters: the party departs first, so the save that follows is made with the
    // departure already done, and the controller starts the run only after saving.
    parties->Departure(party);
    WorldData::SetDisableSimleSavePC();
    WorldData::SavePC(true, false);
    controller->StartDungeon(party);
}

// The caller owns enable and timer and passes the same two each frame. While enable is false no
// time is added; the call that sets it, once no confirmation is showing, still returns false.
bool DungeonPartyPanel::AutoAddDue(bool& enable, float& timer, float interval) const
{
    if (!enable) {
        enable = !IsShowConfirmPanel();
        return false;
    }
    timer += engine::Time::DeltaTime();
    // The interval must be exceeded, not just reached. With an interval of 1.0 and frames of 0.4
    // the timer goes 0.4, 0.8, 1.2: the third call is due, and the extra 0.2 is dropped by the
    // reset.
    if (timer <= interval) {
        return false;
    }
    timer = 0.0f;
    return true;
}

// Compares by id, so two different objects for one creature match. Null matches nothing, not even
// another null, so empty positions never count as the same creature.
bool DungeonPartyPanel::SameCreature(const AnimalData* a, const AnimalData* b)
{
    return a && b && a->AnimalId() == b->AnimalId();
}

// Goes through the id to get a shared pointer, which member lists need, from the plain player
// pointer.
std::shared_ptr<AnimalData> DungeonPartyPanel::PlayerAnimal()
{
    const HumanData* player = WorldData::PlayerData();
    return player ? WorldData::FindAnimal(player->AnimalId()) : nullptr;
}

bool DungeonPartyPanel::IsOpenPanel(const engine::Ref<engine::GameObject>& panel)
{
    const engine::GameObject* o = panel.Get();
    if (!o) {
        return false;
    }
    const AbstractPanel* p = o->GetComponent<AbstractPanel>();
    // An object without an AbstractPanel component counts as open for as long as it exists.
    return !p || !p->IsClosed();
}

// Slot characters get the slot profile, other humans and pets the ordinary one, and any other
// creature gets null. The two delegates are passed on only to the slot profile; for the ordinary
// one they are never called.
engine::GameObject* DungeonPartyPanel::OpenCreatureProfile(AnimalData* data, AbstractPanel::CloseDelegate slotClose,
                                                           CharacterSlotProfilePanel::DecisionDelegate slotDecision)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!data || !root) {
        return nullptr;
    }
    HumanData* man = data->GetHuman();
    if (man && man->IsWrapSlotPC()) {
        const CharacterSlotProfilePanel::Modes mode =
            man->IsPlayer() ? CharacterSlotProfilePanel::Modes::Normal : CharacterSlotProfilePanel::Modes::LimitedEvent;
        return root->AddCharacterSlotProfilePanel(mode, man->WrapSlotPC(), man->WrapSlotNo(), std::nullopt,
                                                  std::move(slotDecision), std::move(slotClose));
    }
    if (man || data->IsImu()) {
        return root->AddProfilePanel(data, nullptr, nullptr, static_cast<int32_t>(ProfilePanel::TabId::Base));
    }
    return nullptr;
}

void DungeonPartyPanel::OpenProfilePanel(AnimalData* data)
{
    if (!data || IsOpenPanel(profilePanel)) {
        return;
    }
    // The callback holds a Ref rather than this, since the profile may close after this panel is
    // gone; Get then gives null and nothing is called.
    const engine::Ref<DungeonPartyPanel> self(this);
    profilePanel = OpenCreatureProfile(
        data,
        [self] {
            if (DungeonPartyPanel* p = self.Get()) {
                p->slotProfileClosed();
            }
        },
        nullptr);
}

void DungeonPartyPanel::slotProfileClosed()
{
    // Weapon details are refreshed only while the confirmation is showing; otherwise there is
    // nothing to update.
    if (DungeonPartyConfirmPanel* confirm = IsShowConfirmPanel() ? confirmPanel.Get() : nullptr) {
        confirm->RefleshWeaponInfo();
    }
}

std::string AbstractRoot::DungeonPartyPanelTemplate()
{
    const HumanData* player = WorldData::PlayerData();
    const MasterDungeon* dungeon = player ? Master::GetDungeonRecord(player->NowArea()) : nullptr;
    // Without a player, or in an area with no dungeon record, the plain template is used.
    return dungeon && dungeon->License() == DungeonLicense::Invittes ? "InvittesDungeonPartyPanel" : "DungeonPartyPanel";
}

engine::GameObject* AbstractRoot::AddDungeonPartyPanel()
{
    return AddPlainPanel<DungeonPartyPanel>(DungeonPartyPanelTemplate());
}

} // namespace kingdom
