// HappyData: the table read on first use.
#include "society/HappyData.h"

#include <optional>

#include "people/profile/WorkTable.h"

namespace kingdom {

namespace {

std::optional<tsl::ordered_map<HappyData::Type, int32_t>>& Table()
{
    // The optional tells a table not yet read from one read and found empty, so an empty table is
    // not read again on every call. Reset returns it to the unread state.
    static std::optional<tsl::ordered_map<HappyData::Type, int32_t>> dicHappy;
    return dicHappy;
}

} // namespace

int32_t HappyData::Value(Type type)
{
    auto& table = Table();
    if (!table) {
        table = WorkTable::Read<Type>(fileNameHappy);
    }
    auto it = table->find(type);
    return it == table->end() ? 0 : it->second;
}

void HappyData::Reset()
{
    Table().reset();
}

} // namespace kingdom
