// CharacterSlotListPanel: the slot cells, buying a slot, storing the outgoing character and the arranging mode's alerts; the root's opener.
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "master/ItemType.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/save/SlotPC.h"

namespace kingdom {

// ---- CharacterSlotListPanel ----

void CharacterSlotListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "CloseButtonLabel", closeButtonLabelPath);
}

bool CharacterSlotListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static, so it is built on the first message and shared by later panels; that is
    // why each handler takes the panel as a parameter instead of capturing one. The keys must
    // match the names passed to alert() below, since a button reaches its handler by that string.
    static const engine::MessageTable<CharacterSlotListPanel> table{
        {"finishedButtonClick", [](CharacterSlotListPanel& p, const std::any&) { p.finishedButtonClick(); }},
        {"overwriteCancelButtonClick", [](CharacterSlotListPanel& p, const std::any&) { p.overwriteCancelButtonClick(); }},
        {"overwriteButtonClick", [](CharacterSlotListPanel& p, const std::any&) { p.overwriteButtonClick(); }},
    };
    // A name the table doesn't know goes on to the base class. The alert's
    // "alertCloseButtonClick", used by CloseButtonClick, takes this way.
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* CharacterSlotListPanel::label(const std::string& path) const
{
    // An empty path means the layout has no such label. The result is then null, as it is for a
    // path without a matching child, so callers test the pointer before setting text.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* CharacterSlotListPanel::MessageLabel() const { return label(messageLabelPath); }
engine::UILabel* CharacterSlotListPanel::CloseButtonLabel() const { return label(closeButtonLabelPath); }

CharacterSlotListCell* CharacterSlotListPanel::Cell(int index) const
{
    // The index here is the position in the list, not the slot number: with the cells
    // createCellList makes, Cell(0) is slot 1.
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<CharacterSlotListCell>() : nullptr;
}

HumanData* CharacterSlotListPanel::getPlayerData()
{
    HumanData* player = WorldData::PlayerData();
    // While the player is viewing a dead predecessor, that predecessor's bag is used. If the flag
    // is set but there is no dead character, the living player is returned; without a player the
    // result is null.
    if (player && player->IsDeadViewPC()) {
        if (const std::shared_ptr<HumanData> dead = player->GetDeadPlayer()) {
            return dead.get();
        }
    }
    return player;
}

void CharacterSlotListPanel::Initialize(SwapPlayerDelegate swapPlayer)
{
    // The world stays paused from here until Close() releases the hold.
    pause.Hold(WorldData::PauseMode::Etc);
    // The delegate has to be stored before the texts are chosen, because isReadOnly() is nothing
    // more than a test for an empty delegate.
    swapPlayerDelegate = std::move(swapPlayer);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (engine::UILabel* message = MessageLabel()) {
        if (isReadOnly()) {
            message->SetText(SystemTextExt::Text(SystemText::CharacterSlotStatus));
        } else {
            // In arranging mode the message names the outgoing character by generation and full
            // name. Without a save, both arguments go in as nullopt.
            message->SetText(StringExt::FormatText(
                SystemTextExt::Text(SystemText::CharacterSlotSelectMessage),
                {info ? info->GetCurrentSlotGenerationText() : std::nullopt, info ? info->GetCurrentSlotFullName() : std::nullopt}));
        }
    }
    // The same button has two meanings: it goes back in the read-only list, but leaves without
    // storing in arranging mode, so its caption follows the mode.
    if (engine::UILabel* caption = CloseButtonLabel()) {
        caption->SetText(SystemTextExt::Text(isReadOnly() ? SystemText::Back : SystemText::ButtonNotSave));
    }
    addCommonParts(SystemTextExt::Text(SystemText::CharacterSlot), true, true);
    initialize();
    createCellList();
    resetScrollViewPosition();
}

void CharacterSlotListPanel::createCellList()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return;
    }
    const auto add = [this](int32_t index) {
        engine::GameObject* go = createCell();
        if (CharacterSlotListCell* cell = go ? go->GetComponent<CharacterSlotListCell>() : nullptr) {
            cell->Initialize(this, index);
        }
    };
    // Slot numbers start at 1, because 0 stands for the player's own record. With a limit of 3
    // this adds cells 1, 2 and 3 at list positions 0 to 2.
    for (int32_t index = 1; index <= info->LimitSlot(); ++index) {
        add(index);
    }
    // The add cell comes last and appears while the limit can still grow by one. At a limit of 3
    // the list has four cells; at 10 it has ten and no add cell.
    if (info->IsAddLimitSlot(1)) {
        add(CharacterSlotListCell::AddSlotIndex);
    }
}

