// ShopData: the offer of a shop, its tests and prices, buying, selling, the trade safeguard and the choices of non-player citizens.
#include "economy/ShopData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/WeaponData.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "economy/GardenData.h"
#include "economy/ItemLabel.h"
#include "master/MasterCrop.h"
#include "master/MasterItem.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/account/TovikGem.h"
#include "server/account/TovikKPI.h"
#include "server/features/AdManager.h"
#include "server/user/UserSaleBuyRequest.h"
#include "society/FriendInfo.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "ui/framework/TutorialData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Decides what a shop offers one citizen and carries out trades with him. The constructor reduces
// the master rows of a shop to those that fit its currency, the player's progress, the season and
// the citizen's licence; ListBuy narrows them further with IsBuy. Buy runs IsBuy again, grants the
// article, then takes materials and payment, so a refused grant costs nothing. Barter trades also
// leave a record in PlayerPrefs before the save starts, which RecoverSaveAmber can turn back into
// items. Non-player citizens pick rows at random from the same filtered lists and pay through the
// same Buy and Sale.
int32_t shopDataCountryLevel()
{
    const auto& info = WorldData::SaveData();
    return info ? info->CurrentCountryLevel() : 0;
}

// Takes a SaveInfo test as a member pointer so that the rate methods share one null check. Without
// save data every policy counts as off, which leaves their rates at 1.
bool policy(bool (SaveInfo::*test)() const)
{
    const auto& info = WorldData::SaveData();
    return info && ((*info).*test)();
}

// A positive amount limited to 1..9,999,999.
int32_t limitPrice(int64_t value)
{
    // Clamping happens in 64 bits before narrowing, so a large product cannot wrap. Zero would
    // come out as 1, so callers must return 0 for free rows before they get here.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 1, ShopData::LimitPrice));
}

int32_t bagCount(const HumanData* man, uint32_t what)
{
    return man && what != 0 ? man->FindBagItem(what).Count() : 0;
}

// Gems, adverts and the ban on certain items for non-players depend on this character slot test,
// while the material and statistics rules use IsPlayer.
bool isPlayerCharacter(const HumanData* man)
{
    return man && man->IsCharacterSlotPlayer();
}

// A seed item whose crop's first stage grows on that kind of plot.
bool testSeed(const MasterItem* item, GardenType gType)
{
    if (!item || item->Type() != ItemType::Seed) {
        return false;
    }
    // The effect value of a seed is its crop id stored as a float. Id 0 means no crop, and such a
    // seed fits no plot.
    const auto cropId = static_cast<uint32_t>(EngineUtility::FloatToInt(item->EffectValue()));
    const MasterCrop* crop = cropId != 0 ? Master::GetCropRecord(cropId, 1) : nullptr;
    return crop && GardenData::IsPlantType(crop->GardenType(), gType);
}

// The whole text as a number; none when it is not one.
template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "12"
    // gives 12, but "12a" stops at the a and gives none. A number too large for the type sets ec
    // and gives none as well.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Filters the rows once, for this citizen and this moment. The licence is tested on man, but the
// finished quest is tested on the player even when man is someone else. If no row passes, listShop
// stays without a value.
ShopData::ShopData(uint32_t what, HumanData* man) : shopId(what)
{
    if (!man) {
        man = WorldData::PlayerData();
    }
    ShopList rows = Master::GetShopRecords(what);
    if (rows.empty()) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    const GameDate* d = WorldData::Today();
    ShopList kept;
    for (const auto& row : rows) {
        const CurrencyUnit currency = row->Currency();
        // The shop id settles which currency a row may have: ids 1 to 9 keep gold rows, 100 to 199
        // keep gem and advert rows, and other ids, such as 210, keep only rows without a currency,
        // which are paid in materials.
        const bool currencyFits = IsNormalShop(what)    ? currency == CurrencyUnit::Gold
                                  : IsChargesShop(what) ? (currency == CurrencyUnit::Gem || currency == CurrencyUnit::Ad)
                                                        : currency == CurrencyUnit::None;
        if (!currencyFits) {
            continue;
        }
        // Quest id 0 means no quest is required. With a quest set and no player loaded, the row is
        // dropped.
        if (row->FinishedQuestId() != 0 && !(player && player->IsCompletedQuest(row->FinishedQuestId()))) {
            continue;
        }
        // The country level reads as 0 without save data, so only rows that ask for level 0 or
        // less remain then.
        if (shopDataCountryLevel() < row->CountryLevel()) {
            continue;
        }
        if (!(d && d->IsMatchLotterySeason(row->Season(), false))) {
            continue;
        }
        if (TestLicense(man, row->License()) != ShopLicense::None) {
            continue;
        }
        // A row without a range is open at all times; the range only limits rows that have one.
        if (const RealRange* range = row->Range(); range && !range->IsEnable()) {
            continue;
        }
        kept.push_back(row);
    }
    if (!kept.empty()) {
        listShop = std::move(kept);
    }
}

