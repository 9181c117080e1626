// MasterShop: the shop row's fields as the download and the cache carry them, its article rows, its active sale and its prices.
#include "master/MasterShop.h"

#include <cmath>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRemembered.h"
#include "master/MasterRowReader.h"
#include "master/MasterSale.h"
#include "server/user/User.h"

namespace kingdom {

namespace {

// Shared by the four enumeration getters. An absent text is handed to Parse as an empty one, so
// both give the same member and the same enumeration error.
template <class E>
E parseText(const std::optional<std::string>& text)
{
    return EnumUtility::Parse<E>(text ? std::string_view(*text) : std::string_view());
}

} // namespace

// One table serves the download and the cache, since both use the same keys; a field left out here
// is neither read nor saved. The enumerations are listed by their text fields, so an unknown name
// passes reading and is written back as it came, and sets the enumeration error only when a getter
// parses it. The mutable members range, item, weapon and skill stay out because they are derived
// from the other fields.
const MasterRowReader<MasterShop>& MasterShop::reader()
{
    using R = MasterRowReader<MasterShop>;
    static const R table{
        R::Field<&MasterShop::id>("id"),
        R::Field<&MasterShop::articleType>("article_type"),
        R::Field<&MasterShop::articleId>("article_id"),
        R::Field<&MasterShop::num>("num"),
        R::Field<&MasterShop::materialItemId_1>("material_item_id_1"),
        R::Field<&MasterShop::materialNum_1>("material_num_1"),
        R::Field<&MasterShop::materialItemId_2>("material_item_id_2"),
        R::Field<&MasterShop::materialNum_2>("material_num_2"),
        R::Field<&MasterShop::shopNo>("shop_no"),
        R::Field<&MasterShop::tab>("tab"),
        R::Field<&MasterShop::sort>("sort"),
        R::Field<&MasterShop::price>("price"),
        R::Field<&MasterShop::currency>("currency"),
        R::Field<&MasterShop::startDate>("start_date"),
        R::Field<&MasterShop::endDate>("end_date"),
        R::Field<&MasterShop::countryLevel>("country_level"),
        R::Field<&MasterShop::finishedQuestId>("finished_quest_id"),
        R::Field<&MasterShop::season>("season"),
        R::Field<&MasterShop::license>("license"),
        R::Field<&MasterShop::bonusLotteryId>("bonus_lottery"),
        R::Field<&MasterShop::date>("date"),
    };
    return table;
}

std::optional<MasterShop> MasterShop::FromJson(const engine::JsonValue& row)
{
    MasterShop shop;
    if (!reader().ReadJson(row, shop)) {
        return std::nullopt;
    }
    return shop;
}

MasterShop MasterShop::FromCache(const engine::SerialInfo& entry)
{
    MasterShop shop;
    reader().ReadCache(entry, shop);
    return shop;
}

engine::SerialObject MasterShop::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

kingdom::ArticleType MasterShop::ArticleType() const
{
    return parseText<kingdom::ArticleType>(articleType);
}

CurrencyUnit MasterShop::Currency() const
{
    return parseText<CurrencyUnit>(currency);
}

GameDate::Season MasterShop::Season() const
{
    return parseText<GameDate::Season>(season);
}

ShopLicense MasterShop::License() const
{
    return parseText<ShopLicense>(license);
}

bool MasterShop::IsChargesPay() const
{
    // Kept in a local because each call of Currency() parses the text again.
    const CurrencyUnit unit = Currency();
    return unit == CurrencyUnit::Gem || unit == CurrencyUnit::Ad;
}

const MasterItem* MasterShop::Item() const
{
    // The type is checked before the lookup because articleId has a meaning only within its own
    // table: the same number can name an item and a weapon.
    if (!IsItem()) {
        return nullptr;
    }
    return MasterRemember(item, [this] { return Master::GetItemRecord(articleId); });
}

const MasterWeapon* MasterShop::Weapon() const
{
    if (!IsWeapon()) {
        return nullptr;
    }
    return MasterRemember(weapon, [this] { return Master::GetWeaponRecord(articleId); });
}

const MasterSkill* MasterShop::Skill() const
{
    if (!IsSkill()) {
        return nullptr;
    }
    return MasterRemember(skill, [this] { return Master::GetSkillRecord(articleId); });
}

std::optional<std::string> MasterShop::Name() const
{
    // A matching type whose row is missing breaks out to the shared nullopt below, the same result
    // as a type without a case here.
    switch (ArticleType()) {
    case kingdom::ArticleType::Item:
        if (const MasterItem* row = Item()) {
            return std::optional<std::string>(row->Name());
        }
        break;
    case kingdom::ArticleType::Weapon:
        if (const MasterWeapon* row = Weapon()) {
            return row->Name();
        }
        break;
    case kingdom::ArticleType::Skill:
        if (const MasterSkill* row = Skill()) {
            return row->Name();
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

int32_t MasterShop::Rarity() const
{
    switch (ArticleType()) {
    case kingdom::ArticleType::Item:
        if (const MasterItem* row = Item()) {
            return row->Rarity();
        }
        break;
    case kingdom::ArticleType::Weapon:
        if (const MasterWeapon* row = Weapon()) {
            return row->Rarity();
        }
        break;
    case kingdom::ArticleType::Skill:
        if (const MasterSkill* row = Skill()) {
            return row->Rarity();
        }
        break;
    default:
        break;
    }
    return 0;
}

const RealRange* MasterShop::Range() const
{
    // Built once and then kept. While a date is absent or empty nothing is remembered, and the
    // blank text never reaches the RealRange constructor.
    if (!range && startDate && !startDate->empty() && endDate && !endDate->empty()) {
        range.emplace(*startDate, *endDate);
    }
    return range ? &*range : nullptr;
}

// Picks the sale in three steps: the offer must be a charges item paid in gems, the sale must name
// this shop row, and the user must have purchases left at it. The price methods all go through
// here, so they change as soon as the user's count does. The pointer borrows from the sale table
// and must not be kept across a change of that table.
const MasterSale* MasterShop::masterSale() const
{
    if (!IsItem() || !IsGemCurrency()) {
        return nullptr;
    }
    const MasterItem* row = Item();
    if (!row || !row->IsCharges()) {
        return nullptr;
    }
    const MasterSale* best = nullptr;
    for (const auto& sale : Master::Sale()) {
        if (sale->MasterShopId() != id) {
            continue;
        }
        const int32_t bought = User::CountSale(sale->SaleId());
        // A negative count is tested first, since as an unsigned number it would be huge and make
        // the sale look used up. With a limit of 2, a count of 1 keeps the sale and a count of 2
        // skips it.
        if (bought >= 0 && static_cast<uint32_t>(bought) >= sale->LimitCount()) {
            continue;
        }
        // The smallest sale id; between equal ids the later row.
        if (!best || sale->SaleId() <= best->SaleId()) {
            best = sale.get();
        }
    }
    return best;
}

uint32_t MasterShop::Price() const
{
    const MasterSale* sale = masterSale();
    // A sale price applies even when it is higher: 120 against a shop price of 100 gives 120.
    return sale && sale->LimitPrice() != 0 ? sale->LimitPrice() : price;
}

uint32_t MasterShop::specialPrice() const
{
    const MasterSale* sale = masterSale();
    // 0 stands both for no sale and for a sale that keeps the shop price, so a caller cannot tell
    // them apart by this value.
    return sale ? sale->LimitPrice() : 0;
}

bool MasterShop::IsSpecialPrice() const
{
    const MasterSale* sale = masterSale();
    return sale && sale->LimitPrice() != 0;
}

int32_t MasterShop::RatePrice() const
{
    const MasterSale* sale = masterSale();
    // Past these exits the sale price is above 0 and below price, so the division cannot be by
    // zero. A discount under one percent still reads 0: 999 against 1000 gives 100 / 1000. The
    // product below needs 64 bits, as a uint32 price times 100 can exceed 32.
    if (!sale || sale->LimitPrice() == 0 || sale->LimitPrice() >= price) {
        return 0;
    }
    // Whole numbers, so that 80 against 100 reads 20 and not the 19 a single-precision quotient gives.
    return static_cast<int32_t>((int64_t{price} - sale->LimitPrice()) * 100 / price);
}

bool MasterShop::GetSpecialPurchasedAndLimit(int32_t& purchased, int32_t& limit) const
{
    if (const MasterSale* sale = masterSale()) {
        // This count is below the sale's limit, because masterSale() passes over a sale that is
        // used up.
        purchased = User::CountSale(sale->SaleId());
        limit = static_cast<int32_t>(sale->LimitCount());
        return true;
    }
    purchased = 0;
    limit = 0;
    return false;
}

} // namespace kingdom
