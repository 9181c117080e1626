// CostumeListPanel: the part tests, the part and order pull-downs and the name and rarity orders with ties by id.
#include "ui/screens/items_shops/items/CostumeListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/Utf16.h"
#include "master/MasterCostume.h"
#include "people/looks/CostumeData.h"
#include "people/profile/ProfileData.h"
#include "platform/widgets/UIPopupList.h"

namespace kingdom {

namespace {

// Narrows a given item list to one costume part and compares items by name or rarity for the
// chosen order. The two pull-downs are filled with labels built from the enum tables, and the
// chosen label is turned back into an enum value by its position in the same list. Label order and
// table order must therefore stay in step. The two update methods store the choice, which
// getItemList and pulldownSortFunc then read.
std::vector<std::string> costumePartLabels()
{
    std::vector<std::string> labels;
    for (TypePullDownCostume part : CostumeListPanel::typeCostumeArray()) {
        labels.push_back(TypePullDownCostumeExt::GetLabelText(part).value_or(""));
    }
    return labels;
}

// The empty enum value passed to KingdomEnumTable only selects the table; its entries set the
// order of the labels, on which updateSortPullDownValue relies.
std::vector<std::string> costumeSortLabels()
{
    std::vector<std::string> labels;
    for (const EnumItem& e : KingdomEnumTable(CostumeListPanel::SortPullDownCostume{})) {
        labels.push_back(SystemTextExt::Text(
            CostumeListPanel::getSortPullDownText(static_cast<CostumeListPanel::SortPullDownCostume>(e.value))));
    }
    return labels;
}

// Compares instead of subtracting, so no difference can wrap or overflow: 7401 against 7402 gives
// -1, and equal values give 0.
int threeWay(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

std::vector<TypePullDownCostume> CostumeListPanel::typeCostumeArray()
{
    std::vector<TypePullDownCostume> parts;
    for (const EnumItem& e : KingdomEnumTable(TypePullDownCostume{})) {
        parts.push_back(static_cast<TypePullDownCostume>(e.value));
    }
    return parts;
}

bool CostumeListPanel::IsPart(const ItemData& item, TypePullDownCostume part)
{
    switch (part) {
    case TypePullDownCostume::All:
        // Even the widest choice drops an item whose Item() is null.
        return item.Item() != nullptr;
    case TypePullDownCostume::Costume:
        return item.IsCostume();
    case TypePullDownCostume::Head:
        return item.IsHead();
    case TypePullDownCostume::Face:
        return item.IsGlass();
    case TypePullDownCostume::Back:
        return item.IsShoulder();
    case TypePullDownCostume::Hip:
        return item.IsHip();
    case TypePullDownCostume::Wedding: {
        // Tested first because an accessory's effect value may equal the id of a white costume
        // row, which must not make it an outfit.
        if (!item.IsCostume()) {
            return false;
        }
        // The row for the female body alone decides; without such a row the item is no wedding
        // outfit.
        const MasterCostume* row = CostumeData::GetItemCostume(item.Item(), ProfileData::SexCode::Female);
        return row && row->IsOverwriteWhite();
    }
    }
    return false;
}

std::optional<std::vector<ItemData>> CostumeListPanel::getItemList()
{
    // No given list is reported as no value, which differs from a list in which nothing fits the
    // part.
    if (!ItemList()) {
        return std::nullopt;
    }
    std::vector<ItemData> kept;
    for (const ItemData& item : *ItemList()) {
        if (IsPart(item, typePullDownValueCostume)) {
            kept.push_back(item);
        }
    }
    return kept;
}

void CostumeListPanel::initializeTypePullDown()
{
    if (engine::UIPopupList* pulldown = TypePullDown()) {
        fillPullDown(*pulldown, costumePartLabels());
        updateTypePullDownValue();
    }
}

void CostumeListPanel::updateTypePullDownValue()
{
    // Reset first, so a missing pull-down, no chosen value or an unknown label all end with every
    // part shown.
    typePullDownValueCostume = TypePullDownCostume::All;
    const engine::UIPopupList* pulldown = TypePullDown();
    if (pulldown && pulldown->Value()) {
        const std::vector<std::string> labels = costumePartLabels();
        const auto found = std::find(labels.begin(), labels.end(), *pulldown->Value());
        if (found != labels.end()) {
            // Labels and parts come from the same table, so the position of one is the position of
            // the other. Should two labels be equal, the first part wins.
            typePullDownValueCostume = typeCostumeArray()[static_cast<size_t>(found - labels.begin())];
        }
    }
}

SystemText CostumeListPanel::getSortPullDownText(SortPullDownCostume category)
{
    switch (category) {
    case SortPullDownCostume::NameAscending:
        return SystemText::SortNameAscending;
    case SortPullDownCostume::NameDescending:
        return SystemText::SortNameDescending;
    case SortPullDownCostume::RareDescending:
        return SystemText::SortRareDescending;
    default:
        return SystemText::SortRareAscending;
    }
}

void CostumeListPanel::initializeSortPullDown()
{
    if (engine::UIPopupList* pulldown = SortPullDown()) {
        fillPullDown(*pulldown, costumeSortLabels());
        updateSortPullDownValue();
    }
}

void CostumeListPanel::updateSortPullDownValue()
{
    // This is what remains when the pull-down is missing, has nothing to offer or holds an unknown
    // label.
    sortPullDownValueCostume = SortPullDownCostume::RareAscending;
    const engine::UIPopupList* pulldown = SortPullDown();
    if (!pulldown) {
        return;
    }
    std::string value = pulldown->Value().value_or("");
    // With nothing chosen yet the first entry counts as chosen; after initializeSortPullDown that
    // is name ascending.
    if (value.empty() && !pulldown->Items().empty()) {
        value = pulldown->Items().front();
    }
    if (value.empty()) {
        return;
    }
    const std::vector<std::string> labels = costumeSortLabels();
    const auto found = std::find(labels.begin(), labels.end(), value);
    if (found != labels.end()) {
        // The position can be cast directly because the orders are numbered 0 to 3 without gaps in
        // table order: the third label, at position 2, is RareAscending. A gap or another
        // numbering would break this.
        sortPullDownValueCostume = static_cast<SortPullDownCostume>(found - labels.begin());
    }
}

int CostumeListPanel::pulldownSortFunc(const ItemData& a, const ItemData& b) const
{
    switch (sortPullDownValueCostume) {
    case SortPullDownCostume::NameAscending:
    case SortPullDownCostume::NameDescending: {
        const std::string na = a.Name().value_or("");
        const std::string nb = b.Name().value_or("");
        if (na != nb) {
            const bool ascending = sortPullDownValueCostume == SortPullDownCostume::NameAscending;
            // Descending swaps the two arguments and leaves the tie rule below alone, so two items
            // named "Coat" with ids 7401 and 7402 stay in that order both ways.
            return ascending ? Utf16::CompareText(na, nb) : Utf16::CompareText(nb, na);
        }
        break;
    }
    case SortPullDownCostume::RareAscending:
    case SortPullDownCostume::RareDescending:
        // Only different rarities decide here; rarities 1 and 3 give -1 when ascending and 1 when
        // descending.
        if (a.Rarity() != b.Rarity()) {
            const bool ascending = sortPullDownValueCostume == SortPullDownCostume::RareAscending;
            return ascending ? threeWay(a.Rarity(), b.Rarity()) : threeWay(b.Rarity(), a.Rarity());
        }
        break;
    }
    // Equal names or rarities fall back to the smaller id, which gives items with different ids a
    // fixed order.
    return threeWay(a.Id(), b.Id());
}

} // namespace kingdom
