// The master tables of quests, messages, login bonuses, shops and sales: their tables, add steps, lookups and derived caches.
#include <utility>

#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"

namespace kingdom {

namespace {

} // namespace

const Master::TableOps* Master::tableOpsQuests(Type type)
{
    // No row type of this group is built yet.
    (void)type;
    return nullptr;
}

} // namespace kingdom
