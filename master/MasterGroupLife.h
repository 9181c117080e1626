// MasterGroupLife: the row types of the master tables of costumes, accessories, interiors, crops, food, fortunes, fish and fish lotteries, for the registry's lookups.
#pragma once

#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterCrop.h"
#include "master/MasterFish.h"
#include "master/MasterFishLottery.h"
#include "master/MasterFood.h"
#include "master/MasterFortune.h"
#include "master/MasterInterior.h"
