// ScriptPlayer: a road read into its steps, its includes read, and its steps played in order, each ending with its line.
#include "app/road/ScriptPlayer.h"

#include <filesystem>

#include "app/road/RoadFile.h"
#include "app/road/Screen.h"
#include "app/road/StepTable.h"
#include "platform/engine/Time.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

// Reads a road's lines into steps once, at construction, then plays them from calls made once a
// frame. An include or while step owns a nested ScriptPlayer, so a road is a tree of players and
// restarting, quiet and the watcher are handed down it. During play, current points to the step
// under way and run holds its state. Both report and fail end a step by printing its line,
// advancing current and dropping run. The first read error empties steps and stays in error, which
// Step then turns into a failure.
Step::Step() = default;
Step::Step(Step&&) noexcept = default;
Step& Step::operator=(Step&&) noexcept = default;
Step::~Step() = default;

ScriptPlayer::ScriptPlayer(std::vector<std::string> lines, StatusLine status, std::string folder, int depth,
                           std::string stepPrefix, std::shared_ptr<const RoadWords> words)
    : status(std::move(status)), folder(std::move(folder)), depth(depth), stepPrefix(std::move(stepPrefix)),
      words(std::move(words)), failedSaves(WorldData::FailedSaveCount())
{
    RoadFile::SkipByteOrderMark(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& raw = lines[i];
        // A NUL would cut a name where the file calls meet it: the step would play another than it says.
        if (raw.find('\0') != std::string::npos) {
            error = "line " + std::to_string(i + 1) + ": the line holds a NUL byte";
            steps.clear();
            return;
        }
        if (!RoadFile::IsStepLine(raw)) {
            continue;
        }
        road::Step step;
        // Counts every line from 1, skipped ones too: a first step on the file's third line has
        // number 3, though its printed line says step 1.
        step.number = static_cast<int>(i + 1);
        step.text = RoadFile::StepText(raw);
        std::string why;
        // The parameter words has been moved from and hides the member, so without this-> Read
        // would get a null pointer and check no names.
        if (!StepTable::Read(step, this->words.get(), why)) {
            error = "line " + std::to_string(step.number) + ": " + why;
            steps.clear();
            return;
        }
        steps.push_back(std::move(step));
    }
    // Only the outermost player makes this walk; nested players, at depth 1 and beyond, skip it.
    if (depth == 0) {
        // Before any include is read and kept, the files that the include and while steps name are
        // walked as loadIncludes will read them: a road that its includes take past the limits is
        // refused, naming the include.
        const auto includedFile = [](const std::string& text) -> std::optional<std::string> {
            road::Step step;
            step.text = text;
            std::string why;
            if (!StepTable::Read(step, nullptr, why) || step.kind->role != StepRole::IncludesFile) {
                return std::nullopt;
            }
            return step.name;
        };
        if (std::string why = RoadFile::ExpansionRefusal(lines, this->folder, includedFile); !why.empty()) {
            error = std::move(why);
            steps.clear();
            return;
        }
    }
    loadIncludes();
}

void ScriptPlayer::loadIncludes()
{
    for (size_t i = 0; i < steps.size(); ++i) {
        road::Step& step = steps[i];
        if (step.kind->role != StepRole::IncludesFile) {
            continue;
        }
        std::string why;
        const std::filesystem::path path = std::filesystem::path(folder) / step.name;
        std::optional<std::vector<std::string>> lines;
        if (depth >= RoadFile::maxIncludeDepth) {
            why = "includes nest deeper than " + std::to_string(RoadFile::maxIncludeDepth);
        } else if (const std::string refused = RoadFile::Refusal(path.string()); !refused.empty()) {
            why = refused;
        } else if (lines = RoadFile::ReadLines(path.string()); !lines) {
            why = "'" + path.string() + "' cannot be read";
        } else {
            // The included file's own folder becomes the base for its includes. The prefix grows
            // with each level: an include at index 2 gives "3.", and one at index 1 inside it
            // gives "3.2.".
            step.included.reset(new ScriptPlayer(std::move(*lines), status, path.parent_path().string(), depth + 1,
                                                 stepPrefix + std::to_string(i + 1) + ".", words));
            if (!step.included->Error().empty()) {
                why = step.name + " " + step.included->Error();
            }
        }
        if (!why.empty()) {
            // Built before steps.clear(), which destroys the step that the reference names.
            error = "line " + std::to_string(step.number) + ": " + why;
            steps.clear();
            return;
        }
    }
}

