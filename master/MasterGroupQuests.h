// MasterGroupQuests: the row types of the master tables of quests, messages, login bonuses, shops and sales, for the registry's lookups.
#pragma once
