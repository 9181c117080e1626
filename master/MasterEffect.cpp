// MasterEffect: the effect row's fields as the download and the cache carry them.
#include "master/MasterEffect.h"

#include "master/MasterRowReader.h"

namespace kingdom {

// One static table pairs each member with its key, and reading JSON, reading the cache and writing
// the cache all go through it, so a field added there joins all three paths. FromJson fills a
// default-constructed row and drops it whole when the table reports failure, while FromCache has
// no failure result.
const MasterRowReader<MasterEffect>& MasterEffect::reader()
{
    using R = MasterRowReader<MasterEffect>;
    static const R table{
        R::Field<&MasterEffect::id>("id"),
        R::Field<&MasterEffect::name>("name"),
        R::Field<&MasterEffect::duration>("duration"),
        R::Field<&MasterEffect::se>("se"),
        R::Field<&MasterEffect::seDelay>("se_delay"),
        R::Field<&MasterEffect::flag>("flag"),
        R::Field<&MasterEffect::date>("date"),
    };
    return table;
}

std::optional<MasterEffect> MasterEffect::FromJson(const engine::JsonValue& row)
{
    MasterEffect effect;
    if (!reader().ReadJson(row, effect)) {
        return std::nullopt;
    }
    return effect;
}

MasterEffect MasterEffect::FromCache(const engine::SerialInfo& entry)
{
    MasterEffect effect;
    reader().ReadCache(entry, effect);
    return effect;
}

engine::SerialObject MasterEffect::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

} // namespace kingdom
