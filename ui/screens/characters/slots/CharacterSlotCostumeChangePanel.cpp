// CharacterSlotCostumeChangePanel: the bag's stacks a stored character may wear, the try-on of a row on the working copies, the preview and the confirmation; the root's opener.
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the bag's stacks that a stored character may wear in one mode, tries the tapped row on
// copies of the record's looks and hands the chosen item to the caller after a confirmation.
// Initialize copies the looks, filters the bag, selects the worn row and loads the preview.
// SelectCell then changes the copies and starts a reload behind a loading overlay, which Update
// takes away once the model is there. The decision opens an alert whose buttons come back as
// messages through HandleMessage. The record is read throughout but not written here; acting on
// the choice is left to the use delegate.
void CharacterSlotCostumeChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
}

bool CharacterSlotCostumeChangePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using Self = CharacterSlotCostumeChangePanel;
    // The two confirm names must match the strings DecisionButtonClick gives the alert, or its
    // buttons would reach no handler here. Names not in the table go on to the base panel.
    static const engine::MessageTable<Self> table{
        {"DecisionButtonClick", [](Self& p, const std::any&) { p.DecisionButtonClick(); }},
        {"decisionConfirmNoButtonClick", [](Self& p, const std::any&) { p.decisionConfirmNoButtonClick(); }},
        {"decisionConfirmYesButtonClick", [](Self& p, const std::any&) { p.decisionConfirmYesButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || ItemListPanel::HandleMessage(name, argument);
}

engine::UIButton* CharacterSlotCostumeChangePanel::DecisionButton() const
{
    // Looked up anew on each call. An empty path, a missing child or a child without the button
    // component gives null, so callers test the result.
    engine::GameObject* o = decisionButtonPath.empty() ? nullptr : GetGameObject().FindChild(decisionButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

HumanModelDrawer* CharacterSlotCostumeChangePanel::modelDrawer()
{
    // The flag, not the pointer, records that the search was made, so a panel without a drawer is
    // searched once and then keeps answering null.
    if (!modelDrawerLooked) {
        modelDrawerLooked = true;
        cacheModelDrawer = GetGameObject().GetComponent<HumanModelDrawer>();
    }
    return cacheModelDrawer.Get();
}

AccessoryType CharacterSlotCostumeChangePanel::accessoryType(Modes mode)
{
    switch (mode) {
    case Modes::Glass:
        return AccessoryType::Glass;
    case Modes::Shoulder:
        return AccessoryType::Shoulder;
    case Modes::Head:
        return AccessoryType::Head;
    case Modes::Hip:
        return AccessoryType::Hip;
    default:
        return AccessoryType::None;
    }
}

namespace {

// Goes with accessoryType: a new accessory mode needs a case in both. With a case missing here,
// testListItem refuses every stack and the list holds the remove row alone.
bool isAccessoryKind(CharacterSlotCostumeChangePanel::Modes mode, const ItemData& item)
{
    using Modes = CharacterSlotCostumeChangePanel::Modes;
    switch (mode) {
    case Modes::Glass:
        return item.IsGlass();
    case Modes::Shoulder:
        return item.IsShoulder();
    case Modes::Head:
        return item.IsHead();
    case Modes::Hip:
        return item.IsHip();
    default:
        return false;
    }
}

// A dye carries its colour as its effect value, so a dye with the value 7 matches a record whose
// custom hair colour is 7.
int32_t dyeColor(const ItemData& item) { return EngineUtility::TruncToInt(item.EffectValue()); }

int32_t recordHairColor(const SlotPC* slot)
{
    const std::shared_ptr<AppearanceData> looks = slot ? slot->Appearance() : nullptr;
    // Without a slot or appearance the answer is -1, so isEquip still has a number to compare.
    return looks ? looks->CustomHairColor() : -1;
}

} // namespace

bool CharacterSlotCostumeChangePanel::testListItem(const ItemData& item) const
{
    // Paid-currency items are refused in every mode, before the mode is looked at. Without a slot
    // nothing can be judged wearable, so nothing is listed.
    if (!slotPC || item.IsCharges()) {
        return false;
    }
    switch (mode) {
    case Modes::Costume:
        // A licence can be a costume item as well, so it is ruled out by its id before the costume
        // tests.
        return !ItemLabel::IsCostumeLicences(item.Id()) && item.IsCostume() && slotPC->IsCanEquipCostume(item.Id());
    case Modes::HairColor:
        return item.IsDye();
    default:
        return isAccessoryKind(mode, item) && slotPC->IsCanEquipAccessory(item.Id());
    }
}

void CharacterSlotCostumeChangePanel::Initialize(Modes listMode, std::shared_ptr<SlotPC> slot, const ItemData& /*defaultItem*/,
                                                 UseDelegate use, CloseDelegate closeDelegate)
{
    // Held for as long as the panel is open; Close releases it.
    pause.Hold(WorldData::PauseMode::Item);
    mode = listMode;
    useDelegate = std::move(use);
    // The slot and the mode must be set before the bag is filtered, since testListItem reads both.
    slotPC = std::move(slot);
    costumeItemId = slotPC ? slotPC->CostumeItemId() : 0;
    // The conditional yields a temporary pointer, which the const reference keeps alive to the end
    // of the function.
    const std::shared_ptr<AccessoryData>& worn = slotPC ? slotPC->Accessory() : nullptr;
    // A deep copy, so trying a row on does not reach the record. It exists even without a slot,
    // which lets SelectCell call SetEquip unchecked; appearance may stay null and is tested there.
    accessory = worn ? std::make_shared<AccessoryData>(*worn) : std::make_shared<AccessoryData>();
    const std::shared_ptr<AppearanceData> looks = slotPC ? slotPC->Appearance() : nullptr;
    appearance = looks ? std::make_shared<AppearanceData>(*looks) : nullptr;

    SystemText title = SystemText::FitmentChange;
    if (mode == Modes::Costume) {
        title = SystemText::CostumeChange;
    } else if (mode == Modes::HairColor) {
        title = SystemText::HairColorChange;
    }
    bagList.clear();
    // Without a player the list stays empty and the panel still opens.
    if (const HumanData* player = WorldData::PlayerData()) {
        bagList = player->FindBagItemList([this](const ItemData& item) { return testListItem(item); });
    }
    setNoCellLabelText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    // The base makes the cells, so the bag list must be complete before this call and the loop
    // over Cells must come after it.
    ItemListPanel::Initialize(&bagList, SystemTextExt::Text(title), std::nullopt, std::move(closeDelegate));

    const std::string mark = SystemTextExt::Text(mode == Modes::HairColor ? SystemText::NowUse : SystemText::Equipped);
    ItemListCell* worn1st = nullptr;
    for (ItemListCell* cell : Cells()) {
        cell->SetSelectedMarkLabel(mark);
        // The first match wins. Two dyes of the same colour both count as in use, but one row
        // alone can be the opening selection.
        if (!worn1st && isEquip(cell->Item())) {
            worn1st = cell;
        }
    }
    if (worn1st) {
        // The base's version is called on purpose: the override would change the working copies
        // and start a reload, while loadModel below already does the first load.
        ItemListPanel::SelectCell(worn1st);
    }
    // Must follow the selection. With the worn row selected, or no row at all, nothing is changed
    // and the button starts disabled.
    updateDecisionButton();
    loadModel();
}

std::optional<std::vector<ItemData>> CharacterSlotCostumeChangePanel::getItemList()
{
    std::optional<std::vector<ItemData>> list = ItemListPanel::getItemList();
    // Dyes have no remove row, so the base's answer passes through as it is. The other modes
    // return at least the remove row, even when the bag has nothing to offer.
    if (mode == Modes::HairColor) {
        return list;
    }
    std::vector<ItemData> rows{ItemData::None()};
    if (list) {
        rows.insert(rows.end(), list->begin(), list->end());
    }
    return rows;
}

bool CharacterSlotCostumeChangePanel::IsSelected(const ItemData& item) const
{
    // Rows are compared by id, so the empty item's row counts as selected when it is the chosen
    // one. The test for a selected cell comes first, since without one there is nothing to
    // compare.
    return SelectedCell() && item.Id() == SelectItem().Id();
}

bool CharacterSlotCostumeChangePanel::isEquip(const ItemData& item) const
{
    if (!slotPC) {
        return false;
    }
    // The empty item passes the kind test, so that the remove row counts as worn when the record
    // has id 0 in this place.
    const bool empty = !item.IsExist();
    switch (mode) {
    case Modes::Costume:
        return (empty || item.IsCostume()) && item.Id() == slotPC->CostumeItemId();
    case Modes::HairColor:
        // The record keeps a colour and not an item, so dyes are compared by colour; any dye of
        // the same colour is in use.
        return (empty || item.IsDye()) && dyeColor(item) == recordHairColor(slotPC.get());
    default:
        return (empty || isAccessoryKind(mode, item)) && item.Id() == slotPC->GetCurrentAccessory(accessoryType(mode));
    }
}

// Compares with the record, not the working copies, so going back to the worn row makes this false
// again.
bool CharacterSlotCostumeChangePanel::isChanged() const { return SelectedCell() && !isEquip(SelectItem()); }

uint32_t CharacterSlotCostumeChangePanel::costumeId() const
{
    if (!slotPC) {
        return 0;
    }
    // The same item can lead to a different costume row for each sex; 0 means no costume item is
    // tried.
    return costumeItemId != 0 ? CostumeData::GetItemCostumeId(costumeItemId, slotPC->Sex()) : slotPC->DefaultCostumeId();
}

void CharacterSlotCostumeChangePanel::SelectCell(ItemListCell* cell)
{
    // A second tap on the selected row would only load the same model again.
    if (!cell || cell == SelectedCell()) {
        return;
    }
    // The selection moves first, because the row refresh and the button state at the end depend on
    // it.
    ItemListPanel::SelectCell(cell);
    const ItemData item = cell->Item();
    if (mode == Modes::Costume) {
        costumeItemId = item.IsExist() ? item.Id() : 0;
        reloadModel();
    } else if (mode == Modes::HairColor) {
        if (item.IsExist() && item.IsDye() && dyeColor(item) != recordHairColor(slotPC.get()) && appearance) {
            appearance->SetCustomHairColor(dyeColor(item));
            reloadModel();
        }
    } else {
        if (!item.IsExist()) {
            // Equipping 0 empties this mode's place on the copy and leaves the other accessories
            // as they are.
            accessory->SetEquip(accessoryType(mode), 0);
        } else if (isAccessoryKind(mode, item)) {
            accessory->SetEquip(accessoryType(mode), item.Id());
        }
        reloadAccessory();
    }
    RefleshCellList();
    updateDecisionButton();
}

void CharacterSlotCostumeChangePanel::updateDecisionButton()
{
    if (engine::UIButton* button = DecisionButton()) {
        button->SetIsEnabled(isChanged());
    }
}

void CharacterSlotCostumeChangePanel::setModelEnabled(bool enabled)
{
    if (HumanModelDrawer* drawer = modelDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

void CharacterSlotCostumeChangePanel::loadModel()
{
    HumanModelDrawer* drawer = modelDrawer();
    if (!drawer || !slotPC) {
        return;
    }
    // The drawer gets the working copies, not the record's own data. The callback is empty because
    // Update asks the drawer each frame whether the model has arrived.
    drawer->Initialize(appearance.get(), costumeId(), accessory, slotPC->GetFaceBaseType(), slotPC->GetFacePartsType(),
                       [](AnimalModelDrawer*) {});
}

void CharacterSlotCostumeChangePanel::reloadModel()
{
    // The old look is hidden before the load starts; Update shows the drawer again when the new
    // model is ready. Quick changes share one overlay, since it is added only when none is up.
    setModelEnabled(false);
    loadModel();
    if (!isNowLoading()) {
        addNowLoadingPanel();
    }
}

void CharacterSlotCostumeChangePanel::reloadAccessory()
{
    HumanModelDrawer* drawer = modelDrawer();
    const MasterCostume* costume = Master::GetCostumeRecord(costumeId());
    // Leaves before the overlay is added: with no load started, there would be nothing for Update
    // to wait for.
    if (!drawer || !costume) {
        return;
    }
    drawer->LoadAccessoryModel(costume, accessory);
    if (!isNowLoading()) {
        addNowLoadingPanel();
    }
}

void CharacterSlotCostumeChangePanel::Update()
{
    ItemListPanel::Update();
    // Polls only while a load is pending. Otherwise each frame would switch on the preview that
    // DecisionButtonClick hid for the alert.
    HumanModelDrawer* drawer = isNowLoading() ? modelDrawer() : nullptr;
    if (drawer && drawer->IsLoadedModel()) {
        drawer->SetEnabled(true);
        removeNowLoadingPanel();
    }
}

void CharacterSlotCostumeChangePanel::DecisionButtonClick()
{
    playSE("se_ok");
    // Repeats the button's own condition, so a message that arrives with the worn row selected
    // opens no alert.
    if (!isChanged()) {
        return;
    }
    const ItemData item = SelectItem();
    std::string message;
    if (item.IsExist()) {
        // The verb fills the gap in the message: "use" for a dye, "equip" for a costume or
        // accessory. The remove row has a text of its own.
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::CharacterSlotCostumeChangeConfirm),
                                        {SystemTextExt::Text(item.IsDye() ? SystemText::Use2 : SystemText::Equip)});
    } else {
        message = SystemTextExt::Text(SystemText::RemoveEquipmentConfirm);
    }
    // The model stays hidden while the alert is up. No shows it again; Yes closes the panel.
    setModelEnabled(false);
    OpenStandardAlert(AbstractRoot::AlertType::Normal, std::move(message), &GetGameObject(),
                      {{SystemText::No, "decisionConfirmNoButtonClick"}, {SystemText::Yes, "decisionConfirmYesButtonClick"}});
}

void CharacterSlotCostumeChangePanel::decisionConfirmNoButtonClick()
{
    playSE("se_cancel");
    // The selection and the working copies are kept, so the player goes on from the row that was
    // tried.
    setModelEnabled(true);
}

void CharacterSlotCostumeChangePanel::decisionConfirmYesButtonClick()
{
    playSE("se_ok");
    if (useDelegate) {
        // The delegate is moved out and cleared before it runs, so a second Yes, even one sent
        // from inside the call, hands nothing over again.
        UseDelegate use = std::move(useDelegate);
        useDelegate = nullptr;
        use(SelectItem());
    }
    // Comes after the hand-over, which still reads the selected row.
    Close();
}

void CharacterSlotCostumeChangePanel::Close()
{
    // A repeated close must not release the pause or run the base's closing a second time.
    if (isClosed) {
        return;
    }
    // Closing during a load would otherwise leave the overlay up, as it is this panel's Update
    // that takes it away.
    removeNowLoadingPanelIfShown();
    pause.Release();
    ItemListPanel::Close();
}

// ---- CharacterSlotCostumeChangeListCell ----

void CharacterSlotCostumeChangeListCell::Initialize(ItemListPanel* parentPanel, const ItemData& item)
{
    ItemListCell::Initialize(parentPanel, item);
    ItemInfoDrawer* drawer = ItemInfo();
    if (engine::UILabel* name = drawer ? drawer->NameLabel() : nullptr) {
        // Runs after the base has filled the row, so this text replaces the base's. An item
        // without a name gets an empty label.
        name->SetText(item.IsExist() ? item.Name().value_or("") : SystemTextExt::Text(SystemText::Remove));
    }
}

engine::GameObject* AbstractRoot::AddCharacterSlotCostumeChangePanel(CharacterSlotCostumeChangePanel::Modes mode,
                                                                     std::shared_ptr<SlotPC> slotPC,
                                                                     const ItemData& defaultItem,
                                                                     CharacterSlotCostumeChangePanel::UseDelegate useDelegate,
                                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    // The arguments after the name follow the order of the panel's Initialize, so a change to that
    // signature must be made here too.
    return AddPlainPanel<CharacterSlotCostumeChangePanel>("CharacterSlotCostumeChangePanel", mode, std::move(slotPC),
                                                          defaultItem, std::move(useDelegate), std::move(closeDelegate));
}

} // namespace kingdom
