// CostumeChangePanel: the wearing rule, the list offered, the model shown, the item moves, and the screen that dresses a being; the root's opener.
#include "ui/screens/characters/costume/CostumeChangePanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/Animal.h"
#include "field/actors/Human.h"
#include "field/actors/ImuModel.h"
#include "field/models/AnimalModel.h"
#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CostumeChangeListCell.h"
#include "ui/screens/characters/looks/HairAndFaceChange.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/items/ItemSelectListObject.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/looks/CoordinateData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lets the player try an outfit on a person or an Imu and moves the items once the choice is
// confirmed. Initialize copies what is worn into tmpCostumeItemId, tmpCostumeId and accessory;
// list taps reach select, which changes these copies, updates the model and refreshes the marks.
// DecisionButtonClick checks a changed costume, hands over to the hair and face sub-panel, and
// apply then dresses the being, saves and closes. loadingFlag goes up when a load starts, blocks
// the buttons, and comes down in Update. IsCanEquip decides which bag items are offered.
bool CostumeChangePanel::IsCanEquip(const AnimalData* animal, const ItemData& item)
{
    const MasterItem* row = item.Item();
    if (!animal || !row) {
        return false;
    }
    // Null for a being that is not a person; the Imu tests then decide, and any other animal gets
    // false for costumes and accessories alike.
    const HumanData* man = animal->GetHuman();
    const bool imu = animal->Tribe() == AnimalData::TribeCode::Imu;
    if (row->IsCostume()) {
        if (man) {
            if (!man->IsCanEquipCostume(item.id)) {
                return false;
            }
            // The player passes before the licence check, so a licence costume that fits is
            // allowed to the player and refused to other people.
            if (man->IsPlayer()) {
                return true;
            }
            // The costume row depends on the wearer's sex; an item that has none for it is
            // refused.
            const MasterCostume* costume = CostumeData::GetItemCostume(row, man->Sex());
            return costume && !costume->IsLicence();
        }
        return imu && animal->TestItemFlag(item.id);
    }
    if (row->IsAccessory()) {
        if (man) {
            return man->IsCanEquipAccessory(item.id, false);
        }
        // An Imu takes glasses, shoulder and head accessories, but not a head item for which
        // IsCharges holds, even if its item flag would pass.
        const bool imuSlot = row->IsGlass() || row->IsShoulder() || (row->IsHead() && !row->IsCharges());
        return imu && imuSlot && animal->TestItemFlag(item.id);
    }
    return false;
}

// Offers the bag items the target may wear, plus the player's items the target has on, which have
// left the bag. Without a target or player the list is empty.
std::vector<ItemData> CostumeChangePanel::makeCostumeList(const AnimalData* target)
{
    std::vector<ItemData> list;
    const HumanData* player = WorldData::PlayerData();
    if (!target || !player) {
        return list;
    }
    list = player->FindBagItemList([target](const ItemData& item) {
        return (item.IsCostume() || item.IsAccessory()) && IsCanEquip(target, item);
    });
    // Id 0 is an empty place. Worn items are tested with PlayerProperty and not with IsCanEquip,
    // so clothes the player does not own stay out of the list.
    const auto addWorn = [&list, target](uint32_t id) {
        const ItemData worn(id, 1);
        if (id != 0 && UiUtility::Item().PlayerProperty(target, worn)) {
            ItemListPanel::AddItemList(&list, id, 1);
        }
    };
    addWorn(target->CurrentCostumeItemId());
    if (const std::shared_ptr<AccessoryData> worn = target->Accessory()) {
        for (AccessoryType type : AccessoryTypeExt::Types) {
            addWorn(worn->GetCurrentEquip(type));
        }
    }
    // Sorting by id mixes worn items with those from the bag, so an item's position does not
    // depend on which of the two it came from.
    std::stable_sort(list.begin(), list.end(), [](const ItemData& a, const ItemData& b) { return a.id < b.id; });
    return list;
}

// Turns a costume item into the costume row to draw. For a person the face page asks for the room
// costume and the costume page for the view costume without automatic change; a result of 0
// becomes the default costume. An Imu without a result, like any other animal, keeps the costume
// it already shows.
uint32_t CostumeChangePanel::getCostumeId(const AnimalData* animal, uint32_t cosItemId, HairAndFaceChange::ChangePanelType mode)
{
    if (!animal) {
        return 0;
    }
    if (const HumanData* man = animal->GetHuman()) {
        const uint32_t id = mode == HairAndFaceChange::ChangePanelType::Face
                                ? man->GetRoomCostumeId(cosItemId)
                                : man->GetViewCostumeId(static_cast<int32_t>(CostumeData::AutoChangeType::None), cosItemId);
        return id != 0 ? id : man->DefaultCostumeId();
    }
    if (animal->IsImu()) {
        const uint32_t id = CostumeData::GetCostumeID(animal, cosItemId, static_cast<int32_t>(CostumeData::AutoChangeType::None));
        if (id != 0) {
            return id;
        }
    }
    return animal->ViewCostumeId();
}

