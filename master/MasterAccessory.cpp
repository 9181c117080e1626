// MasterAccessory: the accessory row's fields as the download and the cache carry them, and the slot numbers.
#include "master/MasterAccessory.h"

#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// 0 means no slot, which is why the real slots start at 1.
int32_t AccessoryTypeExt::GetOffset(AccessoryType type)
{
    switch (type) {
    case AccessoryType::Glass:
        return 1;
    case AccessoryType::Shoulder:
        return 2;
    case AccessoryType::Head:
        return 3;
    case AccessoryType::Hip:
        return 4;
    default:
        return 0;
    }
}

// Inverts GetOffset by trying the listed types, so the numbers are kept in one place. Offset 3
// gives Head; 0 or 5 matches nothing and gives None.
AccessoryType AccessoryTypeExt::ParseOffset(int32_t offset)
{
    for (AccessoryType type : Types) {
        if (GetOffset(type) == offset) {
            return type;
        }
    }
    return AccessoryType::None;
}

const MasterRowReader<MasterAccessory>& MasterAccessory::reader()
{
    using R = MasterRowReader<MasterAccessory>;
    // Built once, on the first call, and then shared by the download reader, the cache reader and
    // the cache writer, so a key changed here changes in all three forms.
    static const R table{
        R::Field<&MasterAccessory::id>("id"),
        R::Field<&MasterAccessory::type>("type"),
        R::Field<&MasterAccessory::modelName>("model_name"),
        R::Field<&MasterAccessory::groupId>("group_id"),
        R::Field<&MasterAccessory::date>("date"),
    };
    return table;
}

std::optional<MasterAccessory> MasterAccessory::FromJson(const engine::JsonValue& row)
{
    MasterAccessory accessory;
    if (!reader().ReadJson(row, accessory)) {
        return std::nullopt;
    }
    return accessory;
}

MasterAccessory MasterAccessory::FromCache(const engine::SerialInfo& entry)
{
    MasterAccessory accessory;
    // Nothing is checked here, unlike in FromJson: the caller gets a row in every case.
    reader().ReadCache(entry, accessory);
    return accessory;
}

engine::SerialObject MasterAccessory::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

AccessoryType MasterAccessory::Type() const
{
    // The row keeps the type as text and parses it on each call; a missing type is parsed as an
    // empty name.
    return EnumUtility::Parse<AccessoryType>(type.value_or(""));
}

} // namespace kingdom
