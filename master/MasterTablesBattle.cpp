// The master tables of enemies, enemy groups and lotteries, traps and trap lotteries, dungeons, stages and dungeon lotteries: their tables, add steps, lookups and derived caches.
#include <utility>

#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"

namespace kingdom {

namespace {

} // namespace

const Master::TableOps* Master::tableOpsBattle(Type type)
{
    // No row type of this group is built yet.
    (void)type;
    return nullptr;
}

} // namespace kingdom
