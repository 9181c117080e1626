// Step: one step of a road as read from its line, the kind of step it is (its entry of the step table: its words, how it is read, what it does each frame and why it gives up), and what the step under way keeps from frame to frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace kingdom::road {

class ScriptPlayer;
class StepWords;
struct StepKind;

// Takes each line the road prints.
using StatusLine = std::function<void(const std::string&)>;

// A step as its line reads it.
struct Step {
    int number = 0;
    std::string text;      // the step as written, blanks around it removed
    bool optional = false;
    const StepKind* kind = nullptr;
    std::string name;      // NAME, CLASS, SCENE, PATH, TAG, AREA or TEXTID
    std::string text2;     // TEXT of type, see, choose and wait-zone-button, PATH of tap-until-gone and while
    int64_t number2 = 0;   // N of frames, days and repeat, K of wait-zone-button, ITEM of hold and use
    int32_t enumValue = 0; // the parsed TEXTID, TAG or AREA
    float value = 0;       // VALUE of slide
    bool textId = false;   // the WORD of alert is a system text id (enumValue)
    double limit = 30;     // seconds of game time
    bool namedFirst = false; // choose TEXT in PATH
    std::unique_ptr<ScriptPlayer> included; // the road of an include or while step
    std::unique_ptr<Step> repeated; // STEP of a repeat step

    Step();
    Step(Step&&) noexcept;
    Step& operator=(Step&&) noexcept;
    ~Step();
};

// What one frame of a step came to.
enum class Progress { Waits, Done, Fails };

// What the step under way keeps from frame to frame; made anew as each step begins.
struct StepRun {
    engine::Runtime* runtime = nullptr; // the frame's
    const StatusLine* print = nullptr;  // the road's output, for the lines a step prints itself
    std::string label;                  // "step N: TEXT", as the step's own lines begin
    bool quiet = false;                 // a repeat prints no line for each time
    double start = 0;                   // game seconds as the step began

    int64_t framesLeft = -1;
    int32_t dayTarget = -1;
    // A day change has run since the day index reached a days step's target.
    bool dayChangeSeen = false;
    int actWait = 0;
    // An act at a zone has been tried there: a panel or an alert that opens since ends the step.
    bool actTried = false;
    // The area an act at an exit began in (-1: none yet); leaving it ends the step.
    int32_t actLeaving = -1;
    // The panels open (their objects' ids) as the walk into an exit began or the act at a zone was
    // first tried.
    std::vector<uint64_t> panelsBefore;
    // The times a repeat step's action was taken, and whether one is under way.
    int64_t repeatCount = 0;
    bool repeatActing = false;
    int whileRounds = 0;       // rounds a while step has begun
    bool whileInRound = false; // a while step's road is being played
    bool warpAsked = false;
    // A scene change has been under way in a frame of the step.
    bool changeSeen = false;
    // Why the tap under way was not taken yet, for its give-up.
    std::string tapWait;
    // What the step came to, told after its "ok" (the alert an exit opened, a repeat's times).
    std::string doneNote;
    // Why a step that Fails failed (an included road's failure).
    std::string failure;

    void Print(const std::string& line) const
    {
        if (print && *print) {
            (*print)(line);
        }
    }
};

// How the player and the repeat step treat a kind of step.
enum class StepRole {
    Other,
    Days,         // its frames last the day frame step
    IncludesFile, // include, while: the road's reading reads the file it names
    FieldAction,  // repeat takes it again once the player is idle in a running world
    TapAction,    // repeat takes it again as soon as it can be
};

// One kind of step: an entry of the step table.
struct StepKind {
    std::string_view verb;
    std::string_view usage;
    std::string_view meaning;
    StepRole role = StepRole::Other;
    // Reads the step's arguments from its words; false with why when they do not read.
    bool (*read)(Step& step, const StepWords& words, std::string& why) = nullptr;
    // One frame of the step.
    Progress (*act)(StepRun& run, const Step& step) = nullptr;
    // What the step waited for and what it saw, once its limit has passed.
    std::string (*giveUp)(const StepRun& run, const Step& step) = nullptr;
};

} // namespace kingdom::road
