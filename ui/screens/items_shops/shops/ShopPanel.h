// ShopPanel: a normal shop (ids 1-9): the buy and sale pages, the money, the discount and price-up marks, the mission board and the shop guide.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ShopBuyListPanel;
class ShopSaleListPanel;

class ShopPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "ShopPanel"; }
    // Fields: those of AbstractPanel and (paths from the panel's object) "MoneyLabel", "BuyPanel",
    // "SalePanel", "MissionTabObject", "discountMark" [paths], "priceUpMark" [paths].
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the shop, shows the shop's title, money, marks and mission tab, and sets
    // up the page that shows first. Nothing without a shop.
    void Initialize(std::shared_ptr<ShopData> shop, CloseDelegate closeDelegate);
    void RefleshMoneyLabel();
    void Tab1ButtonClick();
    void Tab2ButtonClick();
    // Quick-saves the player when the bag changed while the shop was open, then resumes the world.
    void Close() override;

    const std::shared_ptr<ShopData>& GetShopData() const { return shopData; }
    int32_t ChangeBag() const { return changeBag; }
    engine::UILabel* MoneyLabel() const;
    ShopBuyListPanel* BuyPanel() const;
    ShopSaleListPanel* SalePanel() const;
    engine::GameObject* MissionTabObject() const;
    std::vector<engine::GameObject*> DiscountMarks() const { return objects(discountMarkPaths); }
    std::vector<engine::GameObject*> PriceUpMarks() const { return objects(priceUpMarkPaths); }

protected:
    void Start() override;

private:
    engine::GameObject* child(const std::string& path) const;
    std::vector<engine::GameObject*> objects(const std::vector<std::string>& paths) const;

    std::string moneyLabelPath, buyPanelPath, salePanelPath, missionTabPath;
    std::vector<std::string> discountMarkPaths, priceUpMarkPaths;
    std::shared_ptr<ShopData> shopData;
    int32_t changeBag = 0;
    WorldPauseHold pause;
};

} // namespace kingdom
