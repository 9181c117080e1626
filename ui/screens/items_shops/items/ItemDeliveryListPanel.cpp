// ItemDeliveryListPanel: set-up with the job points and the stored filter and sort, the deliverable stacks, the unit limit under the cap and handing the chosen stack over once; the root's opener.
#include "ui/screens/items_shops/items/ItemDeliveryListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lists the bag stacks that can be delivered for one point type and passes a confirmed choice on
// to the caller's callback. Initialize prepares labels, pull-downs and marks, then raises
// initFlag, without which getItemList yields no list. Tapping a cell works out how many units fit
// under the job point cap and opens a confirmation, whose callback returns to
// confirmDeliveryFinished and closes this list. The chosen filter and sort are static, so they
// outlive the panel and start the next one.
constexpr int32_t jobPointLimit = 99999;

} // namespace

void ItemDeliveryListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemPageListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "JobPointLocalLabel", jobPointLocalLabelPath);
    engine::Fields::Read(fields, "JobPointTotalLabel", jobPointTotalLabelPath);
    engine::Fields::Read(fields, "pointUpMark", pointUpMarkPaths);
}

engine::UILabel* ItemDeliveryListPanel::JobPointLocalLabel() const
{
    engine::GameObject* o = jobPointLocalLabelPath.empty() ? nullptr : GetGameObject().FindChild(jobPointLocalLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* ItemDeliveryListPanel::JobPointTotalLabel() const
{
    engine::GameObject* o = jobPointTotalLabelPath.empty() ? nullptr : GetGameObject().FindChild(jobPointTotalLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Paths that lead to no object are skipped, so the result can be shorter than the list of paths.
std::vector<engine::GameObject*> ItemDeliveryListPanel::PointUpMarks() const
{
    std::vector<engine::GameObject*> marks;
    for (const std::string& path : pointUpMarkPaths) {
        if (engine::GameObject* o = GetGameObject().FindChild(path)) {
            marks.push_back(o);
        }
    }
    return marks;
}

bool ItemDeliveryListPanel::pointUpMarkEnable()
{
    const auto& save = WorldData::SaveData();
    // Without save data the marks stay hidden.
    return save && save->IsWorkHarvest();
}

// Changes only the shared values; a list that is already open keeps its own filter and sort.
void ItemDeliveryListPanel::ResetStoredTypes()
{
    filterType = FilterType::All;
    sortType = SortType::None;
}

void ItemDeliveryListPanel::Initialize(ItemPointType type, DeliveryDelegate delivery)
{
    pointType = type;
    deliveryDelegate = std::move(delivery);
    // Held until Close releases it.
    pause.Hold(WorldData::PauseMode::Item);
    // Only the delivery type fills the job point labels and adds the common parts with the
    // delivery title. A missing player counts as 0 points.
    if (pointType == ItemPointType::Delivery) {
        const HumanData* player = playerData();
        const int32_t local = player ? player->JobPointLocal() : 0;
        const int32_t total = player ? player->JobPointTotal() : 0;
        if (engine::UILabel* l = JobPointLocalLabel()) {
            l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PointLocalFormat), {std::to_string(local)}));
        }
        if (engine::UILabel* l = JobPointTotalLabel()) {
            l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PointTotalFormat), {std::to_string(total)}));
        }
        addCommonParts(SystemTextExt::Text(SystemText::TitleItemDelivery), true, true);
    }
    setNoCellLabelText(SystemTextExt::Text(SystemText::ItemListNoCell));
    // The list's own filter and sort take the base list's pull-downs over.
    initializeTakingPullDowns(filterPull, sortPull);
    const engine::Ref<ItemDeliveryListPanel> self(this);
    ItemSelectList::PullDowns pulls;
    pulls.filterPull = filterPull.Get();
    pulls.filterTypes = Filter::DeliveryFilterArray();
    // The static values from the last opening become the starting selection.
    pulls.filterInit = filterType;
    pulls.sortPull = sortPull.Get();
    pulls.sortTypes = Sort::DeliverySortArray();
    pulls.sortInit = sortType;
    // Raised before the pull-downs are bound and before createCellList, because both
    // RefleshCellList and getItemList hold back while it is false. Set any later, the first list
    // would not be built.
    initFlag = true;
    // Goes through a Ref, so a change reported after the panel is gone does nothing.
    ItemSelectList::BindPullDowns(filter, sort, pulls, [self] {
        if (ItemDeliveryListPanel* p = self.Get()) {
            p->RefleshCellList();
        }
    });
    const bool marks = pointUpMarkEnable();
    for (engine::GameObject* mark : PointUpMarks()) {
        mark->SetActive(marks);
    }
    createCellList();
    refleshScrollView();
}