void CharacterSlotListPanel::alert(std::string message, std::vector<std::pair<SystemText, std::string>> buttons)
{
    // Each pair is a caption and the message name sent back to this panel's object, where
    // HandleMessage looks it up.
    OpenStandardAlert(AbstractRoot::AlertType::Normal, std::move(message), &GetGameObject(), buttons);
}

void CharacterSlotListPanel::SelectCell(CharacterSlotListCell* cell)
{
    AbstractRoot* root = Root();
    if (!cell || !root) {
        return;
    }
    // The choice is remembered before any panel opens, because overwriteSlot() may run much later,
    // after the profile and the confirming alert, and reads the slot from here.
    selectCell = cell;
    // The add cell is handled before the mode is looked at, so slots can be bought in the
    // read-only list and in arranging mode alike.
    if (cell->IsAddSlot()) {
        HumanData* payer = getPlayerData();
        if (!payer) {
            return;
        }
        // The bag cache is refreshed before the search, so that the search goes by the refreshed
        // bag. The outcome decides between using an owned slot item and opening the slot shop.
        payer->RefreshBagCache(false);
        const ItemData item = payer->FindBagItem(ItemType::CharacterSlot);
        if (item.IsExist()) {
            // The confirm panel keeps this callback while the list may go away, so it holds a weak
            // handle and does nothing once the list is gone.
            const engine::Ref<CharacterSlotListPanel> self = this;
            root->AddItemUseConfirmPanel(
                item,
                [self](const ItemData& used) {
                    if (CharacterSlotListPanel* p = self.Get()) {
                        p->useDelegate(used);
                    }
                },
                item.UseConfirmText(), item.UseButtonText(), std::nullopt, nullptr, std::nullopt, nullptr);
        } else {
            root->AddShopPanel(ShopData::CharacterSlotChargesShopId, nullptr);
        }
        return;
    }
    if (!isReadOnly()) {
        // An empty slot has nothing to lose, so the outgoing character is stored at once without a
        // question.
        if (cell->IsEmptySlot()) {
            overwriteSlot();
            return;
        }
        const engine::Ref<CharacterSlotListPanel> self = this;
        // An occupied slot takes two answers: the decision button of the profile, then the alert
        // opened by overwriteConfirmButtonClick. Nothing is stored before the second.
        root->AddCharacterSlotProfilePanel(CharacterSlotProfilePanel::Modes::Normal, cell->Slot(), cell->Index(),
                                           SystemTextExt::Text(SystemText::CharacterSlotOverwrite),
                                           [self](int32_t slotNo) {
                                               if (CharacterSlotListPanel* p = self.Get()) {
                                                   p->overwriteConfirmButtonClick(slotNo);
                                               }
                                           },
                                           nullptr);
        return;
    }
    if (cell->IsEmptySlot()) {
        return;
    }
    // The read-only list opens the profile without a decision callback, which hides its decision
    // button. The cells createCellList makes are numbered from 1, so their occupied slots open in
    // Customize mode.
    root->AddCharacterSlotProfilePanel(cell->IsPlayerSlot() ? CharacterSlotProfilePanel::Modes::Normal
                                                            : CharacterSlotProfilePanel::Modes::Customize,
                                       cell->Slot(), cell->Index(), std::nullopt, nullptr, nullptr);
}

void CharacterSlotListPanel::useDelegate(const ItemData& item)
{
    // The payer is looked up again at the moment of use instead of being kept from the click.
    if (HumanData* payer = getPlayerData()) {
        payer->UseItem(item.Id(), true);
    }
    // The cells are rebuilt because a higher limit adds a numbered cell and may remove the add
    // cell. The pointers to the old cells should not be used after this.
    RefleshCellList();
}

void CharacterSlotListPanel::overwriteConfirmButtonClick(int32_t /*slotNo*/)
{
    // The slot number passed in is ignored: the slot to overwrite is the one SelectCell remembered
    // in selectCell.
    playSE("se_ok");
    alert(SystemTextExt::Text(SystemText::CharacterSlotOverwriteConfirm),
          {{SystemText::Quit, "overwriteCancelButtonClick"}, {SystemText::ButtonOverwrite, "overwriteButtonClick"}});
}

void CharacterSlotListPanel::overwriteCancelButtonClick() { playSE("se_cancel"); }

void CharacterSlotListPanel::overwriteButtonClick()
{
    playSE("se_ok");
    overwriteSlot();
}

