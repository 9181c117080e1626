// MasterGroupLife: the row types of the master tables of costumes, accessories, interiors, crops, food, fortunes, fish and fish lotteries, for the registry's lookups.
#pragma once