// Moves the costume item between player and wearer at once, using only its arguments and the
// player, so no open screen is needed. The gave flag is touched after SetCostume succeeds, so a
// refused change leaves it alone.
bool CostumeChangePanel::setCostume(AnimalData* animal, uint32_t id)
{
    HumanData* player = WorldData::PlayerData();
    if (!animal || !player || (!animal->IsHuman() && !animal->IsImu())) {
        return false;
    }
    // Id 0 skips the flag test, since taking a costume off must not depend on an item.
    if (animal->IsImu() && id != 0 && !animal->TestItemFlag(id)) {
        return false;
    }
    if (!animal->SetCostume(player, id)) {
        return false;
    }
    UiUtility::Item().GiveFlag(animal, id, true);
    return true;
}

// Works like setCostume for a single accessory place: the item moves first, and a refusal returns
// before the flag is touched. An id of 0 empties the place.
bool CostumeChangePanel::setAccessory(AnimalData* animal, AccessoryType aType, uint32_t id)
{
    HumanData* player = WorldData::PlayerData();
    if (!animal || !player || (!animal->IsHuman() && !animal->IsImu())) {
        return false;
    }
    if (!animal->SetAccessory(player, aType, id, false)) {
        return false;
    }
    UiUtility::Item().GiveFlag(animal, id, true);
    return true;
}

// ---- The screen ----

void CostumeChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "itemSelectListObject", listPath);
    engine::Fields::Read(fields, "humanModelDrawer", humanDrawerPath);
    engine::Fields::Read(fields, "animalModelDrawer", animalDrawerPath);
    engine::Fields::Read(fields, "changeButton", changeButtonPath);
    engine::Fields::Read(fields, "changeButtonLabel", changeLabelPath);
    engine::Fields::Read(fields, "RecordFooterButton", recordPath);
    engine::Fields::Read(fields, "ToWearFooterButton", wearPath);
    engine::Fields::Read(fields, "backFooterButton", backPath);
    engine::Fields::Read(fields, "decisionFooterButton", decisionPath);
}

