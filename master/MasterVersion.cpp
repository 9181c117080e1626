// MasterVersion: the version row's fields as the download and the cache carry them.
#include "master/MasterVersion.h"

#include "master/MasterRowReader.h"

namespace kingdom {

// Reads and writes the version row through one static key table. Both keys are Required, so
// FromJson gives nullopt when either is missing. FromCache has no such result: a missing key
// leaves its field at the default, 0 for the version and no value for the date.
const MasterRowReader<MasterVersion>& MasterVersion::reader()
{
    using R = MasterRowReader<MasterVersion>;
    static const R table{
        R::Field<&MasterVersion::assetbundleVersion>("assetbundle_version", R::Required),
        R::Field<&MasterVersion::date>("date", R::Required),
    };
    return table;
}

std::optional<MasterVersion> MasterVersion::FromJson(const engine::JsonValue& row)
{
    MasterVersion version;
    if (!reader().ReadJson(row, version)) {
        return std::nullopt;
    }
    return version;
}

MasterVersion MasterVersion::FromCache(const engine::SerialInfo& entry)
{
    MasterVersion version;
    reader().ReadCache(entry, version);
    return version;
}

engine::SerialObject MasterVersion::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

} // namespace kingdom
