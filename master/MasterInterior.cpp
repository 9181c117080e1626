// MasterInterior: the interior row's fields as the download and the cache carry them.
#include "master/MasterInterior.h"

#include "master/MasterRowReader.h"

namespace kingdom {

// Binds the interior row's members to their keys once, and lets the JSON reader, the cache reader
// and the cache writer share that one table, so a key changed here changes in all three forms.
const MasterRowReader<MasterInterior>& MasterInterior::reader()
{
    using R = MasterRowReader<MasterInterior>;
    static const R table{
        R::Field<&MasterInterior::itemId>("item_id", R::Required),
        R::Field<&MasterInterior::prefabName>("prefab", R::Required),
        R::Field<&MasterInterior::category>("category", R::Required),
        R::Field<&MasterInterior::date>("date", R::Required),
        R::Field<&MasterInterior::rotate>("rotate"),
    };
    return table;
}

std::optional<MasterInterior> MasterInterior::FromJson(const engine::JsonValue& row)
{
    MasterInterior interior;
    // A row that fails partway is dropped whole, so no half-filled interior reaches the caller.
    if (!reader().ReadJson(row, interior)) {
        return std::nullopt;
    }
    return interior;
}

MasterInterior MasterInterior::FromCache(const engine::SerialInfo& entry)
{
    MasterInterior interior;
    reader().ReadCache(entry, interior);
    return interior;
}

engine::SerialObject MasterInterior::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

int32_t MasterInterior::Rotate() const
{
    // Code 0, the member's initial value, has no case of its own and turns by 45; code 3 is the
    // one that does not turn.
    switch (rotate) {
    case 1:
        return 90;
    case 2:
        return 180;
    case 3:
        return 0;
    default:
        return 45;
    }
}

} // namespace kingdom
