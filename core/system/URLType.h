// URLType (GameSystem::URLType): the kinds of web page the game links to, apart from the game-system object so that the UI root's seam can name it.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_GAME_SYSTEM_URL_TYPE(X)                                                               \
    X(None, 0) X(AppDownload, 1) X(Regal, 2) X(TermsOfService, 3) X(ProductionStaff, 4) X(Contact, 5) \
    X(WhatsNew, 6) X(ItemDetails, 7) X(CostumeGachaInfo, 8) X(FightGachaInfo, 9) X(InteriorGachaInfo, 10) \
    X(Maintenance, 11)
KINGDOM_ENUM(URLType, int32_t, KINGDOM_GAME_SYSTEM_URL_TYPE)
#undef KINGDOM_GAME_SYSTEM_URL_TYPE

} // namespace kingdom
