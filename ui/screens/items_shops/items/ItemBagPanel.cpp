// ItemBagPanel: opening and closing, the bag's list, taking stacks into the hand with the costume preview, the hand item panel and its buttons, and the equipment details; the root's opener.
#include "ui/screens/items_shops/items/ItemBagPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "field/Animal.h"
#include "field/InteriorModeController.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/BagCostumeList.h"
#include "ui/screens/items_shops/items/EquipItemListPanel.h"
#include "ui/screens/items_shops/items/HandItemDrawer.h"
#include "ui/screens/items_shops/items/ItemBagListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Costumes and the accessories worn in a costume place belong to the costume tab.
bool bagCostumeTabItem(const ItemData& item)
{
    // Decides which of the bag's two tabs an item belongs to. Accessories outside these four
    // places are not matched and stay on the items tab.
    return item.IsCostume() || item.IsHead() || item.IsGlass() || item.IsShoulder() || item.IsHip();
}

} // namespace

void ItemBagPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemPageListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "bagCostumeList", bagCostumeListPath);
    engine::Fields::Read(fields, "TypePulldownObject", typePulldownObjectPath);
    engine::Fields::Read(fields, "selectItemPanel", selectItemPanelPath);
    engine::Fields::Read(fields, "MoneyLabel", moneyLabelPath);
    engine::Fields::Read(fields, "GameModeTab", gameModeTabPaths);
    engine::Fields::Read(fields, "CostumeTabs", costumeTabPaths);
    engine::Fields::Read(fields, "modelDrawer", modelDrawerPath);
    engine::Fields::Read(fields, "HandItemDrawer", handItemDrawerPath);
    engine::Fields::Read(fields, "EquipItemPanel", equipItemPanelPath);
    engine::Fields::Read(fields, "EquipItemDetailsPanel", equipItemDetailsPanelPath);
    engine::Fields::Read(fields, "EquipItemRemoveButton", equipItemRemoveButtonPath);
    engine::Fields::Read(fields, "closePosition", closePosition);
    engine::Fields::Read(fields, "normalPanelPosition", normalPanelPosition);
    engine::Fields::Read(fields, "previewPanelPosition", previewPanelPosition);
}

// The bag's own messages are tried first and the base panel gets whatever the table does not know.
// The keys are matched as text, so renaming a method does not rename its message.
bool ItemBagPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ItemBagPanel> table{
        {"CloseButtonClick", [](ItemBagPanel& p, const std::any&) { p.CloseButtonClick(); }},
        {"FatigueRecoveryEquipButtonClick", [](ItemBagPanel& p, const std::any&) { p.FatigueRecoveryEquipButtonClick(); }},
        {"HandItemUseButtonClick", [](ItemBagPanel& p, const std::any&) { p.HandItemUseButtonClick(); }},
        {"HandItemRemoveButtonClick", [](ItemBagPanel& p, const std::any&) { p.HandItemRemoveButtonClick(); }},
        {"HandItemPutButtonClick", [](ItemBagPanel& p, const std::any&) { p.HandItemPutButtonClick(); }},
        {"itemPanelClose", [](ItemBagPanel& p, const std::any&) { p.itemPanelClose(); }},
        {"EquipItemCloseButtonClock", [](ItemBagPanel& p, const std::any&) { p.EquipItemCloseButtonClock(); }},
        {"EquipItemRemoveButtonClick", [](ItemBagPanel& p, const std::any&) { p.EquipItemRemoveButtonClick(); }},
        {"SelectItemPanelClose", [](ItemBagPanel& p, const std::any&) { p.SelectItemPanelClose(); }},
    };
    return table.Dispatch(*this, name, argument) || ItemPageListPanel::HandleMessage(name, argument);
}

// An empty path means that the widget was not configured and gives null. The getters below pass
// that null on, which is why their callers test each widget before using it.
engine::GameObject* ItemBagPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

BagCostumeList* ItemBagPanel::CostumeList() const
{
    engine::GameObject* o = child(bagCostumeListPath);
    return o ? o->GetComponent<BagCostumeList>() : nullptr;
}

