// DropItemBuyPanel: the confirmation of buying one item laid out in the field (bazaar goods, the planting day's seed): the item, its price and what stands in the way.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/DropData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

class DropItemBuyPanel : public AbstractPanel {
public:
    // Performs the purchase and closes the panel.
    using BuyDelegate = std::function<void(DropItemBuyPanel*)>;

    std::string_view TypeName() const override { return "DropItemBuyPanel"; }
    // Fields: those of AbstractPanel and "PriceLabel", "CountLabel", "WarningLabel", "BuyButton"
    // (paths from the panel's object); the item is shown by the ItemInfoDrawer under the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Only a bazaar or seed drop is offered: the world pauses for the shop, and the item, its
    // price, the count and a warning (bag full, money short) are shown; the buy button is enabled
    // exactly when there is no warning.
    void Initialize(const std::shared_ptr<DropData::DropInfo>& info, BuyDelegate func);
    // Hands the panel to the buy callback (once); without one, closes.
    void BuyButtonClick();
    // Resumes the world from the shop pause, then closes.
    void Close() override;

    engine::UILabel* PriceLabel() const { return label(priceLabelPath); }
    engine::UILabel* CountLabel() const { return label(countLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    engine::UIButton* BuyButton() const;
    ItemInfoDrawer* Drawer() const;
    int32_t Price() const { return price; }
    const std::shared_ptr<DropData::DropInfo>& Info() const { return info; }

private:
    engine::UILabel* label(const std::string& path) const;

    std::string priceLabelPath;
    std::string countLabelPath;
    std::string warningLabelPath;
    std::string buyButtonPath;
    int32_t price = 0;
    BuyDelegate buyDelegate;
    std::shared_ptr<DropData::DropInfo> info;
};

} // namespace kingdom
