// MasterGroupGoods: the row types of the master tables of skills, weapons, items and the item and reward lotteries, for the registry's lookups.
#pragma once

#include "master/MasterItem.h"