HandItemDrawer* ItemBagPanel::HandDrawer() const
{
    engine::GameObject* o = child(handItemDrawerPath);
    return o ? o->GetComponent<HandItemDrawer>() : nullptr;
}

EquipItemListPanel* ItemBagPanel::EquipItemPanel() const
{
    engine::GameObject* o = child(equipItemPanelPath);
    return o ? o->GetComponent<EquipItemListPanel>() : nullptr;
}

engine::UIButton* ItemBagPanel::EquipItemRemoveButton() const
{
    engine::GameObject* o = child(equipItemRemoveButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::TweenPosition* ItemBagPanel::SelectItemPanel() const
{
    engine::GameObject* o = child(selectItemPanelPath);
    return o ? o->GetComponent<engine::TweenPosition>() : nullptr;
}

HumanModelDrawer* ItemBagPanel::ModelDrawer() const
{
    engine::GameObject* o = child(modelDrawerPath);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

engine::UILabel* ItemBagPanel::MoneyLabelWidget() const
{
    engine::GameObject* o = child(moneyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Missing tabs stay in the result as null instead of being dropped, because Initialize picks a tab
// by its index: 0 for items, 1 for costumes.
std::vector<engine::UIToggle*> ItemBagPanel::CostumeTabs() const
{
    std::vector<engine::UIToggle*> toggles;
    for (const std::string& path : costumeTabPaths) {
        engine::GameObject* o = child(path);
        toggles.push_back(o ? o->GetComponent<engine::UIToggle>() : nullptr);
    }
    return toggles;
}

bool ItemBagPanel::IsInteriorMode() { return InteriorModeController::IsVirtualMode(); }

bool ItemBagPanel::isBagCostumeListActive() const
{
    const BagCostumeList* list = CostumeList();
    return list && list->GetGameObject().ActiveInHierarchy() && list->GetGameObject().ActiveSelf();
}

// The saved choices are static and outlive each bag, so they have to be put back explicitly to get
// the starting values again.
void ItemBagPanel::ResetClassState()
{
    saveTypePullDownValue = FilterType::All;
    saveSortPullDownValue = SortType::None;
}

// Sets the bag up in a fixed order: world pause and common parts, the side panels, the base list,
// the filter and sort, the first rows, and finally the tab to show. The rows are built from the
// filter and sort, so those must be bound before createCellList.
void ItemBagPanel::Initialize(bool costumeTabEnable, bool closeAll, CloseDelegate closeDelegate)
{
    std::vector<engine::GameObject*> modeTabs;
    for (const std::string& path : gameModeTabPaths) {
        if (engine::GameObject* o = child(path)) {
            modeTabs.push_back(o);
        }
    }
    // Leaves before the pause is held and before opened is set, so closing such a bag does not
    // overwrite the saved filter and sort.
    if (!CostumeList() || modeTabs.empty()) {
        return;
    }
    SetCloseDelegate(std::move(closeDelegate));
    allCloseFlag = closeAll;
    // The hold lasts until Close releases it.
    pause.Hold(WorldData::PauseMode::Item);
    addCommonParts(SystemTextExt::Text(SystemText::Bag), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));

    if (engine::TweenPosition* panel = SelectItemPanel()) {
        // The hand item panel starts at its closed position, so the first selection slides it in
        // from there.
        panel->GetTransform().SetLocalPosition(closePosition);
    }
    if (HandItemDrawer* drawer = HandDrawer()) {
        drawer->Reflesh();
    }
    if (EquipItemListPanel* equip = EquipItemPanel()) {
        equip->SetIsInitializedDepth(true);
        equip->Initialize(this);
    }
    if (engine::GameObject* details = EquipItemDetailsPanel()) {
        details->SetActive(false);
    }

    WidgetFilterPopupDisabe = true;
    initialize();

    const bool interior = IsInteriorMode();
    for (engine::GameObject* tab : modeTabs) {
        // The game mode tabs cannot be pressed during interior mode, where the type pull-down's
        // holder is hidden as well.
        WidgetUtility::ButtonSetEnabled(tab->GetComponent<engine::UIButton>(), !interior);
    }
    // The bag's own filter and sort take the base list's pull-downs over.
    FilterPull = typePullDown;
    // The base pointers are cleared once the bag has taken the widgets, so that one pull-down is
    // not driven by two owners. This has to follow initialize, which works with the base's
    // members.
    typePullDown = nullptr;
    SortPull = sortPullDown;
    sortPullDown = nullptr;
    // The callback holds a reference that is checked on use instead of a bare this, so a change
    // arriving after the panel is gone does nothing.
    const engine::Ref<ItemBagPanel> self(this);
    ItemSelectList::PullDowns pulls;
    pulls.filterPull = FilterPull.Get();
    pulls.filterTypes = interior ? Filter::InteriorFilterArray() : Filter::ItemBagFilterArray();
    // The remembered filter is offered in interior mode too, although the list of types differs
    // there. Close does not save the filter in that mode, so the normal choice survives a visit to
    // it.
    pulls.filterInit = saveTypePullDownValue;
    pulls.sortPull = SortPull.Get();
    pulls.sortTypes = Sort::ItemSelectSortArray();
    pulls.sortInit = saveSortPullDownValue;
    ItemSelectList::BindPullDowns(filter, sort, pulls, [self] {
        if (ItemBagPanel* p = self.Get()) {
            p->filterOrSortChangeReflesh();
        }
    });
    if (engine::GameObject* holder = child(typePulldownObjectPath)) {
        holder->SetActive(!interior);
    }
    RefleshMoneyLabel();
    createCellList();

    const std::vector<engine::UIToggle*> tabs = CostumeTabs();
    const size_t on = costumeTabEnable ? 1 : 0;
    // The other tabs are switched off before the wanted one is switched on. With costumeTabEnable
    // true, on is 1: tab 0 is cleared first, then tab 1 is set. The bounds and null checks allow a
    // layout with fewer tabs.
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] && i != on) {
            tabs[i]->Set(false);
        }
    }
    if (on < tabs.size() && tabs[on]) {
        tabs[on]->Set(true);
    }
    // Set last, so that Close saves the filter and sort only when they were really bound.
    opened = true;
}

void ItemBagPanel::Start()
{
    ItemPageListPanel::Start();
    playSE("se_bag");
}

// Keeps stacks with the Bag attribute that do not belong to the costume tab, then applies the
// current filter and sort. A head accessory is left out here even though it is in the bag.
std::optional<std::vector<ItemData>> ItemBagPanel::getItemList()
{
    return ItemSelectList::BagList(
        [](const ItemData& item) { return item.Attribute() == ItemAttribute::Bag && !bagCostumeTabItem(item); }, filter,
        sort);
}

void ItemBagPanel::RefleshMoneyLabel()
{
    const HumanData* player = WorldData::PlayerData();
    if (engine::UILabel* label = MoneyLabelWidget(); label && player) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveMoneyFormat),
                                             {EngineUtility::CommaNumber3(player->Money())}));
    }
}

