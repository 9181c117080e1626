// TradeShopListPanel: a trade shop: its rows paid with a currency item, by tab and type, each opening the buy confirmation in its trade mode.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/ShopData.h"
#include "master/MasterItem.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/shops/ShopTabListPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class TradeShopListCell;

class TradeShopListPanel : public ShopTabListPanel {
public:
    // The type pull-down of the weapon and skill trade shops.
#define KINGDOM_TRADE_SHOP_TYPE_CATEGORY(X) X(All, 0) X(WeaponAttributeSlash, 1) X(WeaponAttributeBlow, 2) X(WeaponAttributeShoot, 3)
    KINGDOM_ENUM_IN_CLASS(typePullDownCategory, int32_t, KINGDOM_TRADE_SHOP_TYPE_CATEGORY)
#undef KINGDOM_TRADE_SHOP_TYPE_CATEGORY

    std::string_view TypeName() const override { return "TradeShopListPanel"; }
    // Fields: those of AbstractListPanel and (paths from the panel's object) "CurrencyLabel",
    // "MissionTabObject", "TypePullDown".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the shop and lists the first tab under the first type.
    void Initialize(const MasterItem* currencyItem, std::shared_ptr<ShopData> shop, CloseDelegate closeDelegate);
    void updateCurrencyLabel();
    void OnValueChangeTypePullDown();
    void TypePullDownButtonClick();
    // Opens the trade of the cell's row unless one is open.
    void SelectCell(TradeShopListCell* cell);
    void confirmBuyDelegate();
    void confirmPanelClosed();
    void Close() override;

    const MasterItem* CurrencyItem() const { return currencyItem ? &*currencyItem : nullptr; }
    int32_t CurrencyCount() const;
    bool IsWeaponSkillShop() const { return isWeaponSkillShop; }
    int32_t TypePullDownValue() const { return typePullDownValue; }
    const std::shared_ptr<ShopData>& Shop() const { return shop; }
    std::vector<TradeShopListCell*> Cells() const;
    engine::UILabel* CurrencyLabel() const;
    engine::GameObject* MissionTabObject() const;
    engine::UIPopupList* TypePullDown() const;
    // The labels and values the type pull-down offers.
    std::vector<std::pair<std::string, int32_t>> TypeEntries() const;

protected:
    void createCellList() override;

private:
    void initializeTypePullDown();
    void updateTypePullDownValue();
    // Whether the row is listed under the current tab and type.
    bool isListed(const MasterShop& row) const;

    std::string currencyLabelPath, missionTabPath, typePullDownPath;
    std::optional<MasterItem> currencyItem;
    std::shared_ptr<ShopData> shop;
    engine::Ref<TradeShopListCell> selectedCell;
    int32_t typePullDownValue = 0;
    bool isFirstValueChangeTypePullDown = true;
    bool watched = false;
    bool isWeaponSkillShop = false;
    WorldPauseHold pause;
};

} // namespace kingdom
