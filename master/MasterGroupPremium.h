// MasterGroupPremium: the row types of the master tables of item fusion, gems, premium rows and gacha, for the registry's lookups.
#pragma once
