// MasterLoginbonus: one row of the login bonus table: a day of a bonus card with the article it gives, or an offline action.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "master/ArticleType.h"
#include "master/MasterItem.h"
#include "master/MasterJson.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "master/ShopLicense.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterLoginbonus {
public:
    static constexpr std::string_view SerialTypeName = "MasterLoginbonus";

#define KINGDOM_LOGINBONUS_TYPE(X) X(Monthly, 0) X(Short, 1) X(Offline, 2) X(Premium, 3)
    KINGDOM_ENUM_IN_CLASS(TypeLogin, int32_t, KINGDOM_LOGINBONUS_TYPE)
#undef KINGDOM_LOGINBONUS_TYPE

    // When an offline action is offered: always, after the tutorial, to gunners, or once quest
    // 3600 .. 3699 is completed (quest number = value + 3597).
#define KINGDOM_LOGINBONUS_CONDITION(X) \
    X(None, 0) X(EndTutorial) X(Gunner) X(End3600) X(End3601) X(End3602) X(End3603) X(End3604) X(End3605) X(End3606) \
    X(End3607) X(End3608) X(End3609) X(End3610) X(End3611) X(End3612) X(End3613) X(End3614) X(End3615) X(End3616) \
    X(End3617) X(End3618) X(End3619) X(End3620) X(End3621) X(End3622) X(End3623) X(End3624) X(End3625) X(End3626) \
    X(End3627) X(End3628) X(End3629) X(End3630) X(End3631) X(End3632) X(End3633) X(End3634) X(End3635) X(End3636) \
    X(End3637) X(End3638) X(End3639) X(End3640) X(End3641) X(End3642) X(End3643) X(End3644) X(End3645) X(End3646) \
    X(End3647) X(End3648) X(End3649) X(End3650) X(End3651) X(End3652) X(End3653) X(End3654) X(End3655) X(End3656) \
    X(End3657) X(End3658) X(End3659) X(End3660) X(End3661) X(End3662) X(End3663) X(End3664) X(End3665) X(End3666) \
    X(End3667) X(End3668) X(End3669) X(End3670) X(End3671) X(End3672) X(End3673) X(End3674) X(End3675) X(End3676) \
    X(End3677) X(End3678) X(End3679) X(End3680) X(End3681) X(End3682) X(End3683) X(End3684) X(End3685) X(End3686) \
    X(End3687) X(End3688) X(End3689) X(End3690) X(End3691) X(End3692) X(End3693) X(End3694) X(End3695) X(End3696) \
    X(End3697) X(End3698) X(End3699)
    KINGDOM_ENUM_IN_CLASS(Condition, int32_t, KINGDOM_LOGINBONUS_CONDITION)
#undef KINGDOM_LOGINBONUS_CONDITION

    MasterLoginbonus() = default;
    // Nullopt when a required key is missing (the offline keys are required of Offline rows only),
    // a number does not read, or a value is no JSON string.
    static std::optional<MasterLoginbonus> FromJson(const engine::JsonValue& row);
    // The cache keeps the article rows the row had resolved.
    static MasterLoginbonus FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    int32_t Day() const { return day; }
    TypeLogin Type() const { return type; }
    ArticleType Kind() const { return kind; }
    uint32_t ItemId() const { return itemId; }
    uint32_t Count() const { return count; }
    const std::optional<std::string>& Message() const { return msg; }
    const std::string& BegDate() const { return begDate; }
    const std::string& EndDate() const { return endDate; }
    const std::optional<std::string>& OfflineName() const { return offName; }
    int32_t OfflineGold() const { return offGold; }
    Condition OfflineCondition() const { return offCond; }
    int32_t OfflineSort() const { return offSort; }
    uint32_t MaterialItemId1() const { return matId1; }
    int32_t MaterialItemCount1() const { return matCount1; }
    uint32_t MaterialItemId2() const { return matId2; }
    int32_t MaterialItemCount2() const { return matCount2; }
    int32_t Tab() const { return tab; }

    // Monthly or Premium.
    bool IsMonthlyType() const { return type == TypeLogin::Monthly || type == TypeLogin::Premium; }

    // The article's row for the matching kind, kept once found (a miss is looked up again).
    const MasterItem* item() const;
    const MasterWeapon* weapon() const;
    const MasterSkill* skill() const;
    // The article's name, an item's followed by "x" and the count when it is above 1; nullopt for
    // money or a missing row.
    std::optional<std::string> ItemName() const;
    // The item's picture or the weapon's or skill's icon; nullopt for money or a missing row.
    std::optional<std::string> IconName() const;
    // The duration, halved (rounded down, 1 stays 1) for a premium player.
    int32_t OfflineMinutes() const;
    // The licence text as a ShopLicense (an absent text gives None and sets the enumeration error).
    ShopLicense License() const;

private:
    static const MasterRowReader<MasterLoginbonus>& jsonReader();
    static const MasterRowReader<MasterLoginbonus>& offlineReader();
    static const MasterRowReader<MasterLoginbonus>& cacheReader();

    uint32_t id = 0;
    int32_t day = 0;
    TypeLogin type = TypeLogin::Monthly;
    ArticleType kind = ArticleType::Item;
    uint32_t itemId = 0;
    mutable std::optional<MasterItem> _item;
    mutable std::optional<MasterWeapon> _weapon;
    mutable std::optional<MasterSkill> _skill;
    uint32_t count = 0;
    std::optional<std::string> msg;
    std::string begDate;
    std::string endDate;
    std::optional<std::string> offName;
    int32_t offMinutes = 0;
    int32_t offGold = 0;
    Condition offCond = Condition::None;
    int32_t offSort = 0;
    uint32_t matId1 = 0;
    int32_t matCount1 = 0;
    uint32_t matId2 = 0;
    int32_t matCount2 = 0;
    std::optional<std::string> license;
    int32_t tab = 0;
};

} // namespace kingdom