// Goes back to the start before rebuilding, because a narrower filter may leave fewer pages:
// someone on the third page could otherwise be looking past the end of a list that now fills one.
void ItemBagPanel::filterOrSortChangeReflesh()
{
    PageClear();
    reflesh();
}

// Redraws the parts that depend on the player's stacks, hand or equipment. Call it after the data
// has changed, since each part reads the player's state anew.
void ItemBagPanel::reflesh()
{
    RefleshCellList();
    if (EquipItemListPanel* equip = EquipItemPanel()) {
        equip->RefleshCellList();
    }
    if (HandItemDrawer* drawer = HandDrawer()) {
        drawer->Reflesh();
    }
    bagCostumeListReflesh();
}

void ItemBagPanel::bagCostumeListReflesh()
{
    // The costume list is rebuilt only while it is visible and already initialised; a hidden or
    // unprepared list is left alone.
    if (BagCostumeList* list = CostumeList(); list && isBagCostumeListActive() && list->InitFlag()) {
        list->createList();
    }
}

// Slides the hand item panel to the given position. The object is activated first, because it may
// have been inactive until now.
void ItemBagPanel::itemPanelTween(const engine::Vector3& to)
{
    engine::TweenPosition* tween = SelectItemPanel();
    if (!tween) {
        return;
    }
    tween->GetGameObject().SetActive(true);
    // Starting from the current position avoids a jump when a slide is interrupted. If the panel
    // is at y 150 on its way from 300 to 0 and is sent back, it moves from 150 to 300.
    tween->From = tween->GetTransform().LocalPosition();
    tween->To = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Shows the player's model wearing the given item without equipping it. A costume replaces the
// costume and keeps the accessories; any other item is added to the accessories over the room
// costume.
void ItemBagPanel::previewModel(const ItemData& item)
{
    HumanData* player = WorldData::PlayerData();
    HumanModelDrawer* drawer = ModelDrawer();
    if (!player || !drawer) {
        return;
    }
    drawer->SetEnabled(true);
    // SetEquip below has to work on a separate AccessoryData, or merely looking at an accessory
    // would put it on the player. A player without accessory data gets an empty set.
    auto accessory = player->Accessory() ? std::make_shared<AccessoryData>(*player->Accessory())
                                         : std::make_shared<AccessoryData>();
    uint32_t costumeId = 0;
    if (item.IsCostume()) {
        costumeId = player->GetViewCostumeId(static_cast<int32_t>(CostumeData::AutoChangeType::None), item.Id());
    } else {
        costumeId = player->RoomCostumeId();
        accessory->SetEquip(item.Item());
    }
    // Zero stands for no costume, so the default one is shown instead.
    if (costumeId == 0) {
        costumeId = player->DefaultCostumeId();
    }
    // The loading panel goes up before the drawer starts, since the callback takes it down. Added
    // afterwards, it could stay up if the model finished at once.
    addNowLoadingPanel();
    const std::shared_ptr<AppearanceData> appearance = player->Appearance();
    const std::shared_ptr<ProfileData>& profile = player->Profile();
    const engine::Ref<ItemBagPanel> self(this);
    drawer->Initialize(appearance.get(), costumeId, accessory,
                       profile ? profile->GetFaceBaseType() : ProfileData::FaceBaseType{},
                       profile ? profile->GetFacePartsType() : ProfileData::FacePartsType{}, [self](AnimalModelDrawer*) {
                           if (ItemBagPanel* p = self.Get()) {
                               p->removeNowLoadingPanel();
                           }
                       });
}

// Toggles the tapped stack by id. With item 5 in the hand, a tap on 5 puts it back, while a tap on
// 7 replaces it with 7. The hand drawer, the costume list and the rows are then redrawn from the
// new hand.
void ItemBagPanel::SelectCell(ItemListCell* cell)
{
    ItemPageListPanel::SelectCell(cell);
    HumanData* player = WorldData::PlayerData();
    if (!cell || !player) {
        return;
    }
    // Both items are copied before anything changes, so the comparison and the later SetHandItem
    // work with the state at the moment of the tap.
    const ItemData item = cell->Item();
    const ItemData hand = player->HandItem();
    if (!hand.IsExist() || hand.Id() != item.Id()) {
        if (engine::TweenPosition* panel = SelectItemPanel()) {
            panel->GetGameObject().SetActive(true);
        }
        engine::Vector3 target = normalPanelPosition;
        // The preview needs both the visible costume tab and an item the player can use. Otherwise
        // the model is switched off and the panel takes its normal position, so no earlier preview
        // stays behind.
        if (isBagCostumeListActive() && player->IsUseItem(item.Id(), true)) {
            previewModel(item);
            target = previewPanelPosition;
        } else if (HumanModelDrawer* drawer = ModelDrawer()) {
            drawer->SetEnabled(false);
        }
        itemPanelTween(target);
        player->SetHandItem(item, false);
        playSE("se_bagtakeout");
    } else {
        player->RemoveHandItem(false);
        playSE("se_bagputaway");
    }
    if (HandItemDrawer* drawer = HandDrawer()) {
        drawer->Reflesh();
    }
    bagCostumeListReflesh();
    // The rows are updated in place instead of rebuilt, which keeps the current page. The cast
    // passes over cells of other kinds.
    for (ItemListCell* row : Cells()) {
        if (auto* bagRow = dynamic_cast<ItemBagListCell*>(row)) {
            bagRow->Reflesh();
        }
    }
}

void ItemBagPanel::itemPanelClose() { itemPanelTween(closePosition); }

// Does nothing while the buttons are disabled. The bare itemPanelClose has no such check and no
// sound.
void ItemBagPanel::SelectItemPanelClose()
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_cancel");
    itemPanelClose();
}

