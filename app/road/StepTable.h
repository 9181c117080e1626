// StepTable: the steps a road may take, one entry a verb in the order the README lists them, and the reading of a step's line through it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/road/Step.h"

namespace kingdom::road {

struct RoadWords;

class StepTable {
public:
    // Every kind of step; the README's list of steps is this table (`kingdom --list steps` prints it).
    static std::span<const StepKind* const> All();
    // The kind of step of that verb; null for none.
    static const StepKind* Find(std::string_view verb);
    // Reads the step from its text (an "optional" first, then the verb and what that kind of step
    // takes); words, when given, are the loaded data's, which a warp, hold or use step must name.
    // False with why when the line does not read.
    static bool Read(Step& step, const RoadWords* words, std::string& why);
};

} // namespace kingdom::road
