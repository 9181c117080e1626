// TradeShopListCell: one row of a trade shop: its article, drawn by the ArticleInfoDrawer on the cell, and the currency it takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "master/ArticleType.h"
#include "master/MasterShop.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class UILabel;
} // namespace engine

namespace kingdom {

class ArticleInfoDrawer;
class MasterItem;
class TradeShopListPanel;

class TradeShopListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "TradeShopListCell"; }
    // Fields: "NeedCurrencyLabel" (path from the cell's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A row that takes no currency item shows nothing more.
    void Initialize(TradeShopListPanel* parentPanel, const MasterShop& row);
    // "se_node", then the list's SelectCell.
    void OnClick() override;

    const MasterShop* Shop() const { return shop ? &*shop : nullptr; }
    const MasterItem* CurrencyItem() const;
    int32_t CurrencyCount() const;
    int32_t NeedCurrencyNum() const { return shop ? shop->MaterialNum_1() : 0; }
    uint32_t ArticleId() const { return shop ? shop->ArticleId() : 0; }
    kingdom::ArticleType ArticleType() const { return shop ? shop->ArticleType() : kingdom::ArticleType::Item; }
    engine::UILabel* NeedCurrencyLabel() const;
    ArticleInfoDrawer* Drawer() const;

private:
    std::string needCurrencyLabelPath;
    engine::Ref<TradeShopListPanel> parentPanel;
    std::optional<MasterShop> shop;
};

} // namespace kingdom