// Looks the component up on every call instead of keeping a pointer, so a node that has gone away
// gives null and not a stale address. An empty path or a node without the component gives null
// too, and callers must check.
template <class T>
T* CostumeChangePanel::part(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// The sub-panel sits on this panel's own object, not on a child, and may be absent.
HairAndFaceChange* CostumeChangePanel::SubPanel() const { return GetGameObject().GetComponent<HairAndFaceChange>(); }

ItemSelectListObject* CostumeChangePanel::ItemList() const { return part<ItemSelectListObject>(listPath); }
FooterButton* CostumeChangePanel::DecisionFooter() const { return part<FooterButton>(decisionPath); }
FooterButton* CostumeChangePanel::RecordFooter() const { return part<FooterButton>(recordPath); }
FooterButton* CostumeChangePanel::WearFooter() const { return part<FooterButton>(wearPath); }
engine::UIButton* CostumeChangePanel::ChangeButton() const { return part<engine::UIButton>(changeButtonPath); }
engine::UILabel* CostumeChangePanel::ChangeButtonLabel() const { return part<engine::UILabel>(changeLabelPath); }

std::vector<FilterType> CostumeChangePanel::FilterTypes(const AnimalData* animal)
{
    std::vector<FilterType> types = Filter::CostumeChangeFilterArray();
    if (!animal || !animal->IsHuman()) {
        // The hip and wedding filters are for people. IsCanEquip gives an Imu glasses, shoulder
        // and head accessories only, so a hip filter would have nothing to show.
        std::erase_if(types, [](FilterType t) { return t == FilterType::Costume_Hip || t == FilterType::Costume_Wedding; });
    }
    return types;
}

// The trial copies must be filled before the sub-panel, model and list are set up, because all
// three read them. If the change button, its label, the record footer or the animal is missing, it
// returns before storing anything, the close delegate included.
void CostumeChangePanel::Initialize(AnimalData* animal, CloseDelegate closeDelegate)
{
    engine::UIButton* changeButton = ChangeButton();
    FooterButton* record = RecordFooter();
    if (!changeButton || !ChangeButtonLabel() || !record || !animal) {
        return;
    }
    animalTarget = animal;
    const std::shared_ptr<AccessoryData> worn = animal->Accessory();
    // A copy, so that trying accessories leaves the worn set alone until apply; isChanged relies
    // on the two being separate objects. A being without accessory data starts with an empty set.
    accessory = worn ? std::make_shared<AccessoryData>(*worn) : std::make_shared<AccessoryData>();
    tmpCostumeItemId = animal->CurrentCostumeItemId();
    tmpCostumeId = getCostumeId(animal, tmpCostumeItemId, HairAndFaceChange::ChangePanelType::Costume);
    filter = std::make_shared<Filter>();
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    addCommonParts(SystemTextExt::Text(SystemText::CostumeChangeTitle), true, true);
    page = HairAndFaceChange::ChangePanelType::Costume;
    if (HairAndFaceChange* sub = SubPanel()) {
        sub->Initialize(this, animal, tmpCostumeId);
        sub->ChangeListPanel(page, tmpCostumeId);
    }
    setPageTexts();

    // The callbacks hold a Ref and not a plain this, so a click or a finished load that arrives
    // after the panel is destroyed finds null and does nothing.
    const engine::Ref<CostumeChangePanel> self(this);
    const auto bind = [self](void (CostumeChangePanel::*action)()) {
        return [self, action] {
            if (CostumeChangePanel* p = self.Get()) {
                (p->*action)();
            }
        };
    };
    const HumanData* man = animal->GetHuman();
    // Babies and Imus get no page switch and no coordinate notes. The record handler is bound only
    // when this is true, which is why RecordButtonClick can count on a target that is a person.
    const bool dressable = man && !man->IsBaby();
    FooterButton* wear = WearFooter();
    changeButton->GetGameObject().SetActive(dressable);
    // Cleared before binding, since two handlers on one click would switch the page and straight
    // back again.
    changeButton->OnClick.clear();
    if (dressable) {
        changeButton->OnClick.emplace_back(bind(&CostumeChangePanel::ChangeButtonClick));
        record->SetButtonEvent(this, bind(&CostumeChangePanel::RecordButtonClick));
        if (wear) {
            wear->SetButtonEvent(this, bind(&CostumeChangePanel::WearButtonClick));
        }
    }
    record->SetEnable(dressable);
    if (wear) {
        wear->SetEnable(dressable);
    }
    loadModel(tmpCostumeId, nullptr, false);
    bindList();
    if (FooterButton* back = part<FooterButton>(backPath)) {
        back->SetButtonEvent(this, bind(&CostumeChangePanel::CloseButtonClick));
    }
    if (FooterButton* decision = DecisionFooter()) {
        decision->SetButtonEvent(this, bind(&CostumeChangePanel::DecisionButtonClick));
        // The trial outfit still equals the worn one here; Update enables the button once
        // isChanged says otherwise.
        decision->SetEnable(false);
    }
}

// Finds the list's parts by fixed node names below the list object, so renaming a node there
// silently drops that part. The grid is bound before the list is initialized, and the filter and
// sort entries are built for the current target.
void CostumeChangePanel::bindList()
{
    ItemSelectListObject* list = ItemList();
    if (!list) {
        return;
    }
    engine::GameObject& host = list->GetGameObject();
    const auto child = [&host](const char* name) { return host.FindChildByName(name); };
    if (engine::GameObject* o = child("Grid")) {
        list->lightweightGrid = o->GetComponent<LightweightGrid>();
    }
    if (engine::GameObject* o = child("MicroWindow")) {
        list->microWindowLabel = o->GetComponent<engine::UILabel>();
    }
    if (engine::GameObject* o = child("ScrollObject")) {
        list->scrollObject = o->GetComponent<ScrollObject>();
    }
    if (engine::GameObject* o = child("FilterPullDown")) {
        list->filterPullDown = o->GetComponent<engine::UIPopupList>();
    }
    if (engine::GameObject* o = child("SortPullDown")) {
        list->sortPullDown = o->GetComponent<engine::UIPopupList>();
    }
    list->filterObject = child("Filter");
    list->sortObject = child("Sort");
    list->sortAndFilterObject = child("SortAndFilter");
    // The grid builds its rows from the scroll area's node and view, as the item lists do.
    if (list->scrollObject && list->lightweightGrid) {
        ItemSelectList::BindGrid(*list->scrollObject.Get(), *list->lightweightGrid.Get(), list->microWindowLabel.Get());
    }

    const engine::Ref<CostumeChangePanel> self(this);
    std::vector<JoyPad::MenuButton::ButtonInfo> filters;
    for (FilterType type : FilterTypes(animalTarget)) {
        filters.push_back({FilterTypeExt::GetLabelText(type).value_or(""), "", [self, type] {
                               CostumeChangePanel* p = self.Get();
                               ItemSelectListObject* l = p ? p->ItemList() : nullptr;
                               if (l) {
                                   // The predicate stored in the list shares ownership of the
                                   // filter, so it stays usable independently of the panel.
                                   const std::shared_ptr<Filter> f = p->filter;
                                   l->SetFilter([f, type](const ItemData& item) { return f->ValidityCheck(item, type); });
                               }
                           }});
    }
    std::vector<JoyPad::MenuButton::ButtonInfo> sorts;
    for (SortType type : Sort::CostumeSortArray()) {
        sorts.push_back({SortTypeExt::GetLabelText(type), "", [self, type] {
                             CostumeChangePanel* p = self.Get();
                             if (ItemSelectListObject* l = p ? p->ItemList() : nullptr) {
                                 l->SetSort([type](const ItemData& a, const ItemData& b) { return Sort::SortCheck(type, a, b); });
                             }
                         }});
    }
    // The items are gathered once. Tapping changes the trial outfit and the marks, but nothing
    // leaves the bag before apply, so the list stays right while the screen is open.
    list->Initialize(this, makeCostumeList(animalTarget), nullptr, filters, sorts,
                     [self](engine::GameObject* node, int index) {
                         if (CostumeChangePanel* p = self.Get()) {
                             p->updateNode(node, index);
                         }
                     },
                     SystemTextExt::Text(SystemText::ItemSelectListNoCell));
}

// Fills one grid node with the item at its index, binds the tap to select and sets the mark from
// the trial outfit. RefleshCellList relies on this to bring the marks up to date.
void CostumeChangePanel::updateNode(engine::GameObject* node, int index)
{
    ItemSelectListObject* list = ItemList();
    CostumeChangeListCell* cell = node ? node->GetComponent<CostumeChangeListCell>() : nullptr;
    if (!list || !cell) {
        return;
    }
    const std::vector<ItemData>& items = list->List();
    // An index outside the list, such as 5 with 5 items or a negative one, gives ItemData::None
    // instead of reading past the end.
    const ItemData item = index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : ItemData::None();
    const engine::Ref<CostumeChangePanel> self(this);
    cell->Set(this, item, this, [self](const ItemData& tapped) {
        if (CostumeChangePanel* p = self.Get()) {
            p->select(tapped);
        }
    });
    cell->SetSelectedMark(IsSelected(item));
}

// The title names the page shown and the button the page it leads to: on the costume page the
// button reads HairAndFaceChange, on the face page ChangeCostumes.
void CostumeChangePanel::setPageTexts()
{
    const bool face = page == HairAndFaceChange::ChangePanelType::Face;
    setHeaderTitle(SystemTextExt::Text(face ? SystemText::HairAndFaceChange : SystemText::CostumeChangeTitle));
    if (engine::UILabel* label = ChangeButtonLabel()) {
        label->SetText(SystemTextExt::Text(face ? SystemText::ChangeCostumes : SystemText::HairAndFaceChange));
    }
}

// Extends the base rule with loadingFlag, so the handlers that ask it ignore clicks while a model
// or accessory is loading.
bool CostumeChangePanel::isEnableButtons() const { return AbstractPanel::isEnableButtons() && !loadingFlag; }

// Stricter than isEnableButtons: switching pages is also refused while the sub-panel has its
// confirm panel open.
bool CostumeChangePanel::CanButtonClick() const
{
    const HairAndFaceChange* sub = SubPanel();
    return !isNowLoading() && isEnableButtons() && !(sub && sub->IsConfirmPanel());
}

bool CostumeChangePanel::isChangedCostume() const
{
    return animalTarget && tmpCostumeItemId != animalTarget->CurrentCostumeItemId();
}

// Compares the trial outfit with what is worn now, place by place, and then asks the sub-panel
// about hair and face. As states are compared and not taps, putting glasses on and off again goes
// 0, id, 0 and counts as no change.
bool CostumeChangePanel::isChanged() const
{
    if (!animalTarget) {
        return false;
    }
    if (isChangedCostume()) {
        return true;
    }
    const std::shared_ptr<AccessoryData> worn = animalTarget->Accessory();
    for (AccessoryType type : AccessoryTypeExt::Types) {
        // Missing accessory data counts as 0 for the place, on the worn side and on the trial side
        // alike.
        const uint32_t now = worn ? worn->GetCurrentEquip(type) : 0;
        if ((accessory ? accessory->GetCurrentEquip(type) : 0) != now) {
            return true;
        }
    }
    const HairAndFaceChange* sub = SubPanel();
    return sub && sub->IsChange();
}

bool CostumeChangePanel::IsSelected(const ItemData& item) const
{
    if (item.id == 0) {
        return true;
    }
    if (item.IsCostume()) {
        // Compared with the trial costume, not the worn one, so the mark follows the taps before
        // anything is applied.
        return item.id == tmpCostumeItemId;
    }
    return item.IsAccessory() && accessory && accessory->GetCurrentEquip(item.GetAccessoryType()) == item.id;
}

// A tap toggles. With costume item 40 chosen, tapping 40 again gives 0 and takes it off, while
// tapping 41 replaces it, since a costume or an accessory place holds one id.
void CostumeChangePanel::select(const ItemData& item)
{
    if (item.id == 0 || !animalTarget) {
        return;
    }
    const uint32_t id = IsSelected(item) ? 0 : item.id;
    if (item.IsCostume()) {
        tmpCostumeItemId = id;
        tmpCostumeId = getCostumeId(animalTarget, tmpCostumeItemId, HairAndFaceChange::ChangePanelType::Costume);
        // A costume needs a new model, whereas an accessory is only exchanged on the model already
        // there.
        loadModel(tmpCostumeId, nullptr, false);
    } else if (item.IsAccessory() && accessory) {
        accessory->SetEquip(item.GetAccessoryType(), id);
        loadAccessory();
    }
    // One tap can change two marks, the item that was replaced and the new one, so the shown nodes
    // are refreshed together.
    RefleshCellList();
}

void CostumeChangePanel::RefleshCellList()
{
    if (ItemSelectListObject* list = ItemList()) {
        list->RefreshNode();
    }
}

// Does nothing when the state is unchanged. Update passes false on every frame with a loaded
// model, and several loads may pass true in a row; the loading panel is still added and removed
// once.
void CostumeChangePanel::setLoading(bool flag)
{
    if (loadingFlag == flag) {
        return;
    }
    loadingFlag = flag;
    if (flag) {
        addNowLoadingPanel();
    } else {
        removeNowLoadingPanel();
    }
}

// Hides or shows the model around other panels and alerts. A path that hides it and stays on this
// screen must show it again, as the callbacks in the button handlers do.
void CostumeChangePanel::setEnabledModel(bool enabled)
{
    if (HumanModelDrawer* human = part<HumanModelDrawer>(humanDrawerPath)) {
        human->SetEnabled(enabled);
    }
    if (AnimalModelDrawer* animal = part<AnimalModelDrawer>(animalDrawerPath)) {
        animal->SetEnabled(enabled);
    }
}

// With panelChange set, a costume already loaded is kept and act runs at once, and a reload
// repeats the current pose. Without it the model is loaded again even for the same id and a person
// who is not a baby gets a new pose.
void CostumeChangePanel::loadModel(uint32_t cosId, std::function<void()> act, bool panelChange)
{
    if (panelChange && oldCosId && *oldCosId == cosId) {
        if (act) {
            act();
        }
        return;
    }
    // Remembered when the load starts, for the comparison at the next page change.
    oldCosId = cosId;
    const engine::Ref<CostumeChangePanel> self(this);
    HumanData* man = animalTarget ? animalTarget->GetHuman() : nullptr;
    if (HumanModelDrawer* drawer = man ? part<HumanModelDrawer>(humanDrawerPath) : nullptr) {
        drawer->SetEnabled(false);
        setLoading(true);
        HairAndFaceChange* sub = SubPanel();
        // The sub-panel's looks come first, so hair and face changes not yet applied stay visible
        // when the costume changes. Otherwise the person's own looks are used.
        const AppearanceData* looks = sub && sub->GetAppearanceData() ? sub->GetAppearanceData() : man->Appearance().get();
        drawer->Initialize(looks, cosId, accessory, man->GetFaceBaseType(), man->GetFacePartsType(),
                           [self, panelChange, act](AnimalModelDrawer* d) {
                               CostumeChangePanel* p = self.Get();
                               if (!p || !p->animalTarget) {
                                   return;
                               }
                               const HumanData* h = p->animalTarget->GetHuman();
                               // The name of the random pose is kept so that a page switch can
                               // repeat it, and the record and dress-up panels receive it too. For
                               // a baby it stays empty and no pose is played.
                               if (h && !h->IsBaby() && !panelChange) {
                                   p->modelMotionName = d->PlayGachaPoseMotion(AnimalModelDrawer::GetRandomGachaPoseMotionName());
                               } else if (!p->modelMotionName.empty()) {
                                   d->PlayGachaPoseMotion(p->modelMotionName);
                               }
                               // Done from the load callback because it needs the finished model;
                               // it returns early when there is none.
                               p->UpdateFacePartsTexture();
                               d->SetEnabled(true);
                               if (act) {
                                   act();
                               }
                           });
        return;
    }
    if (AnimalModelDrawer* drawer = animalTarget && animalTarget->IsImu() ? part<AnimalModelDrawer>(animalDrawerPath) : nullptr) {
        drawer->SetEnabled(false);
        setLoading(true);
        // An Imu is built from costume, accessories and body colour, without the pose and face
        // steps of a person.
        drawer->Initialize<ImuModel>(cosId, accessory, static_cast<uint8_t>(animalTarget->BodyColor()),
                                     [act](AnimalModelDrawer* d) {
                                         d->SetEnabled(true);
                                         if (act) {
                                             act();
                                         }
                                     });
    }
}

// Puts the trial accessories on the model without reloading the body. The load needs the costume
// row, so an unknown tmpCostumeId leaves the model as it is.
void CostumeChangePanel::loadAccessory()
{
    const MasterCostume* row = Master::GetCostumeRecord(tmpCostumeId);
    if (!row || !animalTarget) {
        return;
    }
    if (HumanModelDrawer* drawer = animalTarget->IsHuman() ? part<HumanModelDrawer>(humanDrawerPath) : nullptr) {
        setLoading(true);
        drawer->LoadAccessoryModel(row, accessory);
        return;
    }
    AnimalModelDrawer* drawer = animalTarget->IsImu() ? part<AnimalModelDrawer>(animalDrawerPath) : nullptr;
    // For an Imu the model itself loads the accessories, so nothing happens while the drawer has
    // no model.
    if (AnimalModel* model = drawer ? drawer->GetAnimalModel() : nullptr) {
        setLoading(true);
        model->LoadAccessoryModel(row, accessory);
    }
}

// Draws the face from the sub-panel's looks and expression, or from the person's own looks and the
// normal expression when there is no sub-panel. It raises the loading flag again, which Update
// lowers once the drawer reports a loaded model.
void CostumeChangePanel::UpdateFacePartsTexture()
{
    HumanData* man = animalTarget ? animalTarget->GetHuman() : nullptr;
    HumanModelDrawer* drawer = man ? part<HumanModelDrawer>(humanDrawerPath) : nullptr;
    HumanModel* model = drawer ? drawer->GetHumanModel() : nullptr;
    if (!model) {
        return;
    }
    setLoading(true);
    HairAndFaceChange* sub = SubPanel();
    const AppearanceData* looks = sub && sub->GetAppearanceData() ? sub->GetAppearanceData() : man->Appearance().get();
    const HumanData::Expression expression = sub ? sub->GetExpression() : HumanData::Expression::Normal;
    model->SetFacePartsTexture(looks, man->GetFacePartsType(), expression, expression, expression);
}

// Replaces the trial outfit with a recorded one. The checks come before the first assignment, so a
// refusal leaves the current choice whole. The model is not touched here; the first callback in
// WearButtonClick loads it.
bool CostumeChangePanel::setCoordinate(const std::shared_ptr<CoordinateData>& cd)
{
    if (!animalTarget || !animalTarget->IsHuman() || !cd) {
        return false;
    }
    auto [costumeItemId, parts] = cd->GetCostumeAndAccessoryData();
    if (!parts) {
        return false;
    }
    tmpCostumeItemId = costumeItemId;
    tmpCostumeId = getCostumeId(animalTarget, tmpCostumeItemId, HairAndFaceChange::ChangePanelType::Costume);
    accessory = std::move(parts);
    return true;
}

void CostumeChangePanel::Update()
{
    AbstractPanel::Update();
    if (!animalTarget) {
        return;
    }
    const AnimalModelDrawer* drawer = animalTarget->IsHuman() ? part<HumanModelDrawer>(humanDrawerPath)
                                                              : part<AnimalModelDrawer>(animalDrawerPath);
    if (drawer && drawer->IsLoadedModel()) {
        // The end of a load is found by polling the drawer. The load callbacks do not lower the
        // flag themselves, so without this line the buttons would stay blocked.
        setLoading(false);
    }
    if (FooterButton* decision = DecisionFooter()) {
        // Worked out anew each frame, so neither select nor the sub-panel has to report a change
        // to the button.
        decision->SetEnable(isChanged());
    }
}

void CostumeChangePanel::ChangeButtonClick()
{
    if (!CanButtonClick() || !animalTarget) {
        return;
    }
    page = page == HairAndFaceChange::ChangePanelType::Costume ? HairAndFaceChange::ChangePanelType::Face
                                                                : HairAndFaceChange::ChangePanelType::Costume;
    // The same item can give different rows for the two pages. If both are the same row, loadModel
    // keeps the model and runs the callback immediately.
    const uint32_t cosId = getCostumeId(animalTarget, tmpCostumeItemId, page);
    const engine::Ref<CostumeChangePanel> self(this);
    const HairAndFaceChange::ChangePanelType next = page;
    // The sub-panel switches its list only when the right model is there. The page and costume id
    // are captured by value, so it gets those of this click.
    loadModel(cosId, [self, next, cosId] {
        CostumeChangePanel* p = self.Get();
        if (HairAndFaceChange* sub = p ? p->SubPanel() : nullptr) {
            sub->ChangeListPanel(next, cosId);
        }
    }, true);
    setPageTexts();
    playSE("se_ok");
}

// Passes on the trial outfit and not the worn one, so a look can be recorded without being put on.
// The model stays hidden until the record panel calls back.
void CostumeChangePanel::RecordButtonClick()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!isEnableButtons() || !root) {
        return;
    }
    setEnabledModel(false);
    const engine::Ref<CostumeChangePanel> self(this);
    root->AddCoordinateNoteRecordPanel(animalTarget->GetHuman(), modelMotionName, tmpCostumeItemId, accessory, [self] {
        if (CostumeChangePanel* p = self.Get()) {
            p->setEnabledModel(true);
        }
    });
    playSE("se_ok");
}

