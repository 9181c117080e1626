// EnchantRemoveConfirmPanel: the confirmation before an enchant entry is released: the item, and a decision that hands it to the callback once.
#pragma once

#include <functional>

#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

// Fields: those of AbstractPanel; an ItemInfoDrawer on the panel's object shows the item. Handlers:
// "DecisionButtonClick", and the base's "CloseButtonClick" (nothing is released).
class EnchantRemoveConfirmPanel : public AbstractPanel {
public:
    using DecisionDelegate = std::function<void(const ItemData&)>;

    std::string_view TypeName() const override { return "EnchantRemoveConfirmPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(const ItemData& removeItem, DecisionDelegate decisionDelegate);
    void DecisionButtonClick();

    const ItemData& RemoveItem() const { return removeItem; }

private:
    DecisionDelegate decisionDelegate;
    ItemData removeItem;
};

} // namespace kingdom