// Acts only on a fatigue recovery item in the hand. The whole bag is redrawn from the drawer's
// callback, not right after the call, because the equipping may finish later.
void ItemBagPanel::FatigueRecoveryEquipButtonClick()
{
    HumanData* player = WorldData::PlayerData();
    HandItemDrawer* drawer = HandDrawer();
    if (!player || !drawer || !player->HandItem().IsFatigueRecovery()) {
        return;
    }
    const engine::Ref<ItemBagPanel> self(this);
    drawer->FatigueRecoveryEquipButtonClick([self](const ItemData&) {
        if (ItemBagPanel* p = self.Get()) {
            p->reflesh();
        }
    });
}

// What follows a use depends on the item. A picnic closes the bag through the callback, a lunch
// closes it directly, a use that opened another panel waits for that panel, and any other use
// slides the hand panel away and redraws.
void ItemBagPanel::HandItemUseButtonClick()
{
    HumanData* player = WorldData::PlayerData();
    HandItemDrawer* drawer = HandDrawer();
    if (!player || !drawer) {
        return;
    }
    if (player->HandItem().IsPicnic()) {
        const engine::Ref<ItemBagPanel> self(this);
        drawer->UseButtonClick([self](const ItemData&) {
            if (ItemBagPanel* p = self.Get()) {
                p->Close();
            }
        });
        // Returns here because the callback alone decides when the bag closes; the checks below
        // must not run for a picnic.
        return;
    }
    drawer->UseButtonClick(nullptr);
    if (player->HandItem().IsLunch()) {
        // The lunch is eaten in the field.
        Close();
    } else if (drawer->IsShowPanel()) {
        // Update watches this flag and redraws once the drawer's panel has gone, since the result
        // is not known yet.
        isShowPanel = true;
    } else {
        itemPanelTween(closePosition);
        reflesh();
    }
}

