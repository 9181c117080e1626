// GachaPanel: the lottery screen; so far the tabs it opens on.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

class GachaPanel {
public:
#define KINGDOM_GACHA_PANEL_MODE(X) X(Costume, 0) X(Amber, 1) X(Weapon, 2) X(Interior, 3)
    KINGDOM_ENUM_IN_CLASS(Mode, int32_t, KINGDOM_GACHA_PANEL_MODE)
#undef KINGDOM_GACHA_PANEL_MODE
};

} // namespace kingdom
