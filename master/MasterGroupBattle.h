// MasterGroupBattle: the row types of the master tables of enemies, enemy groups and lotteries, traps and trap lotteries, dungeons, stages and dungeon lotteries, for the registry's lookups.
#pragma once
