// MasterGroupLibrary: the row types of the master tables of guides, guide books, books, histories, limited events, local notices and distribution, for the registry's lookups.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "master/MasterBook.h"
#include "master/MasterDistribution.h"
#include "master/MasterGuide.h"
#include "master/MasterGuideBook.h"
#include "master/MasterHistory.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterLocalNotice.h"
