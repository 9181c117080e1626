// CostumeListPanel: a given list of costumes and accessories, narrowed by costume part and ordered by name or rarity.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "ui/screens/items_shops/items/TypePullDownCostume.h"

namespace kingdom {

class CostumeListPanel : public ItemListPanel {
public:
#define KINGDOM_COSTUME_LIST_SORT(X) X(NameAscending, 0) X(NameDescending, 1) X(RareAscending, 2) X(RareDescending, 3)
    KINGDOM_ENUM_IN_CLASS(SortPullDownCostume, int32_t, KINGDOM_COSTUME_LIST_SORT)
#undef KINGDOM_COSTUME_LIST_SORT

    std::string_view TypeName() const override { return "CostumeListPanel"; }

    std::optional<std::vector<ItemData>> getItemList() override;
    void initializeTypePullDown() override;
    void updateTypePullDownValue() override;
    void initializeSortPullDown() override;
    void updateSortPullDownValue() override;
    int pulldownSortFunc(const ItemData& a, const ItemData& b) const override;

    // The label of an order; any other value gives the rarity-ascending label.
    static SystemText getSortPullDownText(SortPullDownCostume category);
    // Whether the item belongs to the part.
    static bool IsPart(const ItemData& item, TypePullDownCostume part);
    static std::vector<TypePullDownCostume> typeCostumeArray();

    TypePullDownCostume TypePullDownValueCostume() const { return typePullDownValueCostume; }
    SortPullDownCostume SortPullDownValueCostume() const { return sortPullDownValueCostume; }

private:
    TypePullDownCostume typePullDownValueCostume = TypePullDownCostume::All;
    SortPullDownCostume sortPullDownValueCostume = SortPullDownCostume::NameAscending;
};

} // namespace kingdom