void ItemDeliveryListPanel::Update()
{
    ItemPageListPanel::Update();
    // The opening sound waits for the first Update, and the flag keeps later frames from repeating
    // it.
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

void ItemDeliveryListPanel::RefleshCellList()
{
    // The selection is stored even before initFlag is set; only the rebuilding waits for it.
    filterType = filter.GetFilterType();
    sortType = sort.GetSortType();
    if (initFlag) {
        ItemPageListPanel::RefleshCellList();
    }
}

std::optional<std::vector<ItemData>> ItemDeliveryListPanel::getItemList()
{
    if (!initFlag) {
        // No value means the list is not ready yet, which differs from an empty vector, where no
        // stack can be delivered.
        return std::nullopt;
    }
    const ItemPointType type = pointType;
    return ItemSelectList::BagList([type](const ItemData& item) { return item.IsCanDelivery(type); }, filter, sort);
}

// With 3 points a unit and 10 held, a room of 9 gives 3 units and a room of 10 gives 4, the last
// one only partly counted. A room of 99999 takes all 10, since 30 points fit.
int32_t ItemDeliveryListPanel::SelectMax(float magnitude, int32_t point, int32_t held, int32_t totalMax)
{
    if (totalMax <= 0) {
        return 0;
    }
    const float unit = magnitude * static_cast<float>(point);
    // A unit worth nothing returns everything held, which also keeps zero out of the division
    // below.
    if (unit <= 0 || EngineUtility::FloatToInt(EngineUtility::MultipleFloat(unit, static_cast<float>(held))) <= totalMax) {
        return held;
    }
    // The fewest units whose points reach the cap: a unit past it would bring nothing.
    const int32_t quotient = EngineUtility::FloatToInt(EngineUtility::DivisionFloat(static_cast<float>(totalMax), unit));
    // Multiplying back shows whether the whole quotient fills the room: for 10 and 3 the quotient
    // 3 brings only 9, so one more unit is added.
    const bool exact = EngineUtility::MultipleFloat(static_cast<float>(quotient), unit) >= static_cast<float>(totalMax);
    return exact ? quotient : quotient + 1;
}

void ItemDeliveryListPanel::SelectCell(ItemListCell* cell)
{
    ItemListPanel::SelectCell(cell);
    AbstractRoot* root = Root();
    const HumanData* player = playerData();
    // While a confirmation exists a further tap opens no second one.
    if (confirmPanel || !cell || !root || !player) {
        return;
    }
    const ItemData stack = cell->Item();
    const float magnitude = player->JobPointMagnitude();
    const int32_t now = player->JobPointLocal();
    // The room left: 99990 points leave 9, and a total at or over the limit leaves 0. The
    // confirmation still opens then, but with a selectMax of 0 it refuses.
    const int32_t totalMax = std::clamp(jobPointLimit - now, 0, jobPointLimit);
    // The number held is counted in the player's bag by id, not read from the tapped cell.
    const int32_t selectMax = SelectMax(magnitude, stack.Point(), player->CountItem(stack.Id()), totalMax);
    const engine::Ref<ItemDeliveryListPanel> self(this);
    engine::GameObject* object = root->AddItemDeliveryConfirmPanel(
        stack, magnitude, selectMax, now, totalMax,
        [self](const ItemData& item) {
            // The confirmation can outlast this list, so its callback checks that the list still
            // exists.
            if (ItemDeliveryListPanel* p = self.Get()) {
                p->confirmDeliveryFinished(item);
            }
        },
        true);
    confirmPanel = object ? object->GetComponent<ItemDeliveryConfirmPanel>() : nullptr;
}

// Runs inside the confirmation's button click, which closes that panel itself afterwards. No units
// are taken from the bag here; that is left to the callback.
void ItemDeliveryListPanel::confirmDeliveryFinished(const ItemData& item)
{
    confirmPanel = nullptr;
    if (deliveryDelegate) {
        // Emptied before the call, so the stack is handed over once even if this is entered again.
        DeliveryDelegate call = std::move(deliveryDelegate);
        deliveryDelegate = nullptr;
        call(item);
    }
    Close();
}

void ItemDeliveryListPanel::Close()
{
    // Releasing here covers both ways of closing, after a delivery and without one.
    pause.Release();
    ItemPageListPanel::Close();
}

engine::GameObject* AbstractRoot::AddItemDeliveryListPanel(ItemPointType pointType, ItemUseDelegate deliveryDelegate)
{
    return AddPlainPanel<ItemDeliveryListPanel>("ItemDeliveryListPanel", pointType, std::move(deliveryDelegate));
}

} // namespace kingdom
