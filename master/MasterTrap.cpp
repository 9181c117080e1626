// MasterTrap: the trap row's fields as the download and the cache carry them.
#include "master/MasterTrap.h"

#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// In the order of the cache entry ("count" before "value").
const MasterRowReader<MasterTrap>& MasterTrap::reader()
{
    using R = MasterRowReader<MasterTrap>;
    // Built on the first call and then shared, so one list of keys serves both the download and
    // the cache.
    static const R table{
        R::Field<&MasterTrap::id>("id"),
        R::Field<&MasterTrap::name>("name"),
        R::Field<&MasterTrap::type>("type"),
        R::Field<&MasterTrap::range>("range"),
        R::Field<&MasterTrap::count>("count"),
        R::Field<&MasterTrap::value>("value"),
        R::Field<&MasterTrap::difficulty>("difficulty"),
        R::Field<&MasterTrap::paramator>("paramator"),
        R::Field<&MasterTrap::guardType>("guard_type"),
        R::Field<&MasterTrap::effectId>("effect_id"),
        R::Field<&MasterTrap::date>("date"),
    };
    return table;
}

std::optional<MasterTrap> MasterTrap::FromJson(const engine::JsonValue& row)
{
    MasterTrap trap;
    // A failed read gives up the whole row; the partly filled trap is never handed out.
    if (!reader().ReadJson(row, trap)) {
        return std::nullopt;
    }
    return trap;
}

MasterTrap MasterTrap::FromCache(const engine::SerialInfo& entry)
{
    MasterTrap trap;
    // Set before the read, because ReadCache leaves a field alone when its key is missing: an
    // entry without "count" keeps this 1, while a written 0 replaces it. FromJson starts from the
    // member default 0 instead.
    trap.count = 1;
    reader().ReadCache(entry, trap);
    return trap;
}

engine::SerialObject MasterTrap::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

std::optional<std::string> MasterTrap::EffectName() const
{
    return Master::GetEffectName(effectId);
}

} // namespace kingdom