// The removal comes before the redraw, so that the rows and the drawer show the emptied hand.
void ItemBagPanel::HandItemRemoveButtonClick()
{
    itemPanelTween(closePosition);
    if (HandItemDrawer* drawer = HandDrawer()) {
        drawer->RemoveButtonClick();
    }
    reflesh();
}

void ItemBagPanel::HandItemPutButtonClick()
{
    HandItemDrawer* drawer = HandDrawer();
    if (!drawer) {
        return;
    }
    // As with a lunch: the world runs the action once the bag is closed, and no row keeps the count
    // from before.
    const engine::Ref<ItemBagPanel> self(this);
    drawer->PutButtonClick([self] {
        if (ItemBagPanel* p = self.Get()) {
            p->Close();
        }
    });
}

void ItemBagPanel::Update()
{
    ItemPageListPanel::Update();
    if (isShowPanel) {
        const HandItemDrawer* drawer = HandDrawer();
        // A missing drawer counts as a closed panel, so the flag cannot stay set for good.
        // Clearing it before the redraw makes the redraw happen once per panel.
        if (!drawer || !drawer->IsShowPanel()) {
            isShowPanel = false;
            reflesh();
        }
    }
}

// An empty item can never be taken off. A costume also needs the player's consent through
// IsRemoveCostume, and without a player it stays on.
bool ItemBagPanel::isRemoveEquipItem(const ItemData& item) const
{
    const HumanData* player = WorldData::PlayerData();
    return item.IsExist() && (!item.IsCostume() || (player && player->IsRemoveCostume()));
}

