// MasterGroupBattle: the row types of the master tables of enemies, enemy groups and lotteries, traps and trap lotteries, dungeons, stages and dungeon lotteries, for the registry's lookups.
#pragma once

#include <functional>

#include "master/MasterDungeon.h"
#include "master/MasterDungeonLottery.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterEnemyLottery.h"
#include "master/MasterLotteryCitizen.h"
#include "master/MasterTrap.h"
#include "master/MasterTrapLottery.h"

namespace kingdom {
class HumanData;
}
