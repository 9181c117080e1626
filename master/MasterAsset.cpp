// MasterAsset: the asset row's fields as the download and the cache carry them.
#include "master/MasterAsset.h"

#include "master/MasterRowReader.h"

namespace kingdom {

const MasterRowReader<MasterAsset>& MasterAsset::reader()
{
    using R = MasterRowReader<MasterAsset>;
    // One field list serves FromJson, FromCache and GetObjectData. No field is marked Required, so
    // a row may lack a key.
    static const R table{
        R::Field<&MasterAsset::path>("path"),
        R::Field<&MasterAsset::version>("version"),
        R::Field<&MasterAsset::date>("date"),
    };
    return table;
}

std::optional<MasterAsset> MasterAsset::FromJson(const engine::JsonValue& row)
{
    MasterAsset asset;
    // A failed read drops the half-filled asset, so callers never see a partial row.
    if (!reader().ReadJson(row, asset)) {
        return std::nullopt;
    }
    return asset;
}

MasterAsset MasterAsset::FromCache(const engine::SerialInfo& entry)
{
    MasterAsset asset;
    // The result is returned without a check, so this form has no failure answer.
    reader().ReadCache(entry, asset);
    return asset;
}

engine::SerialObject MasterAsset::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

} // namespace kingdom
