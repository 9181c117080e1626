// ChargesShopListCell: one row of a paid-currency shop, drawn by the ShopArticleInfoDrawer on the cell, with its node button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "master/MasterShop.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"

namespace engine {
class UIButton;
} // namespace engine

namespace kingdom {

class ChargesShopListPanel;
class ShopArticleInfoDrawer;

class ChargesShopListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "ChargesShopListCell"; }
    // Fields: "NodeButton" (path from the cell's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Draws the row and binds the node button to the cell (its only handler, so one tap selects once).
    void Initialize(ChargesShopListPanel* parentPanel, const MasterShop& row);
    void onClickNode();
    void OnClick() override;
    void OnClickButton() { OnClick(); }

    const MasterShop* Shop() const { return shop ? &*shop : nullptr; }
    uint32_t ArticleId() const { return shop ? shop->ArticleId() : 0; }
    kingdom::ArticleType ArticleType() const { return shop ? shop->ArticleType() : kingdom::ArticleType::Item; }
    engine::UIButton* NodeButton() const;
    ShopArticleInfoDrawer* Drawer() const;

private:
    std::string nodeButtonPath;
    engine::Ref<ChargesShopListPanel> parentPanel;
    std::optional<MasterShop> shop;
};

} // namespace kingdom
