// MasterCrop: the crop row's fields as the download and the cache carry them.
#include "master/MasterCrop.h"

#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Reads crop rows from a download row or a cache entry and writes them back for the cache, through
// one table that ties each member to its key. FromJson, FromCache and GetObjectData share that
// table, so a field listed there takes part in both reads and the write. It is a function-local
// static, built at the first call and reused afterwards.
const MasterRowReader<MasterCrop>& MasterCrop::reader()
{
    using R = MasterRowReader<MasterCrop>;
    static const R table{
        R::Field<&MasterCrop::cropId>("crop_id", R::Required),
        R::Field<&MasterCrop::stageId>("stage_id", R::Required),
        R::Field<&MasterCrop::name>("name", R::Required),
        R::Field<&MasterCrop::gardenType>("garden_type", R::Required),
        R::Field<&MasterCrop::nextStageId>("next_stage_id", R::Required),
        R::Field<&MasterCrop::itemLotteryId>("item_lottery_id", R::Required),
        R::Field<&MasterCrop::failItemLotteryId>("fail_item_lottery_id", R::Required),
        R::Field<&MasterCrop::days>("days", R::Required),
        R::Field<&MasterCrop::care>("care", R::Required),
        R::Field<&MasterCrop::fatigue>("fatigue", R::Required),
        R::Field<&MasterCrop::modelName>("model_name", R::Required),
        R::Field<&MasterCrop::date>("date", R::Required),
    };
    return table;
}

std::optional<MasterCrop> MasterCrop::FromJson(const engine::JsonValue& row)
{
    MasterCrop crop;
    // A refused row gives no crop at all, so a half-filled object never reaches the caller.
    if (!reader().ReadJson(row, crop)) {
        return std::nullopt;
    }
    return crop;
}

MasterCrop MasterCrop::FromCache(const engine::SerialInfo& entry)
{
    MasterCrop crop;
    // No result is tested here: members the reader leaves alone keep their defaults, 0 or empty
    // text.
    reader().ReadCache(entry, crop);
    return crop;
}

engine::SerialObject MasterCrop::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

GardenType MasterCrop::GardenType() const
{
    // The leading :: is needed because inside the class the plain name GardenType finds this
    // method instead of the enum.
    return EnumUtility::Parse<::kingdom::GardenType>(gardenType);
}

} // namespace kingdom
