// The steps that play other steps: an action repeated until a panel opens, a road included in place, a road played again while an object is there, and a step that may be skipped.
#include "app/road/Steps.h"

#include <limits>

#include "app/road/RoadFile.h"
#include "app/road/Screen.h"
#include "app/road/ScriptPlayer.h"
#include "app/road/StepTable.h"
#include "app/road/StepWords.h"
#include "app/road/Waiting.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

namespace {

// A while step plays its road at most this many times.
constexpr int MaxWhileRounds = 100;

// ---- repeat ----

bool ReadRepeat(Step& step, const StepWords& words, std::string& why)
{
    const std::vector<std::string>& args = words.Args();
    if (args.size() < 4 || args[1] != "until") {
        why = "repeat needs 'N until CLASS STEP'";
        return false;
    }
    const std::optional<int64_t> count = StepWords::Count(args[0], 10000);
    if (!count || *count < 1) {
        why = "'" + args[0] + "' is not a number of times";
        return false;
    }
    step.number2 = *count;
    step.name = args[2];
    step.repeated = std::make_unique<Step>();
    step.repeated->number = step.number;
    step.repeated->text = words.AfterArgs(3);
    if (!StepTable::Read(*step.repeated, nullptr, why)) {
        return false;
    }
    const StepRole role = step.repeated->kind->role;
    if (step.repeated->optional || (role != StepRole::FieldAction && role != StepRole::TapAction)) {
        why = "repeat takes an action step, not '" + step.repeated->text + "'";
        return false;
    }
    step.limit = step.repeated->limit * static_cast<double>(*count);
    return true;
}

// "taken K of N times": the times the repeat step under way has taken its action.
std::string RepeatTimes(const StepRun& run, const Step& step)
{
    return "taken " + std::to_string(run.repeatCount) + " of " + std::to_string(step.number2) +
           (step.number2 == 1 ? " time" : " times");
}

// Takes the action again, a field action each time the player is idle in the running world, until
// the panel opens; after the last time it only waits for the panel.
Progress RepeatFrame(StepRun& run, const Step& step)
{
    if (Screen::HasPanel(step.name)) {
        run.doneNote = RepeatTimes(run, step);
        return Progress::Done;
    }
    const Step& action = *step.repeated;
    if (!run.repeatActing) {
        if (run.repeatCount >= step.number2) {
            return Progress::Waits;
        }
        // A field action waits until the last one's work is over; a tap is taken as soon as it can be.
        HumanData* player = WorldData::PlayerData();
        const bool idle = Screen::Hud() != nullptr && !WorldData::IsPauseWorld() && player && !player->IsWorkingMotion();
        if (action.kind->role == StepRole::FieldAction && !idle) {
            return Progress::Waits;
        }
        run.repeatActing = true;
        run.actWait = 0;
        run.actLeaving = -1;
        run.actTried = false;
        run.tapWait.clear();
    }
    run.doneNote.clear();
    if (action.kind->act(run, action) == Progress::Done) {
        run.repeatActing = false;
        ++run.repeatCount;
        if (!run.quiet) {
            run.Print(run.label + ": " + RepeatTimes(run, step) + (run.doneNote.empty() ? "" : ", " + run.doneNote));
        }
    }
    run.doneNote.clear();
    return Progress::Waits;
}

// What the repeat took and what it waits for now: while times remain, the time under way or what the
// next time waits for; once every time is taken, only the state now, since no time comes after.
std::string RepeatGiveUp(const StepRun& run, const Step& step)
{
    const Step& action = *step.repeated;
    const bool field = action.kind->role == StepRole::FieldAction;
    const bool spent = run.repeatCount >= step.number2;
    const std::string now = run.repeatActing ? "the time under way: " + action.kind->giveUp(run, action)
                            : spent          ? (field ? Waiting::FieldState() : Waiting::ScreenState())
                            : field ? "the next time waits for the player idle in a running world: " + Waiting::FieldState()
                                    : Waiting::ScreenState();
    return RepeatTimes(run, step) + "; " + step.name + (spent ? " never opened" : " did not open") + "; " + now;
}

// ---- include, while ----

bool ReadInclude(Step& step, const StepWords& words, std::string& why)
{
    if (words.Rest().empty()) {
        why = "include needs a file";
        return false;
    }
    step.name = words.Rest();
    step.limit = std::numeric_limits<double>::infinity();
    return true;
}

Progress IncludeFrame(StepRun& run, const Step& step)
{
    const ScriptPlayer::Status inner = step.included->Step(*run.runtime);
    if (inner == ScriptPlayer::Status::Failed) {
        run.failure = step.name + " " + step.included->Failure();
        return Progress::Fails;
    }
    return inner == ScriptPlayer::Status::Done ? Progress::Done : Progress::Waits;
}

bool ReadWhile(Step& step, const StepWords& words, std::string& why)
{
    // The path may hold blanks; the file is what follows the last " include ".
    const std::string& rest = words.Rest();
    const std::string separator = " include ";
    const size_t split = rest.rfind(separator);
    if (split == std::string::npos || split == 0 || split + separator.size() >= rest.size()) {
        why = "while needs PATH include FILE";
        return false;
    }
    step.text2 = rest.substr(0, split);
    step.name = rest.substr(split + separator.size());
    step.limit = std::numeric_limits<double>::infinity();
    return true;
}

// Plays the road again from its start while the object is there and active as a round would begin;
// a round that ends begins the next in the same frame.
Progress WhileFrame(StepRun& run, const Step& step)
{
    for (;;) {
        if (!run.whileInRound) {
            engine::GameObject* object = engine::GameObject::Find(step.text2);
            if (!object || !object->ActiveInHierarchy()) {
                run.doneNote = std::to_string(run.whileRounds) + (run.whileRounds == 1 ? " round" : " rounds");
                return Progress::Done;
            }
            if (run.whileRounds >= MaxWhileRounds) {
                run.failure = "still there after " + std::to_string(MaxWhileRounds) + " rounds";
                return Progress::Fails;
            }
            ++run.whileRounds;
            step.included->Restart();
            run.whileInRound = true;
        }
        const ScriptPlayer::Status inner = step.included->Step(*run.runtime);
        if (inner == ScriptPlayer::Status::Running) {
            return Progress::Waits;
        }
        if (inner == ScriptPlayer::Status::Failed) {
            run.failure = step.name + " " + step.included->Failure();
            return Progress::Fails;
        }
        run.whileInRound = false;
    }
}

// ---- optional ----

// "optional" is read as the prefix of the step after it; a second one is no step of its own.
bool ReadOptional(Step& /*step*/, const StepWords& /*words*/, std::string& why)
{
    why = "'optional' cannot follow 'optional'";
    return false;
}

} // namespace

