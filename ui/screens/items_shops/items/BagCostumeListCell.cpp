// BagCostumeListCell: filling one row of the costume tab.
#include "ui/screens/items_shops/items/BagCostumeListCell.h"

#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills one row of the costume tab, and does so again whenever the grid reuses the row for another
// item. Initialize looks up the parts by their paths, lends the labels, icon and mark to the
// ItemInfoDrawer, passes the item to the ItemListCell and finally sets the background colour and
// number. Since the row may still show its previous item, visibility, colour and number are set
// anew for each existing item.
void BagCostumeListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "ItemIcon", itemIconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "PartLabel", partLabelPath);
    engine::Fields::Read(fields, "HaveCountLabel", haveCountLabelPath);
    engine::Fields::Read(fields, "NodeButton", nodeButtonPath);
    engine::Fields::Read(fields, "itemInfoDrawer", itemInfoDrawerPath);
    engine::Fields::Read(fields, "EquipmentMark", equipmentMarkPath);
    engine::Fields::Read(fields, "itemListCell", itemListCellPath);
    engine::Fields::Read(fields, "backGround", backGroundPath);
    engine::Fields::Read(fields, "numberingLabel", numberingLabelPath);
}

template <class T>
T* BagCostumeListCell::part(const std::string& path) const
{
    // An empty path means the row's own object, so the drawer and the list cell may sit on the row
    // itself. Parts that count as absent when unnamed need their own test for an empty path before
    // calling this.
    engine::GameObject* o = path.empty() ? &GetGameObject() : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UISprite* BagCostumeListCell::BackGround() const
{
    // Without the test, an unnamed background would resolve to a sprite on the row itself.
    return backGroundPath.empty() ? nullptr : part<engine::UISprite>(backGroundPath);
}

engine::UILabel* BagCostumeListCell::NumberingLabel() const
{
    return numberingLabelPath.empty() ? nullptr : part<engine::UILabel>(numberingLabelPath);
}

ItemListCell* BagCostumeListCell::ListCell() const { return part<ItemListCell>(itemListCellPath); }

void BagCostumeListCell::Initialize(int number, ItemListPanel* parentPanel, HumanData* /*target*/,
                                    const ItemData& itemData)
{
    auto* drawer = part<ItemInfoDrawer>(itemInfoDrawerPath);
    auto* icon = itemIconPath.empty() ? nullptr : part<engine::UITexture>(itemIconPath);
    auto* count = haveCountLabelPath.empty() ? nullptr : part<engine::UILabel>(haveCountLabelPath);
    auto* node = nodeButtonPath.empty() ? nullptr : part<engine::UIButton>(nodeButtonPath);
    engine::UISprite* background = BackGround();
    engine::UILabel* numbering = NumberingLabel();
    // Checked before anything is changed, so a row lacking one of these parts keeps its previous
    // state. The name label, part label and equipment mark are optional and may be passed on as
    // null.
    if (!drawer || !icon || !count || !node || !background || !numbering) {
        return;
    }
    drawer->SetIcon(icon);
    drawer->SetNameLabel(nameLabelPath.empty() ? nullptr : part<engine::UILabel>(nameLabelPath));
    drawer->SetTypeLabel(partLabelPath.empty() ? nullptr : part<engine::UILabel>(partLabelPath));
    drawer->SetNumLabel(count);
    drawer->SetEquipmentMark(equipmentMarkPath.empty() ? nullptr : GetGameObject().FindChild(equipmentMarkPath));
    const bool exists = itemData.IsExist();
    for (engine::GameObject* c : GetGameObject().Children()) {
        // Works both ways: the empty item hides the children, and the next existing item shows
        // them again. It runs before the list cell is filled, so it cannot undo what that call
        // sets on a child.
        c->SetActive(exists);
    }
    if (!exists) {
        return;
    }
    if (ItemListCell* cell = ListCell()) {
        cell->Initialize(parentPanel, itemData);
    }
    HumanData* player = WorldData::PlayerData();
    // Compares ids, so every row whose item has the same id as the held one is coloured. Without a
    // player none is.
    const bool inHand = player && player->HandItem().Id() == itemData.Id();
    // The plain white is set explicitly, because a reused row may still have the selected colour.
    background->SetColor(inHand ? AbstractRoot::SelectedCellColor : engine::Color(1, 1, 1, 1));
    numbering->SetText(std::to_string(number));
}

} // namespace kingdom
