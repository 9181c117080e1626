// The master tables of costumes, accessories, interiors, crops, food, fortunes, fish and fish lotteries: their tables, add steps, lookups and derived caches.
#include <utility>

#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"

namespace kingdom {

namespace {

} // namespace

const Master::TableOps* Master::tableOpsLife(Type type)
{
    // No row type of this group is built yet.
    (void)type;
    return nullptr;
}

} // namespace kingdom
