// ShopArticleInfoDrawer: one offered shop row for a number of sets: article, prices with discount and sale, currency before and after, materials, the blocking warning, the sale end and the bonus presents; and the buy rules the confirmation asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UITexture;
} // namespace engine

namespace kingdom {

class ShopArticleInfoDrawer : public ArticleInfoDrawer {
public:
    std::string_view TypeName() const override { return "ShopArticleInfoDrawer"; }
    // Fields: those of ArticleInfoDrawer and (paths from the drawer's object, each optional)
    // "PriceLabel", "PriceTotalLabel", "HaveCountLabel", "CurrencyBeforeTitleLabel",
    // "CurrencyBeforeCountLabel", "CurrencyAfterTitleLabel", "CurrencyAfterCountLabel",
    // "Material1Icon", "Material1NameLabel", "Material1CountLabel", "Material1NeedCountLabel" (and
    // the same four for material 2), "WarningLabel", "WarningObjects" [paths], "LimitDateLabel",
    // "AdDisableObject" [paths], "NodeBg", "SpecialPriceMark", "BonusMark", "PresentsInfo",
    // "PresentsRoot", "PresentNode", "Table"; "PriceHeaderLabelAddFlag" (bool).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    using ArticleInfoDrawer::Initialize;
    // Shows the row for one set, with its sale discount and its sale end. The row is kept as a
    // copy, so that a reload of the master tables leaves the drawer sound.
    void Initialize(const MasterShop& row);
    // Redraws everything for count sets; rate is the sale discount in percent (0: no mark).
    void SetBuyCount(int32_t count, int32_t rate);
    // "You have" with the bag count of an item, 1 or 0 for a weapon or skill owned or not.
    void RefleshHaveCount();

    const MasterShop* Shop() const { return shop ? &*shop : nullptr; }
    int32_t BuyNum() const { return buyNum; }
    int32_t Price() const;
    int32_t NoDiscountPrice() const;
    float DiscountRate() const;
    int32_t PriceTotal() const;
    bool IsLimitBuy() const;
    bool IsBuy() const;
    bool IsCanBuy() const;
    int32_t BuyMax() const;
    int32_t SpLimit() const;
    int32_t SpPurchased() const;
    // The currency left after paying price out of held: what stays, or, when held does not reach
    // the price (a purchase the screen refuses), held as it is.
    static int64_t AfterPurchase(int64_t held, int64_t price) { return held >= price ? held - price : held; }
    const MasterItem* MaterialItem_1() const { return materialItem_1 ? &*materialItem_1 : nullptr; }
    const MasterItem* MaterialItem_2() const { return materialItem_2 ? &*materialItem_2 : nullptr; }

    engine::UILabel* PriceLabel() const { return label(priceLabelPath); }
    engine::UILabel* PriceTotalLabel() const { return label(priceTotalLabelPath); }
    engine::UILabel* HaveCountLabel() const { return label(haveCountLabelPath); }
    engine::UILabel* CurrencyBeforeTitleLabel() const { return label(beforeTitlePath); }
    engine::UILabel* CurrencyBeforeCountLabel() const { return label(beforeCountPath); }
    engine::UILabel* CurrencyAfterTitleLabel() const { return label(afterTitlePath); }
    engine::UILabel* CurrencyAfterCountLabel() const { return label(afterCountPath); }
    engine::UITexture* MaterialIcon(int index) const;
    engine::UILabel* MaterialNameLabel(int index) const { return label(material(index).name); }
    engine::UILabel* MaterialCountLabel(int index) const { return label(material(index).count); }
    engine::UILabel* MaterialNeedCountLabel(int index) const { return label(material(index).need); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    std::vector<engine::GameObject*> WarningObjects() const { return objects(warningObjectPaths); }
    engine::UILabel* LimitDateLabel() const { return label(limitDateLabelPath); }
    std::vector<engine::GameObject*> AdDisableObject() const { return objects(adDisablePaths); }
    engine::UISprite* NodeBg() const;
    engine::UISprite* SpecialPriceMark() const;
    engine::UISprite* BonusMark() const;
    engine::GameObject* PresentsInfo() const { return child(presentsInfoPath); }
    engine::UIGrid* PresentsRoot() const;
    engine::GameObject* PresentNode() const { return child(presentNodePath); }

    bool PriceHeaderLabelAddFlag = false;

private:
    struct MaterialPaths {
        std::string icon, name, count, need;
    };

    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    std::vector<engine::GameObject*> objects(const std::vector<std::string>& paths) const;
    const MaterialPaths& material(int index) const { return index == 2 ? material2 : material1; }

    // The player's count of the row's currency before the purchase.
    int32_t currencyCount() const;
    // Gems: the gems' name; a trade: the currency item's name; otherwise nothing.
    std::string currencyUnit() const;
    std::string priceFormat() const;
    void loadSale() const;
    void drawPresents();
    void drawMaterial(int index, const MasterItem* row, bool needed, int32_t have, int32_t need, bool enough);
    std::string warningText(int32_t rate) const;

    std::string priceLabelPath, priceTotalLabelPath, haveCountLabelPath, beforeTitlePath, beforeCountPath, afterTitlePath,
        afterCountPath, warningLabelPath, limitDateLabelPath, nodeBgPath, specialPriceMarkPath, bonusMarkPath,
        presentsInfoPath, presentsRootPath, presentNodePath, tablePath;
    MaterialPaths material1, material2;
    std::vector<std::string> warningObjectPaths, adDisablePaths;

    std::optional<MasterShop> shop;
    std::optional<MasterItem> materialItem_1;
    std::optional<MasterItem> materialItem_2;
    int32_t buyNum = 1;
    // The sale's purchase count and limit, worked out once for the drawer's life.
    mutable std::optional<int32_t> spPurchased;
    mutable std::optional<int32_t> spLimit;
};

} // namespace kingdom
