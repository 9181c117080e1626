// MasterFish: the fish row's fields as the download and the cache carry them.
#include "master/MasterFish.h"

#include "master/MasterRowReader.h"

namespace kingdom {

// Binds each member to its key in one static table, built on the first call and then shared, which
// reads the JSON form and both reads and writes the cache form.
const MasterRowReader<MasterFish>& MasterFish::reader()
{
    using R = MasterRowReader<MasterFish>;
    static const R table{
        R::Field<&MasterFish::fishId>("fish_id"),
        R::Field<&MasterFish::name>("name"),
        R::Field<&MasterFish::hp>("hp"),
        R::Field<&MasterFish::tension>("tension"),
        R::Field<&MasterFish::itemId>("item_id"),
        R::Field<&MasterFish::picture>("picture"),
        R::Field<&MasterFish::date>("date"),
    };
    return table;
}

// Works on a local row, so a value that does not read yields nullopt and never a partly filled
// fish.
std::optional<MasterFish> MasterFish::FromJson(const engine::JsonValue& row)
{
    MasterFish fish;
    if (!reader().ReadJson(row, fish)) {
        return std::nullopt;
    }
    return fish;
}

// Members are found by the same keys that GetObjectData writes.
MasterFish MasterFish::FromCache(const engine::SerialInfo& entry)
{
    MasterFish fish;
    reader().ReadCache(entry, fish);
    return fish;
}

engine::SerialObject MasterFish::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

} // namespace kingdom
