// MasterFood: the food row's fields as the download and the cache carry them.
#include "master/MasterFood.h"

#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// One static field table, built on first use, serves the JSON read, the cache read and the cache
// write of a food row, so a key or rule changed here changes all three. The effect's name is not
// part of the row and is looked up when asked for.
const MasterRowReader<MasterFood>& MasterFood::reader()
{
    using R = MasterRowReader<MasterFood>;
    static const R table{
        R::Field<&MasterFood::foodId>("food_id", R::Required),
        R::Field<&MasterFood::happy>("happy", R::EmptyIsMissing),
        R::Field<&MasterFood::manpuku>("manpuku", R::Required),
        R::Int32Field<&MasterFood::expSpeed>("speed", R::EmptyIsMissing),
        R::Int32Field<&MasterFood::expStamina>("stamina", R::EmptyIsMissing),
        R::Int32Field<&MasterFood::expSpirit>("spirit", R::EmptyIsMissing),
        R::Int32Field<&MasterFood::effectId>("effect_id", R::EmptyIsMissing),
        R::Field<&MasterFood::se>("se", R::EmptyIsMissing),
        R::Field<&MasterFood::date>("date", R::Required),
    };
    return table;
}

std::optional<MasterFood> MasterFood::FromJson(const engine::JsonValue& row)
{
    MasterFood food;
    // A failed read drops the local row, so a caller gets a complete food or nothing.
    if (!reader().ReadJson(row, food)) {
        return std::nullopt;
    }
    return food;
}

MasterFood MasterFood::FromCache(const engine::SerialInfo& entry)
{
    MasterFood food;
    reader().ReadCache(entry, food);
    return food;
}

engine::SerialObject MasterFood::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

std::optional<std::string> MasterFood::EffectName() const
{
    // Asked anew on each call, so the answer depends on the effect rows loaded by then.
    return Master::GetEffectName(effectId);
}

} // namespace kingdom