void CharacterSlotListPanel::overwriteSlot()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return;
    }
    const CharacterSlotListCell* cell = selectCell.Get();
    // The cell's index is the target slot. With the second cell selected, slot 2 receives the
    // outgoing character's record.
    info->SetPlayerCharacterSlot(cell ? cell->Index() : 0);
    // The cells are not redrawn after the store, because the alert's one button leads to
    // finishedButtonClick, which closes the list.
    alert(StringExt::FormatText(SystemTextExt::Text(SystemText::CharacterSlotOverwriteFinished),
                                {info->GetCurrentSlotGenerationText(), info->GetCurrentSlotFullName()}),
          {{SystemText::Close, "finishedButtonClick"}});
}

void CharacterSlotListPanel::finishedButtonClick()
{
    playSE("se_ok");
    // The delegate is moved to a local and the member is set to null before the call, so a second
    // click cannot swap twice. The explicit null is needed because a moved-from std::function is
    // left in an unspecified state. From here on isReadOnly() is true.
    if (swapPlayerDelegate) {
        SwapPlayerDelegate callback = std::move(swapPlayerDelegate);
        swapPlayerDelegate = nullptr;
        callback();
    }
    Close();
}

void CharacterSlotListPanel::CloseButtonClick()
{
    playSE("se_cancel");
    if (isReadOnly()) {
        Close();
        return;
    }
    // Leaving arranging mode needs an answer. Back keeps the list open with its delegate; the
    // other button goes to finishedButtonClick, so the swap still runs, just without a stored
    // character.
    alert(SystemTextExt::Text(SystemText::CharacterSlotNotSaveWarning),
          {{SystemText::Back, "alertCloseButtonClick"}, {SystemText::ButtonNotSave, "finishedButtonClick"}});
}

void CharacterSlotListPanel::Close()
{
    // A second Close() returns here, so the pause is released and the base class closes one time.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

// ---- CharacterSlotListCell ----

void CharacterSlotListCell::Awake() { drawer = GetGameObject().GetComponent<CharacterSlotInfoDrawer>(); }

CharacterSlotInfoDrawer* CharacterSlotListCell::infoDrawer() const
{
    // Awake() fills the reference; if it is still empty, the component is looked up directly, so
    // the labels also work on a cell that has not been woken.
    return drawer ? drawer.Get() : GetGameObject().GetComponent<CharacterSlotInfoDrawer>();
}

bool CharacterSlotListCell::IsEmptySlot() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save this is false, so "not empty" does not prove that a record can be read;
    // Initialize tests the save separately.
    return info && info->IsEmptySlot(index);
}

std::optional<std::string> CharacterSlotListCell::fullName() const
{
    // Cells without a record, such as empty slots and the add cell, have no name and give nullopt.
    return slotPC ? slotPC->FullName() : std::nullopt;
}

engine::UILabel* CharacterSlotListCell::generationLabel() const
{
    const CharacterSlotInfoDrawer* d = infoDrawer();
    return d ? d->GenerationLabel() : nullptr;
}

engine::UILabel* CharacterSlotListCell::fullNameLabel() const
{
    const CharacterSlotInfoDrawer* d = infoDrawer();
    return d ? d->FullNameLabel() : nullptr;
}

void CharacterSlotListCell::Initialize(CharacterSlotListPanel* panel, int32_t slotIndex)
{
    parentPanel = panel;
    // The index is set first, because IsEmptySlot() and IsAddSlot() below read it.
    index = slotIndex;
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The old record is dropped before the choice, so that a cell initialised again as empty does
    // not keep the character it showed before.
    slotPC.reset();
    // Index 0 shows the living player through a record made on the spot; a numbered slot shares
    // the record held by the save.
    if (index == PlayerSlotIndex) {
        if (const HumanData* player = WorldData::PlayerData()) {
            slotPC = player->CreateSlotPC();
        }
    } else if (index != AddSlotIndex && !IsEmptySlot() && info) {
        slotPC = info->GetSlotPC(index);
    }
    if (slotPC) {
        if (CharacterSlotInfoDrawer* d = infoDrawer()) {
            d->Initialize(slotPC);
        }
        return;
    }
    // Without a record the drawer is not initialised, so the two labels are written here: no
    // generation, and a name saying whether the cell is empty or adds a slot.
    if (engine::UILabel* generation = generationLabel()) {
        generation->SetText(std::string());
    }
    if (engine::UILabel* name = fullNameLabel()) {
        name->SetText(SystemTextExt::Text(IsAddSlot() ? SystemText::CharacterSlotAdd : SystemText::CharacterSlotEmpty));
    }
}

void CharacterSlotListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (CharacterSlotListPanel* list = parentPanel.Get()) {
        list->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddCharacterSlotListPanel(std::function<void()> swapPlayerDelegate)
{
    return AddPlainPanel<CharacterSlotListPanel>("CharacterSlotListPanel", std::move(swapPlayerDelegate));
}

} // namespace kingdom