void CostumeChangePanel::WearButtonClick()
{
    AbstractRoot* root = AbstractRoot::Find();
    HumanData* man = animalTarget ? animalTarget->GetHuman() : nullptr;
    if (!isEnableButtons() || !root || !man) {
        return;
    }
    setEnabledModel(false);
    const engine::Ref<CostumeChangePanel> self(this);
    // The note panel opens only if IsRemoveCostume holds; otherwise an alert explains the refusal,
    // and its Back button shows the model again.
    if (man->IsRemoveCostume()) {
        root->AddCoordinateNoteDressUpPanel(
            man, modelMotionName, tmpCostumeItemId, accessory,
            [self] {
                if (CostumeChangePanel* p = self.Get()) {
                    p->setEnabledModel(true);
                    // The chosen note may have changed costume, accessories or neither. With
                    // panelChange true an unchanged costume is not reloaded, so the accessories
                    // are loaded separately in the callback; otherwise a note differing only in
                    // accessories would not show.
                    p->loadModel(p->tmpCostumeId, [self] {
                        if (CostumeChangePanel* q = self.Get()) {
                            q->loadAccessory();
                            q->RefleshCellList();
                        }
                    }, true);
                }
            },
            [self](const std::shared_ptr<CoordinateData>& cd) {
                CostumeChangePanel* p = self.Get();
                return p && p->setCoordinate(cd);
            });
    } else {
        AlertPanel::ButtonParam back;
        back.ButtonText = SystemTextExt::Text(SystemText::Back);
        back.IsClose = true;
        back.CallAction = [self] {
            if (CostumeChangePanel* p = self.Get()) {
                p->setEnabledModel(true);
            }
        };
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CostumeLicenseError),
                            std::move(back), std::nullopt, true);
    }
    playSE("se_ok");
}

