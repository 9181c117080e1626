// MasterShop: one article that a shop offers: what, how many, where, at which price and currency, for whom; with its active sale and prices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/RealRange.h"
#include "core/util/EnumTable.h"
#include "master/ArticleType.h"
#include "master/MasterItem.h"
#include "master/MasterJson.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "master/ShopLicense.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

class MasterSale;
template <class Row>
class MasterRowReader;

#define KINGDOM_CURRENCY_UNIT(X) X(None, 0) X(Gold, 1) X(Gem, 2) X(Ad, 3)
KINGDOM_ENUM(CurrencyUnit, int32_t, KINGDOM_CURRENCY_UNIT)
#undef KINGDOM_CURRENCY_UNIT

class MasterShop {
public:
    static constexpr std::string_view SerialTypeName = "MasterShop";


    MasterShop() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterShop> FromJson(const engine::JsonValue& row);
    static MasterShop FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    uint32_t ArticleId() const { return articleId; }
    int32_t Num() const { return static_cast<int32_t>(num); }
    uint32_t MaterialItemId_1() const { return materialItemId_1; }
    int32_t MaterialNum_1() const { return static_cast<int32_t>(materialNum_1); }
    uint32_t MaterialItemId_2() const { return materialItemId_2; }
    int32_t MaterialNum_2() const { return static_cast<int32_t>(materialNum_2); }
    uint8_t ShopNo() const { return shopNo; }
    uint8_t Tab() const { return tab; }
    int32_t Sort() const { return sort; }
    const std::optional<std::string>& StartDate() const { return startDate; }
    const std::optional<std::string>& EndDate() const { return endDate; }
    int32_t CountryLevel() const { return countryLevel; }
    uint32_t FinishedQuestId() const { return finishedQuestId; }
    uint32_t BonusLotteryId() const { return bonusLotteryId; }
    const std::optional<std::string>& Date() const { return date; }

    // Parsed from their texts on each read: an empty or unknown text gives member 0 and sets the
    // enumeration error.
    kingdom::ArticleType ArticleType() const;
    CurrencyUnit Currency() const;
    GameDate::Season Season() const;
    ShopLicense License() const;

    bool IsItem() const { return ArticleType() == kingdom::ArticleType::Item; }
    bool IsWeapon() const { return ArticleType() == kingdom::ArticleType::Weapon; }
    bool IsSkill() const { return ArticleType() == kingdom::ArticleType::Skill; }
    bool IsAdCurrency() const { return Currency() == CurrencyUnit::Ad; }
    bool IsGemCurrency() const { return Currency() == CurrencyUnit::Gem; }
    bool IsChargesPay() const;
    bool IsEnableBonus() const { return bonusLotteryId != 0; }

    // The article's row for the matching article type, remembered once found (a miss is looked
    // up again next time); null for another type or a missing row.
    const MasterItem* Item() const;
    const MasterWeapon* Weapon() const;
    const MasterSkill* Skill() const;
    // The article's display name; nullopt for money or a missing row.
    std::optional<std::string> Name() const;
    // The article's rarity; 0 for money or a missing row.
    int32_t Rarity() const;
    // The offer's date range once both dates are given, remembered; null otherwise.
    const RealRange* Range() const;

    // The sale that applies now (worked out on every read); null when none.
    const MasterSale* masterSale() const;
    uint32_t Price() const;
    uint32_t specialPrice() const;
    // The discount in whole percent, rounded down; 0 without a lower sale price.
    int32_t RatePrice() const;
    bool IsSpecialPrice() const;
    // With an active sale: the user's purchases at it and its limit, true; otherwise 0, 0, false.
    bool GetSpecialPurchasedAndLimit(int32_t& purchased, int32_t& limit) const;

private:
    static const MasterRowReader<MasterShop>& reader();

    uint32_t id = 0;
    std::optional<std::string> articleType;
    uint32_t articleId = 0;
    uint32_t num = 0;
    uint32_t materialItemId_1 = 0;
    uint32_t materialNum_1 = 0;
    uint32_t materialItemId_2 = 0;
    uint32_t materialNum_2 = 0;
    uint8_t shopNo = 0;
    uint8_t tab = 0;
    int32_t sort = 0;
    uint32_t price = 0;
    std::optional<std::string> currency;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    mutable std::optional<RealRange> range;
    int32_t countryLevel = 0;
    uint32_t finishedQuestId = 0;
    std::optional<std::string> season;
    std::optional<std::string> license;
    uint32_t bonusLotteryId = 0;
    std::optional<std::string> date;
    // Copies of the article's row, so that a reload of the item tables leaves them valid.
    mutable std::optional<MasterItem> item;
    mutable std::optional<MasterWeapon> weapon;
    mutable std::optional<MasterSkill> skill;
};

} // namespace kingdom