// Moves the hand item panel away and shows the details of one equipped item. The info drawer keeps
// that item, and EquipItemRemoveButtonClick reads it back from there, so Initialize must have run
// before the button is used.
void ItemBagPanel::OpenEquipItemDetailsPanel(const ItemData& item)
{
    itemPanelTween(closePosition);
    engine::GameObject* details = EquipItemDetailsPanel();
    if (!details) {
        return;
    }
    details->SetActive(true);
    if (ItemInfoDrawer* info = details->GetComponentInChildren<ItemInfoDrawer>(true)) {
        info->Initialize(item);
    }
    WidgetUtility::ButtonSetEnabled(EquipItemRemoveButton(), isRemoveEquipItem(item));
}

void ItemBagPanel::EquipItemCloseButtonClock()
{
    if (engine::GameObject* details = EquipItemDetailsPanel()) {
        details->SetActive(false);
    }
}

// Takes off the item shown in the details. The permission is tested again here, because the
// player's state may have changed since the button was enabled.
void ItemBagPanel::EquipItemRemoveButtonClick()
{
    engine::GameObject* details = EquipItemDetailsPanel();
    const ItemInfoDrawer* info = details ? details->GetComponentInChildren<ItemInfoDrawer>(true) : nullptr;
    const ItemData item = info ? info->Item() : ItemData::None();
    HumanData* player = WorldData::PlayerData();
    if (!player || !isRemoveEquipItem(item)) {
        return;
    }
    if (item.IsCostume()) {
        // The model is reloaded only when the costume was really changed and the player has an
        // actor on view.
        if (player->SetCostume(0)) {
            if (Animal* actor = player->ViewObject()) {
                actor->ReloadModel();
            }
        }
    } else if (item.IsAccessory()) {
        // The item's effect value is the id of its accessory record, and that record's type names
        // the place to clear. An item with effect value 1 is looked up as record 1; without a
        // record nothing is removed.
        if (const MasterAccessory* row = Master::GetAccessoryRecord(static_cast<uint32_t>(item.EffectValue()))) {
            player->RemoveAccessory(row->Type());
        }
    } else if (item.Type() == ItemType::FishingBait) {
        // For bait, speed and fatigue items, id 0 empties the equipment slot.
        player->SetFishingBaitItem(0);
    } else if (item.Type() == ItemType::MoveSpeed) {
        player->SetMoveSpeedItem(0);
    } else if (item.IsFatigueRecovery()) {
        player->SetFatigueRecoveryItem(0);
    }
    reflesh();
    EquipItemCloseButtonClock();
    bagCostumeListReflesh();
}

// Can be called more than once: a bag already closed returns before it touches the saved choices,
// the pause or the other panels.
void ItemBagPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (opened) {
        // Interior mode has its own list of filter types, so its filter must not replace the one
        // remembered for the normal bag. The sort list is the same in both modes and is kept
        // either way.
        if (!IsInteriorMode()) {
            saveTypePullDownValue = filter.GetFilterType();
        }
        saveSortPullDownValue = sort.GetSortType();
    }
    pause.Release();
    HumanData* player = WorldData::PlayerData();
    if (Human* actor = player ? player->HumanObject() : nullptr) {
        // The actor is brought in line with the hand only now, so several changes made in the bag
        // lead to one update on the field.
        actor->UpdateHandItem();
    }
    ItemPageListPanel::Close();
    // Read after the base has closed, so this object must still exist at that point. CloseAll
    // comes last, once the bag itself is closed.
    if (allCloseFlag) {
        CloseAll();
    }
}

// The sound belongs to the button, so a bag that closes itself after a lunch or a put-down does
// not play it.
void ItemBagPanel::CloseButtonClick()
{
    playSE("se_bag");
    Close();
}

// The arguments follow the order of Initialize's parameters. The delegate is moved along, so it is
// not usable here afterwards.
engine::GameObject* AbstractRoot::AddItemBagPanel(bool costumeTabEnable, bool allCloseFlag,
                                                  AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ItemBagPanel>("ItemBagPanel", costumeTabEnable, allCloseFlag, std::move(closeDelegate));
}

} // namespace kingdom
