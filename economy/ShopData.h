// ShopData: what a shop offers a citizen now, prices and funds by currency, buying and selling, the trade safeguard and the shopping choices of non-player citizens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ItemData.h"
#include "master/ArticleType.h"
#include "master/MasterCrop.h"
#include "master/Master.h"
#include "master/MasterShop.h"
#include "master/ShopLicense.h"
#include "people/profile/JobPointData.h"

namespace kingdom {

// Describes one shop as seen by one citizen and gathers the rules for trading with it. An object
// holds only the shop id and the rows that passed the filters when it was built; the static
// methods work on a citizen and a single row or item and need no object. Usually a caller builds
// the object, asks ListBuy for the rows a citizen can take, and passes one of them to Buy. The ids
// and limits below steer those rules, since the id range of a shop decides its currency.
class HumanData;
class MasterItem;

// The offer is a snapshot: a new day, a finished quest or a higher country level shows only in a
// newly built object. Rows are shared pointers, so a returned Row outlives the object it came
// from.
class ShopData {
public:
    using ShopList = Master::Rows<MasterShop>;
    using Row = std::shared_ptr<MasterShop>;
    using BuyDelegate = std::function<void()>;

    // Shops from 1 to 9 sell for gold. The constructor drops rows of any other currency, so a new
    // gold shop needs an id in this range.
    static constexpr uint32_t NormalShopIdMin = 1;
    static constexpr uint32_t NormalShopIdMax = 9;
    static constexpr uint32_t WialaShopId = 1;
    static constexpr uint32_t WeaponShopId = 2;
    static constexpr uint32_t WorkShopId = 3;
    static constexpr uint32_t GrocerShopId = 4;
    static constexpr uint32_t FlowerShopId = 5;
    static constexpr uint32_t CaravanShopId = 6;
    static constexpr uint32_t PcCaravanShopId = 7;
    static constexpr uint32_t FigureShopId = 9;
    // Shops from 100 to 199 accept gems and adverts, and they share one name in ShopName.
    static constexpr uint32_t ChargesShopIdMin = 100;
    static constexpr uint32_t ChargesShopIdMax = 199;
    static constexpr uint32_t DefaultChargesShopId = 100;
    static constexpr uint32_t PremiumTicketChargesShopId = 101;
    static constexpr uint32_t SummonsChargesShopId = 102;
    static constexpr uint32_t SkipChargesShopId = 103;
    static constexpr uint32_t ArenaChargesShopId = 104;
    static constexpr uint32_t RewindChargesShopId = 105;
    static constexpr uint32_t GrowFarmChargesShopId = 106;
    static constexpr uint32_t DungeonHealChargesShopId = 107;
    static constexpr uint32_t DungeonBoostChargesShopId = 108;
    static constexpr uint32_t AmuletChargesShopId = 109;
    static constexpr uint32_t DungeonMemberKeepChargesShopId = 110;
    static constexpr uint32_t AnnihilationMonsterChargesShopId = 111;
    static constexpr uint32_t CharacterSlotChargesShopId = 112;
    static constexpr uint32_t FriendListSlotChargesShopId = 113;
    static constexpr uint32_t CostumeGachaTicketChargesShopId = 114;
    static constexpr uint32_t WarpAreaAddSlotChargesShopId = 115;
    static constexpr uint32_t WarpAreaRegistrationChargesShopId = 116;
    static constexpr uint32_t MigrantPassportChargesShopId = 117;
    static constexpr uint32_t EnchantAddLimitChargesShopId = 118;
    static constexpr uint32_t FightGachaTicketChargesShopId = 119;
    static constexpr uint32_t AnnihilationPvPChargesShopId = 120;
    static constexpr uint32_t AnnihilationBossChargesShopId = 121;
    static constexpr uint32_t AnnihilationMatchChargesShopId = 122;
    static constexpr uint32_t LicenseCostumeChargesShopId = 123;
    static constexpr uint32_t InteriorGachaTicketChargesShopId = 124;
    static constexpr uint32_t AdsItemShopId = 125;
    static constexpr uint32_t SphereChargesShopId = 126;
    // These ids lie outside both ranges, so their shops keep only rows without a currency and Buy
    // treats them as barter.
    static constexpr uint32_t TradeShopCostumeId = 210;
    static constexpr uint32_t TradeShopItemId = 211;
    static constexpr uint32_t HairCatalogShopId = 212;

    // Applied to the total of a purchase, which is then rounded up: 99 becomes 80.
    static constexpr float discountRate = 0.8f;
    // Applied to the total of a sale, which is then rounded down: 99 becomes 118.
    static constexpr float priceUpRate = 1.2f;
    // The writer, the eraser and the reader of the trade record share this key. Changing it would
    // leave records already stored on a device unread.
    static constexpr std::string_view keyAmber4880 = "save_amberdata_for_abort";
    // Upper limit for prices in both directions. It lies below 2 to the power of 24, so a float
    // holds it exactly; the price methods compare with it in float and would lose that with a
    // larger limit.
    static constexpr int32_t LimitPrice = 9999999;

    // The rows of shop what that man (default the player) may see now.
    explicit ShopData(uint32_t what, HumanData* man = nullptr);

    uint32_t ShopId() const { return shopId; }
    // Has no value when no row passed, so test it before use; Count and IsExist do this already.
    const std::optional<ShopList>& ListShop() const { return listShop; }
    int32_t Count() const { return listShop ? static_cast<int32_t>(listShop->size()) : 0; }
    bool IsExist() const { return Count() > 0; }
    std::optional<std::string> ShopName() const;
    static bool IsNormalShop(uint32_t id) { return id >= NormalShopIdMin && id <= NormalShopIdMax; }
    static bool IsChargesShop(uint32_t id) { return id >= ChargesShopIdMin && id <= ChargesShopIdMax; }
    // sel is the number of sets, and the whole number must be affordable when checkMoney is set.
    std::optional<ShopList> ListBuy(HumanData* man, int32_t sel, bool checkMoney, ArticleType type) const;

