// The master tables of skills, weapons, items and the item and reward lotteries: their tables, add steps, lookups and derived caches.
#include <utility>

#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"

namespace kingdom {

namespace {

MasterTable<MasterItem>& itemTable()
{
    static MasterTable<MasterItem> table{Master::Type::Item};
    return table;
}

MasterDerived<MasterIdIndex<MasterItem>>& itemIndex()
{
    static MasterDerived<MasterIdIndex<MasterItem>> index;
    return index;
}

} // namespace

const Master::TableOps* Master::tableOpsGoods(Type type)
{
    static const TableOps item{
        [] {
            itemTable().Reset();
            itemIndex().Reset();
        },
        [] { itemTable().List(); },
        [] { return itemTable().IsLoaded(); },
        nullptr, // the item row's download form comes with the item table's own rules
        nullptr,
        [] { return itemTable().Save(); },
    };
    switch (type) {
    case Type::Item:
        return &item;
    default:
        return nullptr;
    }
}

// ---- Items ----

const Master::Rows<MasterItem>& Master::Item()
{
    return itemTable().List();
}

void Master::AddItemRecord(MasterItem row)
{
    itemTable().AddReplace(std::move(row), [](const MasterItem& r) { return r.id; });
    itemIndex().Reset();
}

const MasterItem* Master::GetItemRecord(uint32_t id)
{
    if (id == 0 || itemTable().List().empty()) {
        return nullptr;
    }
    const auto& index = itemIndex().Get(itemTable(), [](const Rows<MasterItem>& rows) {
        return MasterIdIndex<MasterItem>::Build(rows, [](const MasterItem& r) { return r.id; });
    });
    return index.Find(id);
}

} // namespace kingdom
