// StepTable: the table of the steps and the reading of a step's line: its "optional", its verb and its arguments.
#include "app/road/StepTable.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/road/StepWords.h"
#include "app/road/Steps.h"

namespace kingdom::road {

namespace {

// A verb is known to the reader only if its entry is listed here. Find takes the first match, so a
// verb listed twice would hide the later entry.
constexpr const StepKind* Table[] = {
    &WaitSceneStep, &WaitChangeStep, &WaitPanelStep, &WaitGoneStep, &WaitHudStep, &WaitHudActiveStep, &WaitIdleStep,
    &WaitZoneButtonStep, &FramesStep, &DaysStep, &TapStep, &TapHudStep, &TapEntryStep, &TapUntilGoneStep,
    &TapMarkerStep, &ActionKeyStep, &AlertStep, &TypeStep, &PasteStep, &ChooseStep, &SlideStep, &SeeStep,
    &PanelsStep, &StatusStep, &CloseWebStep, &ActStep, &TalkStep, &WarpStep, &HoldStep, &UseStep, &RepeatStep,
    &IncludeStep, &WhileStep, &OptionalStep,
};

} // namespace

std::span<const StepKind* const> StepTable::All()
{
    // The array has static storage, so the span stays valid for the whole run.
    return Table;
}

const StepKind* StepTable::Find(std::string_view verb)
{
    const auto found = std::find_if(std::begin(Table), std::end(Table), [verb](const StepKind* kind) { return kind->verb == verb; });
    return found == std::end(Table) ? nullptr : *found;
}

// The text must hold at least one word, since the first is read unchecked. On false, step may
// already be marked optional or have its kind set.
bool StepTable::Read(Step& step, const RoadWords* words, std::string& why)
{
    const std::vector<std::string> split = StepWords::Split(step.text);
    // Index of the verb: for "optional tap UI Root/B" it becomes 1, so Find gets "tap".
    size_t at = 0;
    if (split[0] == "optional") {
        step.optional = true;
        at = 1;
        if (split.size() == 1) {
            why = "'optional' needs a step after it";
            return false;
        }
    }
    step.kind = Find(split[at]);
    if (!step.kind) {
        why = "unknown step '" + split[at] + "'";
        return false;
    }
    return step.kind->read(step, StepWords(step.text, at, words), why);
}

} // namespace kingdom::road
