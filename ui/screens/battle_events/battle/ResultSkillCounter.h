// ResultSkillCounter: the skill count-up that the battle and dungeon result screens share: copies of the six slots' skills, the gain left to count into each, and whether each copy rose.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "battle/SkillData.h"

namespace kingdom {

class SkillInfoDrawer;

class ResultSkillCounter {
public:
    static constexpr size_t Length = static_cast<size_t>(SkillSlot::SpSkill);

    // Slot index + 1 counts `gain` into a copy of `skill` (an empty skill for a slot without one).
    void Set(size_t index, const SkillData& skill, int32_t gain);
    const SkillData& Skill(size_t index) const { return skills[index]; }
    int32_t ExpLeft(size_t index) const { return exps[index]; }
    bool Rose(size_t index) const { return rose[index]; }

    // One display pass over the drawers (`drawer(index)`, null when unbound). The first pass shows
    // each skill whole; later ones add 1 (everything left when `skip`) and redraw level and
    // experience. A slot whose copy rose keeps its level in the warning colour on every redraw
    // until the screen closes. Returns how many copies rose in this pass.
    int Pass(const std::function<SkillInfoDrawer*(size_t)>& drawer, bool first, bool skip);

private:
    std::array<SkillData, Length> skills{};
    std::array<int32_t, Length> exps{};
    std::array<bool, Length> rose{};
};

} // namespace kingdom