// Splits the outcome into two closures: set goes on to the sub-panel and apply, noset returns to
// the screen. With an unchanged costume set runs directly, so changing only accessories, hair or
// face raises no costume alert.
void CostumeChangePanel::DecisionButtonClick()
{
    playSE("se_ok");
    setEnabledModel(false);
    const engine::Ref<CostumeChangePanel> self(this);
    const auto set = [self] {
        CostumeChangePanel* p = self.Get();
        if (!p) {
            return;
        }
        p->alertOKButtonClick();
        // Given to the sub-panel's Decision as a callback instead of being called beside it,
        // because apply ends by closing this panel.
        const auto applyStep = [self] {
            if (CostumeChangePanel* q = self.Get()) {
                q->apply();
            }
        };
        if (HairAndFaceChange* sub = p->SubPanel()) {
            sub->Decision(applyStep);
        } else {
            applyStep();
        }
    };
    const auto noset = [self] {
        if (CostumeChangePanel* p = self.Get()) {
            p->alertCloseButtonClick();
        }
    };
    if (!isChangedCostume()) {
        set();
        return;
    }
    testEquipCostume(set, noset);
}

// Ends in one of three ways: an error alert that offers only Back, a licence warning with No and
// Yes, or set straight away. An Imu, or a missing root to show alerts on, goes directly to set.
void CostumeChangePanel::testEquipCostume(std::function<void()> set, std::function<void()> noset)
{
    const HumanData* man = animalTarget ? animalTarget->GetHuman() : nullptr;
    AbstractRoot* root = AbstractRoot::Find();
    if (!man || !root) {
        set();
        return;
    }
    const auto button = [](SystemText text, std::function<void()> action) {
        AlertPanel::ButtonParam b;
        b.ButtonText = SystemTextExt::Text(text);
        b.IsClose = true;
        b.CallAction = std::move(action);
        return b;
    };
    // Tested before the licence warning, so the player is not asked to confirm a costume that
    // would then be refused.
    if (const std::optional<SystemText> error = man->CheckCostumeError(tmpCostumeItemId)) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(*error), button(SystemText::Back, noset),
                            std::nullopt, true);
        return;
    }
    const ItemData item(tmpCostumeItemId, 1);
    // An item without a master row or a costume for this sex has no licence to warn about and
    // falls through to set.
    const MasterCostume* row = item.Item() ? CostumeData::GetItemCostume(item.Item(), man->Sex()) : nullptr;
    if (row && row->IsLicence()) {
        std::vector<AlertPanel::ButtonParam> buttons{button(SystemText::No, noset), button(SystemText::Yes, set)};
        root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                            StringExt::FormatText(SystemTextExt::Text(SystemText::CostumeLicenseWarning),
                                                  {item.Item()->Name().value_or("")}),
                            std::move(buttons), std::nullopt, true);
        return;
    }
    set();
}

