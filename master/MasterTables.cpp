// Master: the tables whose row types are built, their add steps, lookups and derived caches, and the per-type dispatch.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "master/Master.h"
#include "master/MasterEffect.h"
#include "master/MasterExp.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"
#include "master/MasterVersion.h"

namespace kingdom {

namespace {

// The table is a function-local static, created on the first call, so it can be used during the
// start-up of other static objects without depending on their order.
MasterTable<MasterVersion>& versionTable()
{
    static MasterTable<MasterVersion> table{Master::Type::Version};
    return table;
}

MasterTable<MasterExp>& expTable()
{
    static MasterTable<MasterExp> table{Master::Type::Exp};
    return table;
}

// The experience rows grouped by curve id, derived from expTable. Whatever resets or changes that
// table also drops these groups.
MasterGroupCache<MasterExp>& expCurves()
{
    static MasterGroupCache<MasterExp> curves;
    return curves;
}

MasterTable<MasterEffect>& effectTable()
{
    static MasterTable<MasterEffect> table{Master::Type::Effect};
    return table;
}

} // namespace

// Finds the operations of a table type: first the three tables of this file, then each group
// function in turn. Null means that no group knows the type, so callers have to check the result.
const Master::TableOps* Master::tableOps(Type type)
{
    // The entries are positional, so their order must follow the members of TableOps. The lambdas
    // capture nothing and fetch the table when they run, which delays its creation until it is
    // needed.
    static const TableOps version{
        [] { versionTable().Reset(); },
        [] { versionTable().List(); },
        [] { return versionTable().IsLoaded(); },
        &MasterAddFromJson<MasterVersion, &Master::AddVersionRecord>,
        nullptr,
        [] { return versionTable().Save(); },
    };
    static const TableOps exp{
        [] {
            // Both go together: groups left behind would still hold rows of the table that was
            // just emptied.
            expTable().Reset();
            expCurves().Reset();
        },
        [] { expTable().List(); },
        [] { return expTable().IsLoaded(); },
        &MasterAddFromJson<MasterExp, &Master::AddExpRecord>,
        nullptr,
        [] { return expTable().Save(); },
    };
    static const TableOps effect{
        [] { effectTable().Reset(); },
        [] { effectTable().List(); },
        [] { return effectTable().IsLoaded(); },
        &MasterAddFromJson<MasterEffect, &Master::AddEffectRecord>,
        nullptr,
        [] { return effectTable().Save(); },
    };
    switch (type) {
    case Type::Version:
        return &version;
    case Type::Exp:
        return &exp;
    case Type::Effect:
        return &effect;
    default:
        break;
    }
    // The first group that answers wins. The operations are static objects, so the returned
    // pointer stays valid for the whole run.
    for (auto group : {&tableOpsGoods, &tableOpsLibrary, &tableOpsPremium, &tableOpsBattle, &tableOpsQuests,
                       &tableOpsLife}) {
        if (const TableOps* ops = group(type)) {
            return ops;
        }
    }
    return nullptr;
}

// ---- Version ----

const MasterVersion* Master::GetVersionRecord()
{
    // List comes first because it loads the table if needed. An empty table gives null, and
    // otherwise the row stays owned by the table.
    const auto& rows = versionTable().List();
    return rows.empty() ? nullptr : rows.front().get();
}

void Master::AddVersionRecord(MasterVersion row)
{
    versionTable().AddSingle(std::move(row));
}

// ---- Experience curves ----

const Master::Rows<MasterExp>& Master::GetExpRecords(uint32_t id, LookupCaller where)
{
    return expCurves().Lookup(expTable(), id, [](const MasterExp& row) { return row.Id(); }, "curve", where);
}

const MasterExp* Master::GetExpRecord(uint32_t id, int32_t level, LookupCaller where)
{
    // Uses Get where GetExpRecords uses Lookup, so the miss recorded below can name curve and
    // level together. An unknown curve gives an empty group, skips the loop and ends at the same
    // record.
    for (const auto& row : expCurves().Get(expTable(), id, [](const MasterExp& r) { return r.Id(); })) {
        if (row->Level() == level) {
            return row.get();
        }
    }
    RecordMiss(Type::Exp, "curve " + std::to_string(id) + " level " + std::to_string(level), where);
    return nullptr;
}

void Master::AddExpRecord(MasterExp row)
{
    // Keyed by curve and level together, since each curve has its own level 1; the id alone would
    // leave one row per curve.
    expTable().AddReplace(std::move(row), [](const MasterExp& r) { return std::pair(r.Id(), r.Level()); });
    expCurves().Reset();
}

// Climbs from level 1, paying each level's NextExp out of exp. With steps 10, 20, 30 and exp 35,
// it pays 10, then 20, keeps 5, cannot pay 30 and answers 3. A levelMax of 2 would stop it at 2.
// Negative exp stays at level 1.
int32_t Master::GetLevelFromExp(uint32_t expId, int32_t exp, int32_t levelMax, LookupCaller where)
{
    if (levelMax < 1) {
        return 0;
    }
    int32_t level = 1;
    int32_t remainder = exp;
    while (level < levelMax) {
        const MasterExp* row = GetExpRecord(expId, level, where);
        // A missing row ends the climb, and so does a step below 1, which would otherwise raise
        // the level for nothing or even add to the remainder.
        if (!row || row->NextExp() < 1 || remainder < row->NextExp()) {
            break;
        }
        remainder -= row->NextExp();
        ++level;
    }
    return level;
}

// The reverse of GetLevelFromExp: the sum of the steps below the level. With steps 10 and 20,
// level 3 needs 30, and 30 leads back to level 3. Level 1 or less gives 0; a missing row adds
// nothing but is recorded as a miss.
int32_t Master::GetExpFromLevel(uint32_t expId, int32_t level, LookupCaller where)
{
    // Summed in 64 bits so that a long curve cannot overflow on the way; only the final result is
    // clamped to the 32-bit range.
    int64_t sum = 0;
    for (int32_t k = level - 1; k >= 1; --k) {
        if (const MasterExp* row = GetExpRecord(expId, k, where)) {
            sum += row->NextExp();
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// ---- Effects ----

const Master::Rows<MasterEffect>& Master::Effect()
{
    return effectTable().List();
}

void Master::AddEffectRecord(MasterEffect row)
{
    effectTable().AddReplace(std::move(row), [](const MasterEffect& r) { return r.Id(); });
}

const MasterEffect* Master::GetEffectRecord(uint32_t id, LookupCaller where)
{
    const MasterEffect* row = effectTable().Find([id](const MasterEffect& r) { return r.Id() == id; });
    if (!row) {
        RecordMissingId(Type::Effect, id, where);
    }
    return row;
}

std::shared_ptr<const MasterEffect> Master::GetEffectRecord(std::string_view name, LookupCaller where)
{
    for (const std::shared_ptr<MasterEffect>& row : effectTable().List()) {
        // The name is optional, so it is tested before it is read; a row without one matches no
        // search, not even one for an empty name.
        if (row->Name() && *row->Name() == name) {
            // Hands out shared ownership, unlike the lookup by id, so the caller's row outlives a
            // reset or replacement in the table.
            return row;
        }
    }
    RecordMiss(Type::Effect, "name " + std::string(name), where);
    return nullptr;
}

std::optional<std::string> Master::GetEffectName(uint32_t id, LookupCaller where)
{
    const MasterEffect* row = GetEffectRecord(id, where);
    // No value can mean a missing row or a row without a name. Only the missing row is recorded,
    // by GetEffectRecord.
    return row ? row->Name() : std::nullopt;
}

} // namespace kingdom
