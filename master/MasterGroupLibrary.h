// MasterGroupLibrary: the row types of the master tables of guides, guide books, books, histories, limited events, local notices and distribution, for the registry's lookups.
#pragma once

#include "master/MasterLimitedEvent.h"
