// EnchantChangeListCell: one bag row of the enchant screen: the item's icon, name, count, effect and increase, its equipped mark, dimmed when the character cannot carry it.
#pragma once

#include <memory>
#include <string>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
class UIWidget;
} // namespace engine

namespace kingdom {

class EnchantChangeListPanel;

// Fields: "button" (the base's), "EquippedMark", "EffectLabel", "IncreaseLabel", "nameLabel",
// "numLabel", "SemiTransWidgets", "icon" (paths from the row).
class EnchantChangeListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "EnchantChangeListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The empty item hides the row's children; a row missing a part or its panel stays as it is.
    void Initialize(EnchantChangeListPanel* parent, const ItemData& item);
    void IconLoadCancel();
    // The row's item goes to the panel while it takes input.
    void buttonCleck();

    const ItemData& Item() const { return item; }
    EnchantChangeListPanel* ParentPanel() const { return parentPanel.Get(); }
    engine::GameObject* EquippedMark() const;
    engine::UILabel* EffectLabel() const;
    engine::UILabel* IncreaseLabel() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* NumLabel() const;
    engine::UIWidget* SemiTransWidgets() const;
    engine::UITexture* Icon() const;

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string equippedMarkPath, effectLabelPath, increaseLabelPath, nameLabelPath, numLabelPath, semiTransPath,
        iconPath;
    engine::Ref<EnchantChangeListPanel> parentPanel;
    ItemData item;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
};

} // namespace kingdom
