// HairAndFaceChangeItemCell: the indicator's icon load and its held count.
#include "ui/screens/characters/looks/HairAndFaceChangeItemCell.h"

#include <nlohmann/json.hpp>

#include "economy/ItemData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

namespace kingdom {

// Shows one item as an icon and a count. ReadFields stores an icon type and two child paths,
// ItemIcon and ItemCount search for their widgets on every call, and Set fills whichever of the
// two it finds. One icon request is tracked at a time, and IconLoadCancel ends it before the next
// Set and on destruction.
void HairAndFaceChangeItemCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Component::ReadFields(fields);
    int type = 0;
    // A number outside 0 to 3 leaves the earlier type in place, so GetItemId can index idArray
    // without a check of its own.
    if (engine::Fields::Read(fields, "itemIconType", type) && type >= 0 && type < static_cast<int>(idArray.size())) {
        itemIconType = static_cast<ItemIconType>(type);
    }
    engine::Fields::Read(fields, "ItemIcon", iconPath);
    engine::Fields::Read(fields, "ItemCount", countPath);
}

engine::UITexture* HairAndFaceChangeItemCell::ItemIcon() const
{
    engine::GameObject* o = iconPath.empty() ? nullptr : GetGameObject().FindChild(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

engine::UILabel* HairAndFaceChangeItemCell::ItemCount() const
{
    engine::GameObject* o = countPath.empty() ? nullptr : GetGameObject().FindChild(countPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

uint32_t HairAndFaceChangeItemCell::GetItemId() const { return idArray[static_cast<size_t>(itemIconType)]; }

void HairAndFaceChangeItemCell::IconLoadCancel()
{
    if (iconLoadInfo) {
        // The flag goes on the shared record first, because reset only drops this cell's own
        // reference.
        iconLoadInfo->Cancel = true;
        iconLoadInfo.reset();
    }
}

void HairAndFaceChangeItemCell::Set(const HumanData* target, uint32_t Id, bool showFlag)
{
    engine::UITexture* icon = ItemIcon();
    engine::UILabel* count = ItemCount();
    IconLoadCancel();
    if (icon) {
        icon->SetMainTexture(nullptr);
    }
    shownId = Id;
    if (Id != 0) {
        if (icon) {
            iconLoadInfo = UiUtility::Item().Icon(this, icon, ItemData(Id, 1));
        }
        if (count) {
            // Without a target the count is 0, shown in red.
            const int32_t held = target ? target->CountItem(Id) : 0;
            count->SetText(std::to_string(held));
            count->SetColor(held > 0 ? HeldColor : MissingColor);
        }
    }
    // showFlag affects visibility alone: icon, count and shownId are already updated for a nonzero
    // Id.
    const bool visible = Id != 0 && showFlag;
    if (icon) {
        icon->GetGameObject().SetActive(visible);
    }
    if (count) {
        count->GetGameObject().SetActive(visible);
    }
}

} // namespace kingdom
