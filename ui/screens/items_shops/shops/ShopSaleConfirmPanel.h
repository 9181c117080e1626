// ShopSaleConfirmPanel: the sale of one bag item: the number to sell (one, typed or all that may be sold), its price, the money before and after, and why a sale is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

class ShopSaleConfirmPanel : public AbstractPanel {
public:
    // Given the item and, in its count, the number to sell.
    using SaleDelegate = std::function<void(const ItemData& item)>;

    std::string_view TypeName() const override { return "ShopSaleConfirmPanel"; }
    // Fields: those of AbstractPanel and (paths from the panel's object) "PriceLabel", "NumLabel",
    // "SaleButton", "NumButtonObject", "AllButtonObject", "MoneyLabel", "AfterSaleMoneyLabel",
    // "WarningLabel"; the item is drawn by the ItemInfoDrawer on or under the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Starts with one piece of the item.
    void Initialize(const ItemData& item, SaleDelegate saleDelegate);
    void updateConfirmPanel();
    void NumButtonClick();
    void inputFinished(int32_t num);
    void AllButtonClick();
    // Hands the item and the number to the sale callback once and closes; nothing when nothing sells.
    void SaleButtonClick();

    int32_t saleNum() const { return item.count; }
    // One piece's price, and the price of the chosen number.
    int32_t price() const;
    int32_t priceTotal() const;
    // The most that may be sold: the owned count within what the player's money may still take.
    int32_t saleMax() const;
    bool isSale() const { return saleNum() >= 1 && saleMax() > 0; }
    const ItemData& Item() const { return item; }

    engine::UILabel* PriceLabel() const { return label(priceLabelPath); }
    engine::UILabel* NumLabel() const { return label(numLabelPath); }
    engine::UIButton* SaleButton() const;
    engine::GameObject* NumButtonObject() const { return child(numButtonPath); }
    engine::GameObject* AllButtonObject() const { return child(allButtonPath); }
    engine::UILabel* MoneyLabel() const { return label(moneyLabelPath); }
    engine::UILabel* AfterSaleMoneyLabel() const { return label(afterSaleMoneyLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    ItemInfoDrawer* drawer() const;

    std::string priceLabelPath, numLabelPath, saleButtonPath, numButtonPath, allButtonPath, moneyLabelPath,
        afterSaleMoneyLabelPath, warningLabelPath;
    ItemData item;
    SaleDelegate saleDelegate;
};

} // namespace kingdom