// Reached from Back and No. The trial outfit is kept, so the player can go on choosing from where
// they were.
void CostumeChangePanel::alertCloseButtonClick() { setEnabledModel(true); }

void CostumeChangePanel::apply()
{
    if (!animalTarget) {
        Close();
        return;
    }
    // Has to be read before dressing: afterwards the worn and trial outfits agree, and a change of
    // clothes would no longer lead to a save.
    const bool changed = isChanged();
    setCostume(animalTarget, tmpCostumeItemId);
    // Fetched after setCostume, so the places are compared with what the being has on once the
    // costume has changed.
    const std::shared_ptr<AccessoryData> worn = animalTarget->Accessory();
    for (AccessoryType type : AccessoryTypeExt::Types) {
        const uint32_t want = accessory ? accessory->GetCurrentEquip(type) : 0;
        // Only places that differ are moved. A wanted 0 over worn glasses takes them off, while
        // equal ids cause no item move at all.
        if (want != (worn ? worn->GetCurrentEquip(type) : 0)) {
            setAccessory(animalTarget, type, want);
        }
    }
    // A being not on view has no actor to refresh. For a person the hand item is updated before
    // the model is reloaded.
    if (Animal* actor = animalTarget->IsView() ? animalTarget->ViewObject() : nullptr) {
        if (auto* human = dynamic_cast<Human*>(actor)) {
            human->UpdateHandItem();
        }
        actor->ReloadModel();
    }
    if (changed) {
        WorldData::SetDisableSimleSavePC();
        WorldData::SavePC(false, true);
    }
    Close();
}

// A panel destroyed in the middle of a load gets no further Update, so the loading panel is
// removed here.
void CostumeChangePanel::OnDestroy()
{
    if (engine::UIButton* changeButton = ChangeButton()) {
        changeButton->OnClick.clear();
    }
    setLoading(false);
}

engine::GameObject* AbstractRoot::AddCostumeChangePanel(AnimalData* target, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<CostumeChangePanel>("CostumeChangePanel", target, std::move(closeDelegate));
}

// Forwards to the rule that filters the list, so callers going through RootServices get the same
// answer as this screen.
bool RootServices::CostumeChangeIsCanEquip(const AnimalData* animal, const ItemData& item)
{
    return CostumeChangePanel::IsCanEquip(animal, item);
}

} // namespace kingdom
