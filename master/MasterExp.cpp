// MasterExp: the experience row's fields as the download and the cache carry them.
#include "master/MasterExp.h"

#include "master/MasterRowReader.h"

namespace kingdom {

// A single static table pairs each member with its key, and the JSON reading, the cache reading
// and the cache writing all run over it, so a key changed here changes in both forms.
const MasterRowReader<MasterExp>& MasterExp::reader()
{
    using R = MasterRowReader<MasterExp>;
    static const R table{
        R::Field<&MasterExp::id>("id"),
        R::Field<&MasterExp::level>("level"),
        R::Field<&MasterExp::nextExp>("next_exp"),
        R::Field<&MasterExp::date>("date"),
    };
    return table;
}

std::optional<MasterExp> MasterExp::FromJson(const engine::JsonValue& row)
{
    MasterExp exp;
    // A failed read may leave some members filled, so the row is dropped whole.
    if (!reader().ReadJson(row, exp)) {
        return std::nullopt;
    }
    return exp;
}

MasterExp MasterExp::FromCache(const engine::SerialInfo& entry)
{
    MasterExp exp;
    reader().ReadCache(entry, exp);
    return exp;
}

engine::SerialObject MasterExp::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

} // namespace kingdom
