// DungeonTrapAnalyze: preloads the effects of every trap a dungeon's stages can draw.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/EffectSeTemporaryLoad.h"

namespace kingdom {

class DungeonTrapAnalyze : public EffectSeTemporaryLoad {
public:
    std::string_view TypeName() const override { return "DungeonTrapAnalyze"; }

    // Nothing while sound effects are off or when the dungeon has no stage.
    void Set(uint32_t dungeonId);
};

} // namespace kingdom
