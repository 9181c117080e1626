// FatigueData: the table read on first use.
#include "people/profile/FatigueData.h"

#include <optional>

#include "people/profile/WorkTable.h"

namespace kingdom {

namespace {

// The function-local static is built on the first call, and the reference lets Value fill and
// Reset empty the same table.
std::optional<tsl::ordered_map<FatigueData::Type, int32_t>>& Table()
{
    static std::optional<tsl::ordered_map<FatigueData::Type, int32_t>> dicFatigues;
    return dicFatigues;
}

} // namespace

int32_t FatigueData::Value(Type type)
{
    auto& table = Table();
    if (!table) {
        table = WorkTable::Read<Type>(fileNameFatigue);
    }
    auto it = table->find(type);
    // A type without an entry costs 0, and find adds none.
    return it == table->end() ? 0 : it->second;
}

void FatigueData::Reset()
{
    Table().reset();
}

} // namespace kingdom