std::optional<std::string> ShopData::ShopName() const
{
    // Adds the id to the first text, so Shop1 to Shop6 must stay consecutive in SystemText: shop 3
    // reads Shop1 + 2. Shops 7 and 8 and the ids above 199 have no name here.
    if (shopId >= 1 && shopId <= 6) {
        return SystemTextExt::GetText(static_cast<SystemText>(static_cast<int32_t>(SystemText::Shop1) + static_cast<int32_t>(shopId) - 1));
    }
    if (shopId == FigureShopId) {
        return SystemTextExt::GetText(SystemText::Shop9);
    }
    if (IsChargesShop(shopId)) {
        return SystemTextExt::GetText(SystemText::ChargesShop);
    }
    return std::nullopt;
}

// Gives no value rather than an empty list, so callers may use the first row as soon as they have
// a value. checkMoney false skips only the price; licence, stack limit and materials still count.
std::optional<ShopData::ShopList> ShopData::ListBuy(HumanData* man, int32_t sel, bool checkMoney, ArticleType type) const
{
    if (!man || sel <= 0 || !listShop) {
        return std::nullopt;
    }
    ShopList out;
    for (const auto& row : *listShop) {
        if (row->ArticleType() == type && IsBuy(man, row.get(), sel, checkMoney)) {
            out.push_back(row);
        }
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

// ---- Tests and prices ----

ShopLicense ShopData::TestLicense(const HumanData* man, ShopLicense license)
{
    // A null man is neither adult nor player. He therefore fails the licences that demand
    // something, yet passes DisableAdult and DisableTraveler.
    const bool adult = man && man->IsAdult();
    const bool player = man && man->IsPlayer();
    bool ok = true;
    switch (license) {
    case ShopLicense::OnlyKnight:
        ok = man && man->IsKnightCostume();
        break;
    case ShopLicense::OnlyStriker:
        ok = man && man->IsStrikerCostume();
        break;
    case ShopLicense::OnlyGunner:
        ok = man && man->IsGunnerCostume();
        break;
    case ShopLicense::OnlyFarmer:
        ok = man && man->IsFarmerCostume();
        break;
    case ShopLicense::DisableTraveler:
        ok = !(man && man->IsTraveler());
        break;
    case ShopLicense::DisableChild:
        ok = adult;
        break;
    case ShopLicense::DisableAdult:
        ok = !adult;
        break;
    case ShopLicense::OnlyPlayer:
        ok = player;
        break;
    case ShopLicense::OnlyAdultPC:
        ok = player && adult;
        break;
    case ShopLicense::OnlyChildPC:
        ok = player && !adult;
        break;
    // None and any licence without a case of its own are open to everybody.
    default:
        break;
    }
    // Hands back the unmet licence itself, so a caller can tell which condition failed; None means
    // he may buy.
    return ok ? ShopLicense::None : license;
}

// For items, set is a number of pieces checked against the stack limit. For weapons and skills it
// plays no part: owning one already blocks another.
bool ShopData::IsLimitBuy(const HumanData* man, const MasterShop* shop, int32_t set)
{
    if (!man || !shop) {
        return false;
    }
    if (shop->IsItem()) {
        return man->IsLimitStackItem(shop->ArticleId(), set);
    }
    return IsHaveWeapon(man, shop) || IsHaveSkill(man, shop);
}

bool ShopData::IsHaveWeapon(const HumanData* man, const MasterShop* shop)
{
    return man && shop && shop->IsWeapon() && man->IsHaveWeapon(shop->ArticleId());
}

bool ShopData::IsHaveSkill(const HumanData* man, const MasterShop* shop)
{
    return man && shop && shop->IsSkill() && man->IsHaveSkill(shop->ArticleId());
}

int32_t ShopData::HaveMaterialNum_1(const HumanData* man, const MasterShop* shop)
{
    return shop ? bagCount(man, shop->MaterialItemId_1()) : 0;
}

int32_t ShopData::HaveMaterialNum_2(const HumanData* man, const MasterShop* shop)
{
    return shop ? bagCount(man, shop->MaterialItemId_2()) : 0;
}

// Anyone but the player passes without materials here, as does a row that needs none. For the
// player the need grows with sel: 3 sets at 2 pieces each ask for 6.
bool ShopData::IsHaveMaterial_1(const HumanData* man, const MasterShop* shop, int32_t sel)
{
    if (!man || !man->IsPlayer() || !IsNeedMaterial_1(shop)) {
        return true;
    }
    return HaveMaterialNum_1(man, shop) >= int64_t{sel} * shop->MaterialNum_1();
}

bool ShopData::IsHaveMaterial_2(const HumanData* man, const MasterShop* shop, int32_t sel)
{
    if (!man || !man->IsPlayer() || !IsNeedMaterial_2(shop)) {
        return true;
    }
    return HaveMaterialNum_2(man, shop) >= int64_t{sel} * shop->MaterialNum_2();
}

// Each policy lowers prices in one shop only: life in the grocer, farm in the work shop, martial
// in the weapon shop. The rate is then 0.8, otherwise 1.
float ShopData::GetDiscountRate(uint32_t id)
{
    if ((id == GrocerShopId && policy(&SaveInfo::IsEmphasisLife)) || (id == WorkShopId && policy(&SaveInfo::IsEmphasisFarm)) ||
        (id == WeaponShopId && policy(&SaveInfo::IsEmphasisMartial))) {
        return discountRate;
    }
    return 1.0f;
}

int32_t ShopData::GetBuyPrice(const HumanData* /*man*/, const MasterShop* shop, int32_t sel)
{
    // A row without a price is free and must leave here, because limitPrice would raise it to 1.
    if (!shop || shop->Price() < 1) {
        return 0;
    }
    return limitPrice(int64_t{sel} * shop->Price());
}

// Rounds up once, on the whole total and not on each piece. Three pieces at 33 make 99, and 0.8 of
// that is 79.2, so 80 is charged; rounding each piece to 27 would give 81.
int32_t ShopData::GetBuyPriceDiscount(const HumanData* /*man*/, const MasterShop* shop, int32_t sel)
{
    if (!shop || shop->Price() < 1) {
        return 0;
    }
    const int64_t total = int64_t{sel} * shop->Price();
    // The rate applies in single precision, as every rate does.
    const float discounted = std::ceil(GetDiscountRate(shop) * static_cast<float>(total));
    // The cap is applied while the value is still a float, so the cast only sees numbers it can
    // hold.
    return limitPrice(static_cast<int64_t>(std::min(discounted, static_cast<float>(LimitPrice))));
}

// Gold belongs to the citizen, but gems and adverts are counters outside him, so only the player
// character may draw on them. A row without a currency gives 0, which means IsHaveMoney passes
// such a row only when its price is below 1.
int32_t ShopData::Funds(const HumanData* man, const MasterShop* shop)
{
    if (!man || !shop) {
        return 0;
    }
    switch (shop->Currency()) {
    case CurrencyUnit::Gold:
        return man->Money();
    case CurrencyUnit::Gem:
        return isPlayerCharacter(man) ? TovikGem::GetGemCount() : 0;
    case CurrencyUnit::Ad:
        return isPlayerCharacter(man) ? AdManager::LeftCount() : 0;
    default:
        return 0;
    }
}

bool ShopData::IsHaveMoney(const HumanData* man, const MasterShop* shop, int32_t set)
{
    if (!man || !shop || set <= 0) {
        return false;
    }
    return Funds(man, shop) >= GetBuyPriceDiscount(man, shop, set);
}

// Gathers all conditions for a purchase and changes nothing. ListBuy uses it to build choices and
// Buy repeats it just before trading, so a rule added here holds for both.
bool ShopData::IsBuy(const HumanData* man, const MasterShop* shop, int32_t set, bool checkMoney)
{
    if (!man || !shop || set <= 0) {
        return false;
    }
    if (TestLicense(man, shop->License()) != ShopLicense::None) {
        return false;
    }
    // The limit counts pieces, not sets: 3 sets of a row that gives 5 are tested as 15.
    if (IsLimitBuy(man, shop, set * shop->Num())) {
        return false;
    }
    if (!IsHaveMaterial_1(man, shop, set) || !IsHaveMaterial_2(man, shop, set)) {
        return false;
    }
    if (!isPlayerCharacter(man) && shop->IsItem() && shop->Item() && shop->Item()->IsMustNotHaveNPC()) {
        return false;
    }
    return !checkMoney || IsHaveMoney(man, shop, set);
}

// ---- Selling ----

bool ShopData::IsSale(const HumanData* man, const ItemData& item)
{
    // The bag must still hold the full count, so an entry copied earlier fails once its goods are
    // gone. Charged items and items without a price cannot be sold.
    return man && item.IsExist() && item.Count() > 0 && bagCount(man, item.Id()) >= item.Count() && item.Price() > 0 &&
           !item.IsCharges();
}

float ShopData::GetPriceUpRate(const ItemData& item)
{
    // The two policies cover different goods and the rate is one fixed value, so an item that
    // meets both still gets 1.2 once.
    if ((item.IsFarmProduct() && policy(&SaveInfo::IsWorkHarvest)) ||
        (item.IsMilitaryProduct() && policy(&SaveInfo::IsPromoteProcessed))) {
        return priceUpRate;
    }
    return 1.0f;
}

float ShopData::GetPriceUpRate(JobPointData::Type jobType)
{
    const bool barley = jobType == JobPointData::Type::StoreBarleyA || jobType == JobPointData::Type::StoreBarleyB;
    return barley && policy(&SaveInfo::IsWorkHarvest) ? priceUpRate : 1.0f;
}

int32_t ShopData::getSalePriceUp(const HumanData* man, const ItemData& item)
{
    if (!man || item.Price() < 1 || item.Count() < 1) {
        return 0;
    }
    const float base = man->SaleMagnitude() * static_cast<float>(item.Price()) * static_cast<float>(item.Count());
    // Sales round down where purchases round up. With a magnitude of 1, three pieces at 33 make
    // 99, the raised total is 118.8 and 118 is paid. limitPrice still lifts a result below 1 to 1.
    const float raised = std::floor(GetPriceUpRate(item) * base);
    return limitPrice(static_cast<int64_t>(std::min(raised, static_cast<float>(LimitPrice))));
}

// Quotes sel pieces by building a new ItemData from the id. The count inside item is ignored, and
// the bag is not asked whether he owns that many.
int32_t ShopData::GetSalePrice(const HumanData* man, const ItemData& item, int32_t sel)
{
    if (sel < 1 || item.Price() < 1) {
        return 0;
    }
    return getSalePriceUp(man, ItemData(item.Id(), sel));
}

bool ShopData::Sale(HumanData* man, const ItemData& item)
{
    if (!IsSale(man, item)) {
        return false;
    }
    // The price is worked out before the goods leave the bag. Everything that can refuse the sale
    // lies above, so false means neither bag nor money changed.
    const int32_t price = getSalePriceUp(man, item);
    man->AddItem(item.Id(), -item.Count());
    man->AddMoney(price);
    return true;
}

// ---- Buying ----

void ShopData::afterItem(const HumanData* man, uint32_t articleId)
{
    // Only these three items open the WarningGEM panel; for other articles the call does nothing.
    if (articleId != ItemLabel::TimeChargeHalf && articleId != ItemLabel::TimeChargeFull && articleId != ItemLabel::HolyHorn) {
        return;
    }
    if (const auto& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(const_cast<HumanData*>(man), TutorialData::ID::WarningGEM, nullptr, true);
    }
}

// Tests first, then grants, then takes materials and payment; false means nothing was charged.
// There are two ways through: a charged item bought by the player with gems is handed to the
// server and finishes in a callback, and everything else finishes before the return.
bool ShopData::Buy(HumanData* man, const MasterShop* shop, int32_t sel, BuyDelegate buyDelegate)
{
    // The swap must come before IsBuy, so that the stack limit, the funds and the later booking
    // all refer to the dead player and not to the one on view.
    if (man && shop && man->IsPlayer() && man->IsDeadViewPC() && shop->IsItem() && shop->ArticleId() == ItemLabel::CharacterSlot) {
        if (std::shared_ptr<HumanData> dead = man->GetDeadPlayer()) {
            man = dead.get();
        }
    }
    if (!IsBuy(man, shop, sel, true)) {
        return false;
    }
    const CurrencyUnit currency = shop->Currency();
    // Fixed before anything is granted, so the sum charged below is the one that IsBuy compared
    // with the funds.
    const int32_t price = GetBuyPriceDiscount(man, shop, sel);
    // Both materials are checked before either is taken.
    const int64_t need1 = IsNeedMaterial_1(shop) ? int64_t{sel} * shop->MaterialNum_1() : 0;
    const int64_t need2 = IsNeedMaterial_2(shop) ? int64_t{sel} * shop->MaterialNum_2() : 0;
    // IsBuy lets non-player citizens through without materials, but this test applies to them too.
    // A row that needs materials is refused to any buyer whose bag lacks them.
    if (HaveMaterialNum_1(man, shop) < need1 || HaveMaterialNum_2(man, shop) < need2) {
        return false;
    }
    const uint32_t material1 = shop->MaterialItemId_1();
    const uint32_t material2 = shop->MaterialItemId_2();
    // Copies ids and amounts instead of keeping the row or the buyer, because the server's answer
    // may arrive after this call has returned.
    const auto takeMaterials = [material1, material2, need1, need2](HumanData& buyer) {
        if (need1 > 0) {
            buyer.AddItem(material1, static_cast<int32_t>(-need1));
        }
        if (need2 > 0) {
            buyer.AddItem(material2, static_cast<int32_t>(-need2));
        }
    };
    // A charged item bought with gems is a limited-sale purchase: the server's answer charges the gems
    // and delivers the item, and only a delivered article takes the materials.
    const MasterItem* article = shop->IsItem() ? Master::GetItemRecord(shop->ArticleId()) : nullptr;
    if (currency == CurrencyUnit::Gem && man->IsPlayer() && article && article->IsCharges()) {
        const uint32_t articleId = shop->ArticleId();
        // The buyer is remembered by id and looked up again when the answer comes. If he no longer
        // exists by then, no materials are taken.
        const uint32_t buyerId = man->ManId();
        UserSaleBuyRequest::BuyChages7744(shop->Id(), sel, [articleId, buyerId, takeMaterials,
                                                            call = std::move(buyDelegate)](bool delivered) mutable {
            if (delivered) {
                if (const std::shared_ptr<HumanData> buyer = WorldData::FindHuman(buyerId)) {
                    takeMaterials(*buyer);
                }
            }
            // This and the delegate run whatever the answer was, so the delegate tells the caller
            // that the request is over, not that the item arrived.
            afterItem(WorldData::PlayerData(), articleId);
            if (call) {
                // The delegate is moved out and the member emptied before the call, so a second
                // answer cannot run it again.
                BuyDelegate once = std::move(call);
                call = nullptr;
                once();
            }
        });
        // True means only that the request was sent; delivery is not known yet.
        return true;
    }
    // The article first: the materials are taken only once it was granted.
    bool granted = false;
    switch (shop->ArticleType()) {
    case ArticleType::Skill:
        granted = man->AddSkill(shop->ArticleId(), SkillSlot::None, 0);
        break;
    case ArticleType::Weapon:
        granted = man->AddWeapon(shop->ArticleId());
        if (granted && man->IsPlayer() && WorldData::Achievement()) {
            WorldData::Achievement()->SetComplete(AchievementData::Kind::BuyWeapon);
        }
        break;
    case ArticleType::Money:
        // Gold bought for gems: the row's amount for each piece.
        man->AddMoney(static_cast<int32_t>(std::clamp<int64_t>(int64_t{sel} * shop->Num(), 0, INT32_MAX)));
        granted = true;
        break;
    default:
        // An item paid by advert comes with the advert's reward.
        granted = currency == CurrencyUnit::Ad || man->AddItem(shop->ArticleId(), sel * shop->Num()) > 0;
        break;
    }
    if (!granted) {
        return false;
    }
    takeMaterials(*man);
    // Barter: the materials already were the price, so no money moves. The record is written
    // first, then the delegate runs, and the save starts last, so an interruption during the save
    // finds the record in place.
    if (currency == CurrencyUnit::None) {
        TovikKPI::SendTrade(shop->ArticleType(), shop->ArticleId(), shop->Num(), shop->MaterialNum_1(), shop->ShopNo());
        saveAmberAbort(shop, man, sel);
        if (buyDelegate) {
            // Emptying buyDelegate here keeps the common call at the end of the method from
            // running it a second time.
            BuyDelegate call = std::move(buyDelegate);
            buyDelegate = nullptr;
            call();
        }
        if (GameSystem* system = GameSystem::Instance()) {
            system->StartSaveProc(nullptr, nullptr, true, true);
        }
    } else if (currency == CurrencyUnit::Gem) {
        // Gem purchases that did not go through the server request are booked here, for example
        // weapons, skills or gold. The amount is negative because it is spent.
        TovikGem::SetUse(-price, shop->ArticleId(), static_cast<int32_t>(shop->BonusLotteryId()));
        WorldData::SavePC(false, true);
        if (man->IsPlayer()) {
            TovikKPI::SendGem(shop->ArticleType(), shop->ArticleId(), price);
            afterItem(man, shop->ArticleId());
        }
    } else if (currency == CurrencyUnit::Ad) {
        if (man->IsPlayer()) {
            AdManager::BuyItem(shop);
        }
    } else {
        // This branch handles gold. The funds were checked by IsBuy above and are not checked
        // again.
        man->AddMoney(-price);
        const MasterItem* row = Master::GetItemRecord(shop->ArticleId());
        if (man->IsPlayer() && row && static_cast<int32_t>(row->Category()) > 1) {
            TovikKPI::SendBuy(shop->ArticleType(), shop->ArticleId(), shop->Num(), price);
        }
    }
    // Runs for gold, gem and advert purchases; for barter it is already empty.
    if (buyDelegate) {
        buyDelegate();
    }
    return true;
}

// Keeps a single record, written as id and pieces: 2 sets of 5 of item 1203 become "1203,10". A
// later trade replaces it, so only the latest one can be given back.
void ShopData::saveAmberAbort(const MasterShop* shop, const HumanData* man, int32_t sel)
{
    if (!man || !man->IsPlayer() || !shop) {
        return;
    }
    // Weapons, skills and advert rows are not recorded. The old record is still removed, or an
    // earlier trade could be given back after this one.
    if (!shop->IsItem() || shop->IsAdCurrency()) {
        engine::PlayerPrefs::SetString(keyAmber4880, "0,0");
        engine::PlayerPrefs::DeleteKey(keyAmber4880);
    } else {
        engine::PlayerPrefs::SetString(keyAmber4880,
                                       std::to_string(shop->ArticleId()) + "," + std::to_string(int64_t{sel} * shop->Num()));
    }
    engine::PlayerPrefs::Save();
}

void ShopData::ClearSaveAmber()
{
    // The zeros go in before the key is deleted, and RecoverSaveAmber adds nothing for them.
    engine::PlayerPrefs::SetString(keyAmber4880, "0,0");
    engine::PlayerPrefs::DeleteKey(keyAmber4880);
    engine::PlayerPrefs::Save();
}

void ShopData::RecoverSaveAmber()
{
    // Without a player the record is left untouched, so a later call can still use it.
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    const std::string text = engine::PlayerPrefs::GetString(keyAmber4880);
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        return;
    }
    const std::optional<uint32_t> id = parseWhole<uint32_t>(std::string_view(text).substr(0, comma));
    const std::string_view rest = std::string_view(text).substr(comma + 1);
    // The count ends at a further comma if there is one, so "1203,10,5" still reads as 10. If
    // either number cannot be read, the method returns and leaves the record as it is.
    const std::optional<int32_t> count = parseWhole<int32_t>(rest.substr(0, rest.find(',')));
    if (!id || !count) {
        return;
    }
    // Once given back, the record is gone: a later failed upload must not give it again.
    ClearSaveAmber();
    if (*id != 0 && *count != 0) {
        player->AddItem(*id, *count);
    }
}

// ---- Choices of non-player citizens ----

ShopData::Row ShopData::pickRandom(const ShopList& list)
{
    if (list.empty()) {
        return nullptr;
    }
    // The size itself is passed as the upper bound, so this relies on RangeRandom leaving its
    // upper end out. The empty list is handled above because it has no index to return.
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

// Picks one affordable item without buying it. Two wishes come before pure chance: bait on a
// harvest day, and a fitting present in the flower shop.
ShopData::Row ShopData::ChoiceBuy(HumanData* man, uint32_t where, int32_t sel)
{
    if (!man) {
        return nullptr;
    }
    const ShopData shop(where, man);
    std::optional<ShopList> candidates = shop.ListBuy(man, sel, true, ArticleType::Item);
    if (!candidates) {
        return nullptr;
    }
    const GameDate* d = WorldData::Today();
    if (d && d->IsHarvestDay()) {
        for (const auto& row : *candidates) {
            if (row->ArticleId() == ItemLabel::HarvestBait) {
                return row;
            }
        }
    }
    // Only unattached adults shop for a present. One whose love rank is OldLover looks for
    // engagement items; the others look for adult gifts that are not engagement items.
    if (where == FlowerShopId && man->IsAdult() && man->IsSingle() && !man->IsEngaged()) {
        const bool lover = man->LoveRank() == FriendRank::OldLover;
        ShopList fit;
        for (const auto& row : *candidates) {
            const MasterItem* item = row->Item();
            if (!item) {
                continue;
            }
            if (lover ? item->IsEngage() : (item->IsAdult() && item->IsGift() && !item->IsEngage())) {
                fit.push_back(row);
            }
        }
        // When no present fits, he falls through and takes any item he can afford.
        if (!fit.empty()) {
            return pickRandom(fit);
        }
    }
    return pickRandom(*candidates);
}

ShopData::Row ShopData::ChoiceRandomAndBuy(HumanData* man, uint32_t where, int32_t sel)
{
    Row row = ChoiceBuy(man, where, sel);
    // Buy tests the row again and may refuse it, in which case nothing is put in his hand and no
    // row is returned.
    if (!row || !Buy(man, row.get(), sel)) {
        return nullptr;
    }
    if (row->IsItem()) {
        man->SetHandItem(row->ArticleId(), true);
    }
    return row;
}

ShopData::Row ShopData::choiceWorkShopItem(HumanData* man, const std::function<bool(const MasterItem&)>& fits)
{
    if (!man) {
        return nullptr;
    }
    const ShopData shop(WorkShopId, man);
    // Money is not checked, so the row may cost more than he has. This only suggests a row; paying
    // for it is left to the caller.
    std::optional<ShopList> candidates = shop.ListBuy(man, 1, false, ArticleType::Item);
    if (!candidates) {
        return nullptr;
    }
    ShopList fit;
    for (const auto& row : *candidates) {
        const MasterItem* item = row->Item();
        if (item && !item->IsEvent() && fits(*item)) {
            fit.push_back(row);
        }
    }
    return pickRandom(fit);
}

ShopData::Row ShopData::ChoiceFishingBait(HumanData* man)
{
    return choiceWorkShopItem(man, [](const MasterItem& item) { return item.IsFishingBait(); });
}

ShopData::Row ShopData::ChoiceSeed(HumanData* man, GardenType gType)
{
    return choiceWorkShopItem(man, [gType](const MasterItem& item) { return testSeed(&item, gType); });
}

// Offers weapons only in the caravan shop, and only to someone who carries a weapon of normal
// rarity. No value means he is not a customer at all, while an empty list means that no affordable
// weapon matches his attribute.
std::optional<ShopData::ShopList> ShopData::BuyWeaponList(HumanData* man, uint32_t where)
{
    if (!man || where != CaravanShopId) {
        return std::nullopt;
    }
    const WeaponData weapon = man->Weapon();
    if (!weapon.IsExist() || !weapon.IsRarityNormal()) {
        return std::nullopt;
    }
    const auto& companys = WorldData::Companys();
    WeaponAttribute attribute = WeaponAttribute::None;
    // The order decides for people who match twice: a striker chosen as a knight entry gets Slash,
    // and a gunner candidate who is a striker gets Blow.
    if (man->IsKnight() || (companys && companys->Knights && companys->Knights->IsChoiceEntry(man))) {
        attribute = WeaponAttribute::Slash;
    } else if (man->IsStriker()) {
        attribute = WeaponAttribute::Blow;
    } else if (man->IsGunner() || (companys && companys->Gunners && companys->Gunners->IsCandidate(man))) {
        attribute = WeaponAttribute::Shoot;
    } else {
        return std::nullopt;
    }
    const ShopData shop(where, man);
    std::optional<ShopList> rows = shop.ListBuy(man, 1, true, ArticleType::Weapon);
    if (!rows) {
        return std::nullopt;
    }
    ShopList out;
    for (const auto& row : *rows) {
        if (const MasterWeapon* w = row->Weapon(); w && w->Attribute() == attribute) {
            out.push_back(row);
        }
    }
    return out;
}

// Tries a weapon first in the caravan shop. If there is none, or Buy refuses it, he goes on to a
// random item of the same shop.
ShopData::Row ShopData::ChoiceWeaponAndBuy(HumanData* man, uint32_t where)
{
    if (where == CaravanShopId) {
        if (std::optional<ShopList> list = BuyWeaponList(man, where); list && !list->empty()) {
            Row row = pickRandom(*list);
            if (Buy(man, row.get(), 1)) {
                return row;
            }
        }
    }
    return ChoiceRandomAndBuy(man, where, 1);
}

std::optional<std::vector<ItemData>> ShopData::ListSale(const HumanData* man)
{
    if (!man) {
        return std::nullopt;
    }
    std::vector<ItemData> out;
    std::vector<ItemData> rest;
    bool food = false;
    bool seed = false;
    bool bait = false;
    for (const ItemData& item : man->bagItemList()) {
        if (!IsSale(man, item)) {
            continue;
        }
        const MasterItem* row = item.Item();
        if (row && row->TestFlag(MasterItem::Flags::SalePriority)) {
            out.push_back(item);
            continue;
        }
        // The first food, seed and bait in bag order go to rest and are normally kept; later ones
        // are listed for sale. Of three foods, the second and third are sold.
        const auto firstOrList = [&](bool& seen) {
            (seen ? out : rest).push_back(item);
            seen = true;
        };
        switch (item.Type()) {
        case ItemType::Food:
            firstOrList(food);
            continue;
        case ItemType::Seed:
            firstOrList(seed);
            continue;
        case ItemType::FishingBait:
            firstOrList(bait);
            continue;
        default:
            rest.push_back(item);
            break;
        }
    }
    bool gift = false;
    // From the kept items only surplus gifts are sold: the first stays and each further one is
    // listed. A first food that is also a gift counts here as well.
    for (const ItemData& item : rest) {
        if (item.IsGift()) {
            if (gift) {
                out.push_back(item);
            }
            gift = true;
        }
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

bool ShopData::ChoiceItemAndSale(HumanData* man)
{
    std::optional<std::vector<ItemData>> list = ListSale(man);
    if (!list || list->empty()) {
        return false;
    }
    // The list holds copies, so the bag may change during the loop. Sale checks each entry again,
    // and the result is true once there was something to offer, even if a sale was refused.
    for (const ItemData& item : *list) {
        Sale(man, item);
    }
    return true;
}

bool ShopData::IsHavePresentMoney(const HumanData* man)
{
    if (!man || man->IsPlayer()) {
        return false;
    }
    const GameDate* d = WorldData::Today();
    const int32_t day = d ? d->ValueDay() : 0;
    // The sum he needs grows through the month. At age 20, day value 9 and diligence 3 it is 20 *
    // 10 * 4 * 25 = 20000. Day 28 makes the factor -1, which turns this into -2000, and later days
    // make it 0.
    const int64_t factor = day <= 27 ? day + 1 : (day == 28 ? -1 : 0);
    const auto& personality = man->Personality();
    const int64_t diligence = personality ? personality->DiligenceValue() : 0;
    return man->Money() >= int64_t{man->Age()} * factor * (diligence + 1) * 25;
}

} // namespace kingdom
