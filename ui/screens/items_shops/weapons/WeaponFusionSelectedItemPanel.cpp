// WeaponFusionSelectedItemPanel: the chosen entries with their limit and the premium merge, giving an entry back by a tap, the rows without counts, and the experience and cost of the entries.
#include "ui/screens/items_shops/weapons/WeaponFusionSelectedItemPanel.h"

#include <algorithm>
#include <limits>

#include "battle/WeaponData.h"
#include "master/MasterItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectPanel.h"

namespace kingdom {

namespace {

// Keeps the materials chosen for a fusion in one vector and works out their experience and cost.
// AddItem, RemoveItem and Clear change that vector and then call RefleshCellList, while
// getItemList hands the base panel a copy of it. A tapped row does not change the vector directly:
// SelectCell passes the entry to the enclosing WeaponFusionItemSelectPanel. The totals are summed
// afresh on each call in 64 bits and clamped to the 32-bit range at the end.
int32_t saturateSum(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

WeaponFusionItemSelectPanel* WeaponFusionSelectedItemPanel::ParentPanel() const
{
    // The search starts one object above this one; without a parent object the result is null,
    // which SelectCell checks for.
    engine::GameObject* above = GetGameObject().Parent();
    return above ? above->GetComponentInParent<WeaponFusionItemSelectPanel>() : nullptr;
}

void WeaponFusionSelectedItemPanel::OnEnable()
{
    if (!IsInitialize()) {
        initialize();
    }
}

void WeaponFusionSelectedItemPanel::initialize()
{
    SetIsInitializedDepth(true);
    ItemListPanel::initialize();
}

std::optional<std::vector<ItemData>> WeaponFusionSelectedItemPanel::getItemList() { return selectedItems; }

engine::GameObject* WeaponFusionSelectedItemPanel::createCell()
{
    if (!PremiumData::IsPremium()) {
        engine::GameObject* templateObject = CellTemplate();
        ItemInfoDrawer* drawer = templateObject ? templateObject->GetComponent<ItemInfoDrawer>() : nullptr;
        if (engine::UILabel* count = drawer ? drawer->NumLabel() : nullptr) {
            // The label is taken out of the template itself, and at once, so it is already gone
            // when the base createCell runs below.
            engine::DestroyImmediate(&count->GetGameObject());
        }
    }
    return ItemListPanel::createCell();
}

void WeaponFusionSelectedItemPanel::SelectCell(ItemListCell* selectCell)
{
    ItemListPanel::SelectCell(selectCell);
    if (!selectCell) {
        return;
    }
    // Copied out of the cell, so the entry stays valid whatever the parent does to the rows.
    const ItemData entry = selectCell->Item();
    if (WeaponFusionItemSelectPanel* parent = ParentPanel()) {
        parent->RemoveSelectItem(entry);
    }
}

bool WeaponFusionSelectedItemPanel::AddItem(ItemData item)
{
    // Tested before the merge, so with five entries chosen even a premium merge is refused.
    if (static_cast<int32_t>(selectedItems.size()) >= SelectItemLimit) {
        return false;
    }
    if (PremiumData::IsPremium()) {
        const auto same =
            std::find_if(selectedItems.begin(), selectedItems.end(), [&](const ItemData& i) { return i.id == item.id; });
        if (same != selectedItems.end()) {
            // With 3 pieces chosen and 2 more added, the new entry carries 5. The old count must
            // be read before erase invalidates the iterator.
            item.count = saturateSum(static_cast<int64_t>(item.count) + same->count);
            selectedItems.erase(same);
        }
    }
    selectedItems.push_back(item);
    RefleshCellList();
    return true;
}

bool WeaponFusionSelectedItemPanel::RemoveItem(const ItemData& item)
{
    const auto found =
        std::find_if(selectedItems.begin(), selectedItems.end(), [&](const ItemData& i) { return i.id == item.id; });
    if (found == selectedItems.end()) {
        return false;
    }
    selectedItems.erase(found);
    RefleshCellList();
    return true;
}

void WeaponFusionSelectedItemPanel::Clear()
{
    selectedItems.clear();
    RefleshCellList();
}

int32_t WeaponFusionSelectedItemPanel::NormalExp() const
{
    int64_t sum = 0;
    for (const ItemData& entry : selectedItems) {
        // No count is multiplied in here, unlike in TotalCost.
        sum += entry.GetPowerupNormalExp();
    }
    return saturateSum(sum);
}

int32_t WeaponFusionSelectedItemPanel::RarityBonusExp(const WeaponData& weapon) const
{
    if (!weapon.IsExist()) {
        return 0;
    }
    int64_t sum = 0;
    for (const ItemData& entry : selectedItems) {
        sum += entry.GetPowerupBonusExp(weapon.Rarity());
    }
    return saturateSum(sum);
}

int32_t WeaponFusionSelectedItemPanel::TotalGetExp(const WeaponData& weapon) const
{
    // Widened before adding, since both parts may already sit at the 32-bit limit: 2147483647 plus
    // 1 stays 2147483647.
    return saturateSum(static_cast<int64_t>(NormalExp()) + RarityBonusExp(weapon));
}

int32_t WeaponFusionSelectedItemPanel::TotalCost() const
{
    int64_t sum = 0;
    for (const ItemData& entry : selectedItems) {
        if (entry.PointType() == ItemPointType::Cost) {
            // A point value of 100 with a count of 3 adds 300; entries of another point type add
            // nothing.
            sum += static_cast<int64_t>(entry.Point()) * entry.count;
        }
    }
    return saturateSum(sum);
}

} // namespace kingdom