std::string ScriptPlayer::CurrentStep() const
{
    if (current >= steps.size()) {
        return {};
    }
    return steps[current].included ? steps[current].included->CurrentStep() : steps[current].text;
}

bool ScriptPlayer::InDays() const
{
    return current < steps.size() &&
           (steps[current].kind->role == StepRole::Days || (steps[current].included && steps[current].included->InDays()));
}

ScriptPlayer::Status ScriptPlayer::Step(engine::Runtime& runtime)
{
    if (!error.empty()) {
        // The refusal is printed once, as failure is filled from then on; Restart empties it, so a
        // new round prints it again.
        if (failure.empty()) {
            failure = error;
            status("script: refused: " + error);
        }
        return Status::Failed;
    }
    // Steps that end go on to the next in the same call, so one frame can finish several; only a
    // step still waiting returns Running.
    while (current < steps.size()) {
        const road::Step& step = steps[current];
        // Label and start time are set once per step, so its limit counts from its first try.
        if (!run) {
            run.emplace();
            run->label = "step " + stepPrefix + std::to_string(current + 1) + ": " + step.text;
            run->start = engine::Time::UnscaledTime();
        }
        // A save that failed while the step waited is the road's failure, not something to wait out.
        if (WorldData::FailedSaveCount() != failedSaves) {
            failedSaves = WorldData::FailedSaveCount();
            return fail("a save failed");
        }
        run->runtime = &runtime;
        run->print = &status;
        run->quiet = quiet;
        const Progress progress = step.kind->act(*run, step);
        if (progress == Progress::Done) {
            report(run->doneNote.empty() ? std::string("ok") : "ok, " + run->doneNote);
            continue;
        }
        if (progress == Progress::Fails) {
            return fail(run->failure);
        }
        // Checked after act, so a step that comes about in a late frame still counts as done. With
        // limit 2 and one-second frames, tries fall at 0, 1, 2 and 3 seconds, and the last one
        // gives up.
        if (engine::Time::UnscaledTime() - run->start > step.limit) {
            // A skipped step says why, as the same step would fail.
            const std::string why = "timeout; " + step.kind->giveUp(*run, step);
            if (step.optional) {
                report("skipped: " + Screen::OneLine(why));
                continue;
            }
            return fail(why);
        }
        return Status::Running;
    }
    return Status::Done;
}

void ScriptPlayer::Restart()
{
    current = 0;
    run.reset();
    failure.clear();
    for (road::Step& step : steps) {
        if (step.included) {
            step.included->Restart();
        }
    }
}

void ScriptPlayer::SetQuiet(bool value)
{
    quiet = value;
    for (road::Step& step : steps) {
        if (step.included) {
            step.included->SetQuiet(value);
        }
    }
}

void ScriptPlayer::SetAfterStep(std::function<void()> watch)
{
    afterStep = std::move(watch);
    for (road::Step& step : steps) {
        if (step.included) {
            // Passes the member, as value-wise the parameter watch is already moved from; each
            // nested player keeps its own copy.
            step.included->SetAfterStep(afterStep);
        }
    }
}

void ScriptPlayer::report(const std::string& outcome)
{
    status("step " + stepPrefix + std::to_string(current + 1) + ": " + steps[current].text + ": " + outcome);
    // Moves on before Watch, so the watcher already sees the next step as current.
    ++current;
    run.reset();
    Watch();
}

ScriptPlayer::Status ScriptPlayer::fail(const std::string& why)
{
    // A copy is needed: why may refer to run->failure, which report destroys along with run.
    const std::string told = Screen::OneLine(why);
    // Must come before report, which advances current past the failed step.
    failure = "line " + std::to_string(steps[current].number) + " (" + steps[current].text + "): " + told;
    report(told);
    return Status::Failed;
}

} // namespace kingdom::road
