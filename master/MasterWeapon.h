// MasterWeapon: one row of the weapon table: a weapon kind's stance, attribute, rarity, level cap, curve, power, defence and models.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"
#include "master/ArticleCategory.h"
#include "master/MasterJson.h"
#include "master/MasterSkill.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// How a weapon is held.
#define KINGDOM_WEAPON_STANCE(X) X(None, 0) X(OneHand, 1) X(TwoHand, 2) X(DuelWield, 3)
KINGDOM_ENUM(WeaponStance, int32_t, KINGDOM_WEAPON_STANCE)
#undef KINGDOM_WEAPON_STANCE

class MasterWeapon {
public:
    static constexpr std::string_view SerialTypeName = "MasterWeapon";
    static constexpr int32_t RarityNormal = 1;
    static constexpr int32_t RarityNormalPlus = 2;
    static constexpr int32_t RarityRare = 3;
    static constexpr int32_t RarityRarePlus = 4;
    static constexpr int32_t RarityLegend = 5;
    static constexpr int32_t RarityLegendPlus = 6;

    MasterWeapon() = default;
    // Every key is optional; nullopt when a whole number does not read or fit, or a value is no JSON
    // string. A row without "event_mag" has the factor 1, as it has after a reload from the cache.
    static std::optional<MasterWeapon> FromJson(const engine::JsonValue& row);
    static MasterWeapon FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    ArticleCategory Category() const { return category; }
    WeaponStance Stance() const { return stance; }
    WeaponAttribute Attribute() const { return attribute; }
    int32_t Rarity() const { return rarity; }
    int32_t LevelMax() const { return levelMax; }
    uint32_t ExpId() const { return expId; }
    int32_t Power() const { return power; }
    int32_t RisePower() const { return risePower; }
    int32_t Defense() const { return defense; }
    int32_t RiseDefense() const { return riseDefense; }
    int32_t Cp() const { return cp; }
    int32_t Hit() const { return hit; }
    int32_t Dodge() const { return dodge; }
    int32_t Critical() const { return critical; }
    const std::string& RightModelName() const { return rightModelName; }
    const std::string& LeftModelName() const { return leftModelName; }
    const std::string& IconName() const { return iconName; }
    const std::string& Description() const { return description; }
    float EventMag() const { return eventMag; }
    const std::string& EventRightModelName() const { return eventRightModelName; }
    const std::string& EventLeftModelName() const { return eventLeftModelName; }
    uint32_t Point() const { return point; }
    const std::string& Date() const { return date; }

    bool IsRightToUse() const { return category == ArticleCategory::RightToUse; }
    // The attribute as a skill attribute; None and Unknown give None.
    ::kingdom::SkillAttribute SkillAttribute() const;
    bool IsRarityNormal() const { return rarity == RarityNormal; }
    bool IsRarityNormalPlus() const { return rarity == RarityNormalPlus; }
    bool IsRarityRare() const { return rarity == RarityRare; }
    bool IsRarityRarePlus() const { return rarity == RarityRarePlus; }
    bool IsRarityLegend() const { return rarity == RarityLegend; }
    bool IsRarityLegendPlus() const { return rarity == RarityLegendPlus; }
    // Recycling yields points only for a weapon with points.
    bool IsCanRecycle() const { return point != 0; }

    // Power and defence at a level: the level-1 value below level 2, plus the rise per level above 1.
    int32_t PowerAt(int32_t level) const;
    int32_t DefenseAt(int32_t level) const;
    // The level that the experience reaches on the weapon's curve, capped at the level cap.
    int32_t LevelFromExp(int32_t exp) const;

private:
    static const MasterRowReader<MasterWeapon>& reader();

    uint32_t id = 0;
    std::string name;
    ArticleCategory category = ArticleCategory::None;
    WeaponStance stance = WeaponStance::None;
    WeaponAttribute attribute = WeaponAttribute::None;
    uint8_t rarity = 0;
    int32_t levelMax = 0;
    uint32_t expId = 0;
    int32_t power = 0;
    int32_t risePower = 0;
    int32_t defense = 0;
    int32_t riseDefense = 0;
    uint8_t cp = 0;
    int8_t hit = 0;
    int8_t dodge = 0;
    int8_t critical = 0;
    std::string rightModelName;
    std::string leftModelName;
    std::string iconName;
    std::string description;
    float eventMag = 1.0f;
    std::string eventRightModelName;
    std::string eventLeftModelName;
    uint32_t point = 0;
    std::string date;
};

} // namespace kingdom
