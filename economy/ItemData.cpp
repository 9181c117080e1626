// ItemData: the item stack's view of its master row and the handicraft recipe it feeds.
#include "economy/ItemData.h"

#include "master/Master.h"
#include "master/MasterItemFusion.h"

namespace kingdom {

bool ItemData::IsExist() const
{
    return id != 0 && Master::GetItemRecord(id) != nullptr;
}

const MasterItem* ItemData::Item() const
{
    return id == 0 ? nullptr : Master::GetItemRecord(id);
}

const MasterItemFusion* ItemData::GetHandicraft(FusionRank fusionRank) const
{
    const MasterItem* row = Item();
    if (row == nullptr || row->IsLunch() || row->IsTableFood() || row->TestFlag(MasterItem::Flags::Ingredient)) {
        return nullptr;
    }
    for (const auto& recipe : Master::ItemFusion()) {
        if ((recipe->MaterialItemId_1() == id || recipe->MaterialItemId_2() == id) &&
            (recipe->Rank() == fusionRank || recipe->Rank() == FusionRank::None) &&
            recipe->Place() == FusionPlace::Handicraft) {
            return recipe.get();
        }
    }
    return nullptr;
}

} // namespace kingdom
