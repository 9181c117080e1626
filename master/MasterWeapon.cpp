// MasterWeapon: the weapon row's fields as the download and the cache carry them, and its derived values.
#include "master/MasterWeapon.h"

#include "battle/WeaponAttributeExt.h"
#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Moves weapon rows between download JSON, memory and the cache through one static key table, and
// derives the values that depend on level, experience or attribute. Both reads fill a
// default-built weapon, so a missing key keeps the member's default, such as 1 for eventMag. The
// derived methods hold no formula of their own: they pass the row's numbers on to
// WeaponAttributeExt, WeaponData and Master.
const MasterRowReader<MasterWeapon>& MasterWeapon::reader()
{
    using R = MasterRowReader<MasterWeapon>;
    // The cache entry keeps "dodge" last, after "date".
    static const R table{
        R::Field<&MasterWeapon::id>("id"),
        R::Field<&MasterWeapon::name>("name"),
        R::Field<&MasterWeapon::category>("category"),
        R::Field<&MasterWeapon::stance>("stance"),
        R::Field<&MasterWeapon::attribute>("attribute"),
        R::Field<&MasterWeapon::rarity>("rarity"),
        R::Field<&MasterWeapon::levelMax>("level_max"),
        R::Field<&MasterWeapon::expId>("exp_id"),
        R::Field<&MasterWeapon::power>("power"),
        R::Field<&MasterWeapon::risePower>("rise_power"),
        R::Field<&MasterWeapon::defense>("defense"),
        R::Field<&MasterWeapon::riseDefense>("rise_defense"),
        R::Field<&MasterWeapon::cp>("cp"),
        R::Field<&MasterWeapon::hit>("hit"),
        R::Field<&MasterWeapon::critical>("critical"),
        R::Field<&MasterWeapon::rightModelName>("right_model_name"),
        R::Field<&MasterWeapon::leftModelName>("left_model_name"),
        R::Field<&MasterWeapon::iconName>("icon"),
        R::Field<&MasterWeapon::description>("description"),
        R::Field<&MasterWeapon::eventMag>("event_mag"),
        R::Field<&MasterWeapon::eventRightModelName>("event_right_model_name"),
        R::Field<&MasterWeapon::eventLeftModelName>("event_left_model_name"),
        R::Field<&MasterWeapon::point>("point"),
        R::Field<&MasterWeapon::date>("date"),
        R::Field<&MasterWeapon::dodge>("dodge"),
    };
    return table;
}

std::optional<MasterWeapon> MasterWeapon::FromJson(const engine::JsonValue& row)
{
    MasterWeapon weapon;
    if (!reader().ReadJson(row, weapon)) {
        return std::nullopt;
    }
    return weapon;
}

MasterWeapon MasterWeapon::FromCache(const engine::SerialInfo& entry)
{
    MasterWeapon weapon;
    reader().ReadCache(entry, weapon);
    return weapon;
}

engine::SerialObject MasterWeapon::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

::kingdom::SkillAttribute MasterWeapon::SkillAttribute() const
{
    return WeaponAttributeExt::GetSkillAttribute(attribute);
}

int32_t MasterWeapon::PowerAt(int32_t level) const
{
    // With a power of 100 and a rise of 5, level 1 or lower gives 100 and level 4 gives 100 + 3 *
    // 5 = 115. The level is not held to levelMax here.
    return WeaponData::getPowerFromLevel(power, risePower, level);
}

int32_t MasterWeapon::DefenseAt(int32_t level) const
{
    // The same rule as for power, despite the helper's name; only the base and the rise differ.
    return WeaponData::getPowerFromLevel(defense, riseDefense, level);
}

int32_t MasterWeapon::LevelFromExp(int32_t exp) const
{
    // The curve is chosen by expId, so weapons with the same expId share it, while the cap comes
    // from this row.
    return Master::GetLevelFromExp(expId, exp, levelMax);
}

} // namespace kingdom
