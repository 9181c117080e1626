// BagCostumeListCell: one row of the bag's costume tab, pointing its item drawer at the row's widgets and marking the stack in the hand.
#pragma once

#include <string>

#include "economy/ItemData.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class HumanData;
class ItemInfoDrawer;
class ItemListCell;
class ItemListPanel;

class BagCostumeListCell : public engine::Component {
public:
    std::string_view TypeName() const override { return "BagCostumeListCell"; }
    // Fields (paths from the row's object; the drawer and the list cell on the row itself when
    // absent): "ItemIcon", "NameLabel", "PartLabel", "HaveCountLabel", "NodeButton",
    // "itemInfoDrawer", "EquipmentMark", "itemListCell", "backGround", "numberingLabel".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills the row with the stack numbered number; an empty stack hides the row's children.
    void Initialize(int number, ItemListPanel* parentPanel, HumanData* target, const ItemData& itemData);

    engine::UISprite* BackGround() const;
    engine::UILabel* NumberingLabel() const;
    ItemListCell* ListCell() const;

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string itemIconPath, nameLabelPath, partLabelPath, haveCountLabelPath, nodeButtonPath, itemInfoDrawerPath,
        equipmentMarkPath, itemListCellPath, backGroundPath, numberingLabelPath;
};

} // namespace kingdom
