// ScriptPlayer: plays a road's steps against the running game, one step at a time, with a line per step as it ends.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/road/Step.h"
#include "app/road/StepWords.h"

namespace engine {
class Runtime;
}

namespace kingdom::road {

// Every line is read before the first step runs (RoadFile tells how a road's lines read): an unknown
// step, a missing or malformed argument or extra words make the whole road refused, naming the line.
//
// Limits are seconds of game time (the frames' steps added up, whatever their real duration), so a
// run repeats exactly; a step waits at most its limit (30 unless given) and a step prefixed
// "optional" is skipped when it does not come about within its limit instead of failing the road.
// A step that gives up says what it saw, and so does a skipped one. The steps are those of StepTable.
class ScriptPlayer {
public:
    enum class Status { Running, Done, Failed };
    using StatusLine = road::StatusLine;

    // Reads every line at once, and the roads it includes from folder (empty: the working folder); a
    // road with a malformed line plays nothing and its Step() fails at once (Error() tells the line
    // and why). With words, a warp, hold or use step naming what the data lacks is malformed too.
    ScriptPlayer(std::vector<std::string> lines, StatusLine status, std::string folder = {},
                 std::shared_ptr<const RoadWords> words = nullptr)
        : ScriptPlayer(std::move(lines), std::move(status), std::move(folder), 0, {}, std::move(words))
    {
    }

    // "line N: why" of the first malformed line; empty when every line reads.
    const std::string& Error() const { return error; }
    size_t StepCount() const { return steps.size(); }
    // The line of the step under way; empty once the road has ended.
    std::string CurrentStep() const;
    // True while the step under way is a "days" step.
    bool InDays() const;
    // The frame step of a "days" step's frames (0: the usual frame); the frame loop asks FrameSeconds.
    void SetDayFrameSeconds(float seconds) { dayFrameSeconds = seconds; }
    // The step of the next frame: the day frame step during a "days" step, otherwise usual.
    float FrameSeconds(float usual) const { return InDays() && dayFrameSeconds > 0 ? dayFrameSeconds : usual; }
    // Under quiet a repeat step prints only its own line, with the times its action was taken, not a
    // line for each time; the included roads follow.
    void SetQuiet(bool value);
    // Runs after each step's line, the included roads' steps too: what watches the game tells what a
    // step did (a choice taken, an alert pressed) at that step, before the next one in the same frame.
    void SetAfterStep(std::function<void()> watch);
    // Runs that watcher now: the frame loop calls it after each frame, before the headless answers act
    // on what the frame opened (an alert they press in the same frame is told as it opened).
    void Watch() const
    {
        if (afterStep) {
            afterStep();
        }
    }
    // Once the road has failed: "line N (STEP): why".
    const std::string& Failure() const { return failure; }

    // Called once before each frame: tries the current step and moves on when it is done.
    Status Step(engine::Runtime& runtime);
    // Plays the road again from its first step (a while step's next round).
    void Restart();

private:
    ScriptPlayer(std::vector<std::string> lines, StatusLine status, std::string folder, int depth,
                 std::string stepPrefix, std::shared_ptr<const RoadWords> words);
    // Reads the roads of the include and while steps; a failure sets error.
    void loadIncludes();
    // The line that ends the step under way, and the move to the next step.
    void report(const std::string& outcome);
    Status fail(const std::string& why);

    std::vector<road::Step> steps;
    StatusLine status;
    std::string folder;
    int depth = 0;
    // Before a step's number in its line: "N." inside the include step N.
    std::string stepPrefix;
    std::shared_ptr<const RoadWords> words;
    std::string error;
    std::string failure;
    float dayFrameSeconds = 0;
    bool quiet = false;
    std::function<void()> afterStep;
    size_t current = 0;
    // The step under way; none until it begins.
    std::optional<StepRun> run;
    // The failed saves counted so far; a new one fails the step under way.
    uint32_t failedSaves = 0;
};

} // namespace kingdom::road
