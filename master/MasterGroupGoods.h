// MasterGroupGoods: the row types of the master tables of skills, weapons, items and the item and reward lotteries, for the registry's lookups.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "master/MasterItem.h"
#include "master/MasterItemLottery.h"
#include "master/MasterLotteryCitizen.h"
#include "master/MasterRewardLottery.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"

namespace kingdom {
class GameDate;
} // namespace kingdom
