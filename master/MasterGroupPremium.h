// MasterGroupPremium: the row types of the master tables of item fusion, gems, premium rows and gacha, for the registry's lookups.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "master/MasterGacha.h"
#include "master/MasterGem.h"
#include "master/MasterItemFusion.h"
#include "master/MasterPremium.h"