const StepKind RepeatStep{
    "repeat", "repeat N until PANEL STEP",
    "the action step STEP (act, talk, tap, tap-hud, tap-marker, action-key) is taken again until a "
    "stacked panel PANEL (a class or an object's name) is open, at most N times; a field action each time once the world runs "
    "and the player is idle; after the Nth time only the panel is waited for, until N times STEP's limit have "
    "passed; one that gives up says how many times it took (taken N of N times; PANEL never opened) and, while "
    "times remain, what the next time waits for",
    StepRole::Other, ReadRepeat, RepeatFrame, RepeatGiveUp};
const StepKind IncludeStep{
    "include", "include FILE",
    "the steps of the road FILE (a path from this road's folder; a regular file of at most 1 MB, as a road "
    "is) are played in its place; their lines are numbered \"step N.M\"",
    StepRole::IncludesFile, ReadInclude, IncludeFrame, ScreenGiveUp};
const StepKind WhileStep{
    "while", "while PATH include FILE",
    "while the object at PATH is there and active when a round would begin, the steps of FILE are played "
    "again from the start (at most 100 rounds)",
    StepRole::IncludesFile, ReadWhile, WhileFrame, ScreenGiveUp};
const StepKind OptionalStep{"optional", "optional STEP",
                            "STEP is skipped, not failed, when it does not come about within its limit; its line says "
                            "why, as the step would fail",
                            StepRole::Other, ReadOptional, nullptr, nullptr};

} // namespace kingdom::road
