// TypePullDownCostumeExt: the label of each costume part.
#include "ui/screens/items_shops/items/TypePullDownCostume.h"

#include "core/resources/SystemTextExt.h"

namespace kingdom {

// Maps each costume pull-down value to its system text with a single switch; the order of the
// cases has no effect, and each returns directly.
std::optional<std::string> TypePullDownCostumeExt::GetLabelText(TypePullDownCostume type)
{
    switch (type) {
    case TypePullDownCostume::All:
        return SystemTextExt::GetText(SystemText::All);
    case TypePullDownCostume::Costume:
        return SystemTextExt::GetText(SystemText::Costume);
    case TypePullDownCostume::Head:
        return SystemTextExt::GetText(SystemText::TypeCostumeHead);
    case TypePullDownCostume::Face:
        return SystemTextExt::GetText(SystemText::TypeCostumeFace);
    case TypePullDownCostume::Back:
        return SystemTextExt::GetText(SystemText::TypeCostumeBack);
    case TypePullDownCostume::Hip:
        return SystemTextExt::GetText(SystemText::TypeCostumeHip);
    case TypePullDownCostume::Wedding:
        return SystemTextExt::GetText(SystemText::WeddingOutfit);
    }
    // Reached by a number cast to the enum that matches no case, such as 7. Without a default
    // label, compilers can warn when a new enumerator has no case here.
    return std::nullopt;
}

} // namespace kingdom
