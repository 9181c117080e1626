// MasterTableOps: what the group files share: a plain table's registry operations and the predicate lookups over a table.
#pragma once

#include <optional>

#include "master/MasterTable.h"

namespace kingdom {

// The table of a row type, made on first use.
template <class Row, Master::Type T>
MasterTable<Row>& MasterTableOf()
{
    static MasterTable<Row> table{T};
    return table;
}

// The registry's operations of a table without derived caches: forget, load, add a downloaded
// row through its add step, store. Ops is the registry's operation record, named by the caller.
template <class Ops, class Row, MasterTable<Row>& (*Table)(), void (*Add)(Row)>
constexpr Ops MasterTableOpsOf()
{
    return Ops{
        [] { Table().Reset(); },
        [] { Table().List(); },
        [] { return Table().IsLoaded(); },
        &MasterAddFromJson<Row, Add>,
        nullptr,
        [] { return Table().Save(); },
    };
}

// A new list of the rows in table order that pred accepts.
template <class Row, class Pred>
Master::Rows<Row> MasterSelect(MasterTable<Row>& table, const Pred& pred)
{
    Master::Rows<Row> out;
    for (const auto& row : table.List()) {
        if (pred(*row)) {
            out.push_back(row);
        }
    }
    return out;
}

// As MasterSelect; nullopt without a predicate.
template <class Row, class Pred>
std::optional<Master::Rows<Row>> MasterSelectAll(MasterTable<Row>& table, const Pred& predicate)
{
    if (!predicate) {
        return std::nullopt;
    }
    return MasterSelect(table, predicate);
}

// The first accepted row (the table is loaded first); null without a predicate or a match.
template <class Row, class Pred>
const Row* MasterSelectFirst(MasterTable<Row>& table, const Pred& predicate)
{
    table.List();
    return predicate ? table.Find(predicate) : nullptr;
}

} // namespace kingdom