    // ---- Tests and prices of a row ----

    static ShopLicense TestLicense(const HumanData* man, ShopLicense license);
    // For items, set means pieces, unlike in IsBuy, which multiplies its sets by the row's amount
    // before calling this.
    static bool IsLimitBuy(const HumanData* man, const MasterShop* shop, int32_t set);
    static bool IsHaveWeapon(const HumanData* man, const MasterShop* shop);
    static bool IsHaveSkill(const HumanData* man, const MasterShop* shop);
    // Both an item id and a positive amount are required; a row with only one of them asks for no
    // material.
    static bool IsNeedMaterial_1(const MasterShop* shop) { return shop && shop->MaterialItemId_1() != 0 && shop->MaterialNum_1() > 0; }
    static bool IsNeedMaterial_2(const MasterShop* shop) { return shop && shop->MaterialItemId_2() != 0 && shop->MaterialNum_2() > 0; }
    static int32_t HaveMaterialNum_1(const HumanData* man, const MasterShop* shop);
    static int32_t HaveMaterialNum_2(const HumanData* man, const MasterShop* shop);
    static int32_t NeedMaterialNum_1(const MasterShop* shop, int32_t buy) { return shop ? buy * shop->MaterialNum_1() : 0; }
    static int32_t NeedMaterialNum_2(const MasterShop* shop, int32_t buy) { return shop ? buy * shop->MaterialNum_2() : 0; }
    static bool IsHaveMaterial_1(const HumanData* man, const MasterShop* shop, int32_t sel);
    static bool IsHaveMaterial_2(const HumanData* man, const MasterShop* shop, int32_t sel);
    static float GetDiscountRate(uint32_t shopId);
    // Goes by the shop number stored in the row, so the discount follows the row and not the
    // object that listed it.
    static float GetDiscountRate(const MasterShop* shop) { return shop ? GetDiscountRate(shop->ShopNo()) : 1.0f; }
    // The price before any discount. Buy charges GetBuyPriceDiscount, so use that one for what a
    // purchase costs.
    static int32_t GetBuyPrice(const HumanData* man, const MasterShop* shop, int32_t sel);
    static int32_t GetBuyPriceDiscount(const HumanData* man, const MasterShop* shop, int32_t sel);
    // The citizen's funds in the row's currency.
    static int32_t Funds(const HumanData* man, const MasterShop* shop);
    static bool IsHaveMoney(const HumanData* man, const MasterShop* shop, int32_t set);
    // set counts sets and must be positive. With checkMoney false the answer may be true for a row
    // he cannot pay.
    static bool IsBuy(const HumanData* man, const MasterShop* shop, int32_t set, bool checkMoney);

    // ---- Selling ----

    static bool IsSale(const HumanData* man, const ItemData& item);
    static float GetPriceUpRate(const ItemData& item);
    // 1.2 for StoreBarleyA and StoreBarleyB while the parliament's harvest-work policy holds, else 1.
    static float GetPriceUpRate(JobPointData::Type jobType);
    // Prices the full count held in item, including the citizen's own sale magnitude and the
    // policy rate. It gives 0 for a null man or an item without price or count.
    static int32_t getSalePriceUp(const HumanData* man, const ItemData& item);
    static int32_t GetSalePrice(const HumanData* man, const ItemData& item, int32_t sel);
    static bool Sale(HumanData* man, const ItemData& item);

    // ---- Buying and the trade safeguard ----

    static bool Buy(HumanData* man, const MasterShop* shop, int32_t sel, BuyDelegate buyDelegate = {});
    static void saveAmberAbort(const MasterShop* shop, const HumanData* man, int32_t sel);
    // Call this once a trade no longer needs its record; otherwise the next RecoverSaveAmber gives
    // the items out again.
    static void ClearSaveAmber();
    // Gives back a recorded trade that an interrupted save did not keep, once.
    static void RecoverSaveAmber();

    // ---- Choices of non-player citizens ----

    static Row ChoiceBuy(HumanData* man, uint32_t where, int32_t sel);
    // Returns the row bought, or null when nothing was chosen or Buy refused. A bought item also
    // goes into his hand.
    static Row ChoiceRandomAndBuy(HumanData* man, uint32_t where, int32_t sel);
    static Row ChoiceFishingBait(HumanData* man);
    static Row ChoiceSeed(HumanData* man, GardenType gType);
    static std::optional<ShopList> BuyWeaponList(HumanData* man, uint32_t where);
    static Row ChoiceWeaponAndBuy(HumanData* man, uint32_t where);
    // Lists whole bag entries, not single pieces, and gives no value when there is nothing to
    // sell.
    static std::optional<std::vector<ItemData>> ListSale(const HumanData* man);
    static bool ChoiceItemAndSale(HumanData* man);
    // False for the player, since this only guides non-player citizens.
    static bool IsHavePresentMoney(const HumanData* man);

private:
    uint32_t shopId = 0;
    // No value stands for an empty offer; the constructor never stores an empty list.
    std::optional<ShopList> listShop;

    static void afterItem(const HumanData* man, uint32_t articleId);
    static Row pickRandom(const ShopList& list);
    // A random row of the work shop that he may buy, selling a non-event item that fits.
    static Row choiceWorkShopItem(HumanData* man, const std::function<bool(const MasterItem&)>& fits);
};

} // namespace kingdom
