// MasterGroupQuests: the row types of the master tables of quests, messages, login bonuses, shops and sales, for the registry's lookups.
#pragma once

#include <functional>

#include "master/MasterLoginbonus.h"
#include "master/MasterMessage.h"
#include "master/MasterQuest.h"
#include "master/MasterSale.h"
#include "master/MasterShop.h"
