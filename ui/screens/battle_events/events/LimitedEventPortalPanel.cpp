// LimitedEventPortalPanel: the portal's cells of the player and the filled slots, its message by event type, and turning the player away without an event or from another event's dungeon; the root's opener.
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- LimitedEventPortalPanel ----

void LimitedEventPortalPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    // Only the path is kept here; MessageLabel looks the widget up on each call.
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

bool LimitedEventPortalPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by the panels, so the handlers get the panel as an
    // argument. The name must match the one given to the alert's OK button letter for letter, or
    // that OK would not reach this panel.
    static const engine::MessageTable<LimitedEventPortalPanel> table{
        {"eventDungenExitPvP", [](LimitedEventPortalPanel& p, const std::any&) { p.eventDungenExitPvP(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* LimitedEventPortalPanel::MessageLabel() const
{
    // Null without a path, without such a child or without a label on it; callers check for that.
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

LimitedEventPortalCell* LimitedEventPortalPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<LimitedEventPortalCell>() : nullptr;
}

// Fills the panel first and decides last whether the player may stay. When not, the callback has
// already run with true by the time this returns.
void LimitedEventPortalPanel::Initialize(const MasterLimitedEvent* limitedEvent, FinishDelegate finish)
{
    addCommonParts(SystemTextExt::Text(SystemText::CharacterSelect), true, true);
    // Stored before the check at the end, which may call Finish at once and needs the callback in
    // place.
    finishDelegate = std::move(finish);
    initialize();
    createCellList();
    refleshScrollView();
    if (LimitedEventInfoDrawer* drawer = GetGameObject().GetComponent<LimitedEventInfoDrawer>()) {
        drawer->Initialize(limitedEvent);
    }
    if (engine::UILabel* message = MessageLabel()) {
        std::string text;
        if (limitedEvent) {
            switch (limitedEvent->Type()) {
            case LimitedEventType::Dungeon:
            case LimitedEventType::Job:
                text = SystemTextExt::Text(SystemText::EventPortalDungeonMessage);
                break;
            case LimitedEventType::PvP:
                text = SystemTextExt::Text(SystemText::EventPortalPvpMessage);
                break;
            default:
                break;
            }
        }
        // Set even when no text was chosen, so that a missing event or another type clears the
        // label.
        message->SetText(text);
    }
    if (isExitEventDungeon()) {
        Finish(true);
    }
}

// True means close now. False means stay, either because the event fits or because an alert is up
// whose OK does the closing. With event 7 open and 5 stored, the alert shows and the result is
// false; with nothing stored and the event not active, it is true.
bool LimitedEventPortalPanel::isExitEventDungeon()
{
    // The master's current record decides, not the event handed to Initialize, which only feeds
    // the texts.
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    if (!event) {
        return true;
    }
    const uint32_t storedId = WorldData::EventDungeonId5488();
    if (event->IsActiveDate() && (storedId == 0 || storedId == event->EventId())) {
        return false;
    }
    if (storedId != 0) {
        OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::ExitEventDungeonByPvP),
                          &GetGameObject(), {{SystemText::OK, "eventDungenExitPvP"}});
    }
    if (event->IsPvp()) {
        WorldData::CleanDungeonId5591(false);
    }
    // Uses the id read above, so the clean-up for PvP does not change the result.
    return storedId == 0;
}

// Slot 0 is the player and gets a cell without a check. The limit itself is included: with a limit
// of 3 and slot 2 empty, the cells are for 0, 1 and 3. Without save data the limit is 0, so info
// is not touched in the loop.
void LimitedEventPortalPanel::createCellList()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const int32_t limit = info ? info->LimitSlot() : 0;
    for (int32_t slot = 0; slot <= limit; ++slot) {
        if (slot > 0 && info->IsEmptySlot(slot)) {
            continue;
        }
        engine::GameObject* go = createCell();
        if (LimitedEventPortalCell* cell = go ? go->GetComponent<LimitedEventPortalCell>() : nullptr) {
            cell->Initialize(this, static_cast<uint8_t>(slot));
        }
    }
}

// The callback is moved out and the member emptied before the call, so it runs at most once, even
// if it leads back here. The explicit null is needed because a moved-from std::function may still
// hold something.
void LimitedEventPortalPanel::Finish(bool isQuit)
{
    if (finishDelegate) {
        FinishDelegate callback = std::move(finishDelegate);
        finishDelegate = nullptr;
        callback(isQuit);
    }
    Close();
}

void LimitedEventPortalPanel::eventDungenExitPvP() { Finish(true); }

void LimitedEventPortalPanel::CloseButtonClick()
{
    playSE("se_cancel");
    // Closing by the button counts as quitting, the same as being turned away.
    Finish(true);
}

// ---- LimitedEventPortalCell ----

bool LimitedEventPortalCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<LimitedEventPortalCell> table{
        {"DetailButtonClick", [](LimitedEventPortalCell& c, const std::any&) { c.DetailButtonClick(); }},
        {"DecisionButtonClick", [](LimitedEventPortalCell& c, const std::any&) { c.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

void LimitedEventPortalCell::Initialize(LimitedEventPortalPanel* panel, uint8_t slot)
{
    parentPanel = panel;
    slotNo = slot;
    // Cleared first, so a slot that yields nothing does not leave the earlier character in the
    // cell. Slot 0 is built from the live player, the others are read from the save; the drawer
    // gets the result even when it is null.
    slotPC.reset();
    if (slotNo > 0) {
        if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
            slotPC = info->GetSlotPC(slotNo);
        }
    } else if (const HumanData* player = WorldData::PlayerData()) {
        slotPC = player->CreateSlotPC();
    }
    if (CharacterSlotInfoDrawer* drawer = GetGameObject().GetComponent<CharacterSlotInfoDrawer>()) {
        drawer->Initialize(slotPC);
    }
}

void LimitedEventPortalCell::DetailButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The profile panel may call back after this cell is gone, so the callback holds a Ref and
    // checks it instead of keeping a bare pointer.
    const engine::Ref<LimitedEventPortalCell> self = this;
    root->AddCharacterSlotProfilePanel(CharacterSlotProfilePanel::Modes::Normal, slotPC, slotNo,
                                       SystemTextExt::Text(SystemText::EventPortalProfileMessage),
                                       [self](int32_t chosen) {
                                           if (LimitedEventPortalCell* c = self.Get()) {
                                               c->decisionDelegate(chosen);
                                           }
                                       },
                                       nullptr);
}

void LimitedEventPortalCell::DecisionButtonClick()
{
    playSE("se_ok");
    decisionDelegate(slotNo);
}

void LimitedEventPortalCell::decisionDelegate(int32_t chosen)
{
    // Zero is the player as is, so nothing is swapped in. A higher number sets that slot on the
    // player before Finish(false) tells the opener that a choice was made.
    if (chosen > 0) {
        if (HumanData* player = WorldData::PlayerData()) {
            player->SetWrapSlotPC(static_cast<uint8_t>(chosen));
        }
    }
    if (LimitedEventPortalPanel* portal = parentPanel.Get()) {
        portal->Finish(false);
    }
}

engine::GameObject* AbstractRoot::AddLimitedEventPortalPanel(const MasterLimitedEvent* limitedEvent,
                                                             std::function<void(bool)> finishDelegate)
{
    return AddPlainPanel<LimitedEventPortalPanel>("LimitedEventPortalPanel", limitedEvent, std::move(finishDelegate));
}

} // namespace kingdom
