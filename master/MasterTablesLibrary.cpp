// The master tables of guides, guide books, books, histories, limited events, local notices and distribution: their tables, add steps, lookups and derived caches.
#include <utility>

#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"

namespace kingdom {

namespace {

MasterTable<MasterLimitedEvent>& limitedEventTable()
{
    static MasterTable<MasterLimitedEvent> table{Master::Type::LimitedEvent};
    return table;
}

} // namespace

const Master::TableOps* Master::tableOpsLibrary(Type type)
{
    static const TableOps limitedEvent{
        [] { limitedEventTable().Reset(); },
        [] { limitedEventTable().List(); },
        [] { return limitedEventTable().IsLoaded(); },
        nullptr, // the limited-event row's download form comes with the limited-event rules
        nullptr,
        [] { return limitedEventTable().Save(); },
    };
    switch (type) {
    case Type::LimitedEvent:
        return &limitedEvent;
    default:
        return nullptr;
    }
}

// ---- Limited events ----

const Master::Rows<MasterLimitedEvent>& Master::LimitedEvent()
{
    return limitedEventTable().List();
}

void Master::AddLimitedEventRecord(MasterLimitedEvent row)
{
    limitedEventTable().AddReplace(std::move(row), [](const MasterLimitedEvent& r) { return r.eventId; });
}

const MasterLimitedEvent* Master::GetLimitedEventRecord()
{
    return limitedEventTable().Find([](const MasterLimitedEvent& row) { return row.IsActiveDate(); });
}

} // namespace kingdom
