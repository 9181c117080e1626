// The master tables of item fusion, gems, premium rows and gacha: their tables, add steps, lookups and derived caches.
#include <utility>

#include "master/Master.h"
#include "master/MasterIdIndex.h"
#include "master/MasterTable.h"

namespace kingdom {

namespace {

} // namespace

const Master::TableOps* Master::tableOpsPremium(Type type)
{
    // No row type of this group is built yet.
    (void)type;
    return nullptr;
}

} // namespace kingdom
