// ScriptPlayer: plays a list of player steps against the running game, one step at a time, with a status line per step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
class WebView;
}

namespace kingdom {
class AlertPanel;
class AreaMainPanel;
class ZoneCell;
}

namespace kingdom::road {

// One step a line. A line whose first character that is not blank is "#" is a comment; a "#" later
// in a line is part of the step. A UTF-8 byte-order mark at the start is skipped. Every line is read
// before the first step runs: an unknown step, a missing or malformed argument or extra words make
// the whole script refused, naming the line.
//
// Limits are seconds of game time (the frames' steps added up, whatever their real duration), so a
// run repeats exactly; a step waits at most its limit (30 unless given) and a step prefixed
// "optional" is skipped when it does not come about within its limit instead of failing the script.
// A step that gives up says what it saw, and so does a skipped one. The waits take a panel by its
// class or its object's name. The steps are those of StepTable below.
//
// A comment line "# options: ..." in a road names the app's options it is played with (for example
// `--seed 7 --day-frame-seconds 0.5`, or the development server's `--refuse-saves N` and
// `--event-table NAME`); the app takes those the command line does not give, and scripts/roads.sh and
// the road tests play it with them. A "pending" comment line says what the road starts from that the
// game cannot reach yet; roads.sh skips it.

// One kind of step: how it is written and what it waits for or does. The README's list of steps is
// this table (`kingdom --list steps` prints it).
struct StepKind {
    std::string_view verb;
    std::string_view usage;
    std::string_view meaning;
};

inline constexpr StepKind StepTable[] = {
    {"wait-scene", "wait-scene NAME [SECONDS]", "the active scene is NAME"},
    {"wait-change", "wait-change SCENE [SECONDS]", "the game asked for a change to SCENE"},
    {"wait-panel", "wait-panel PANEL [SECONDS]",
     "a stacked panel PANEL is open: PANEL is the panel's class or its object's name (with or without \"(Clone)\"), "
     "as panels and a wait that gives up print them (kingdom --list panels names the classes with their objects)"},
    {"wait-gone", "wait-gone PANEL [SECONDS]", "no stacked panel PANEL (a class or an object's name) is open"},
    {"wait-hud", "wait-hud [SECONDS]",
     "the field's HUD is open and the world runs: no pause holds it and no save under way or fade holds its clock"},
    {"wait-hud-active", "wait-hud-active PATH [SECONDS]", "the HUD's object at PATH (below the HUD) is active"},
    {"wait-idle", "wait-idle [SECONDS]",
     "the world runs, as for wait-hud, and the player works no motion (a work has ended)"},
    {"wait-zone-button", "wait-zone-button K TEXT [SECONDS]", "the player plate's zone button K shows with the label TEXT"},
    {"frames", "frames N", "N frames run"},
    {"days", "days N [SECONDS]",
     "N in-game days pass: the day index has grown by N and the morning's day change of the last of them has "
     "begun and ended (limit by default 1800 s of game time a day, and 1800 more; an in-game day is 900 s); its "
     "frames last the day frame step if set"},
    {"tap", "tap PATH",
     "a tap on the button at PATH (the rest of the line) is taken: the button is there, active, enabled and "
     "not covered, its panel takes taps, and its handler ran; until then the step waits"},
    {"tap-hud", "tap-hud PATH", "a tap, as tap takes it, on the HUD's button at PATH (below the HUD's object)"},
    {"tap-entry", "tap-entry PATH = TEXT", "a tap, as tap takes it, on the first button below PATH whose label reads TEXT"},
    {"tap-until-gone", "tap-until-gone PANEL [SECONDS] PATH",
     "while a stacked panel PANEL (a class or an object's name) is open, the button at PATH is tapped every 6 frames; "
     "done once no such panel is open (at once when none was)"},
    {"tap-marker", "tap-marker TAG", "a tap on the HUD marker of the place of that tag nearest the player"},
    {"action-key", "action-key", "the action key is pressed while the player's menu offers a button"},
    {"alert", "alert WORD [SECONDS]",
     "the top alert's button that shows WORD is pressed: WORD is the button's word as the game prints it (Man) or the "
     "system text id of that word (AdultMale; kingdom --list texts names the ids with their words)"},
    {"type", "type PATH = TEXT", "the field at PATH takes TEXT"},
    {"paste", "paste PATH", "the field at PATH takes the clipboard's text, once the clipboard holds one"},
    {"choose", "choose PATH = TEXT", "the popup list at PATH shows its entry TEXT (also written choose TEXT in PATH)"},
    {"slide", "slide PATH VALUE", "the slider at PATH is dragged to VALUE (0 to 1)"},
    {"see", "see PATH = TEXT",
     "the label (or popup list) at PATH shows TEXT (a line break in it written as \\n, as panels prints it) where "
     "a player reads it: it and every object above it active and through their first frame's start pass (the "
     "text id a template holds is never read), the label switched on and not fully transparent, no panel around "
     "it that draws nothing"},
    {"panels", "panels",
     "prints the open panels, top first, each with its class, and the top one's controls and shown labels as "
     "the steps that work them take them, each path whole from the scene's root: its active buttons (tap; a "
     "button that refuses taps marked (disabled), one without a click action (does nothing: no click action), the "
     "talk's log (moves the talk on) while a tap there does, else why it does nothing now; a list's cell whose "
     "path another cell takes first as the tap-entry step that takes it by its label), input fields (type), "
     "pull-downs (choose, with their entries), sliders (slide) and labels (see), as the frame shows them once "
     "its start pass has run"},
    {"status", "status",
     "prints the status line now: the player's name and place, the date and time of day, money, the items in "
     "the bag, HP (the fighter's in a battle) and the kingdom's citizens"},
    {"close-web", "close-web [SECONDS]",
     "the web view on screen is closed as its user closes it (the view's own close or the back key); the "
     "web panel then closes as the view reports it"},
    {"act", "act at TAG [SECONDS]",
     "the player walks to the nearest zone of the tag and acts there as the action button does; done once the "
     "act is taken, or once the act opens an alert or a panel (a fishing spot's bait list, an item's use to "
     "confirm), which its line names; at an exit (ExitN) the player walks into it, and the step is done once the "
     "exit has taken the player to another area and that area's scene runs with its HUD open and the world "
     "running, or once an alert or a panel opens on the way in (a refused dungeon's alert, an entrance hall's "
     "house list), which its line names"},
    {"talk", "talk [SECONDS]",
     "the player walks to the nearest citizen or steward in view and presses the plate's talk button once it "
     "shows; done once a talk is open"},
    {"warp", "warp AREA [SECONDS]",
     "the player is moved to AREA as a scripted event moves it; done once that area's scene runs with its HUD "
     "open and the world running"},
    {"hold", "hold ITEM [SECONDS]", "the player takes one of the bag's ITEM (an item id) in hand, once the world runs"},
    {"use", "use ITEM [SECONDS]", "the player uses one of the bag's ITEM as the bag's use does, once the world runs"},
    {"repeat", "repeat N until PANEL STEP",
     "the action step STEP (act, talk, tap, tap-hud, tap-marker, action-key) is taken again until a "
     "stacked panel PANEL (a class or an object's name) is open, at most N times; a field action each time once the world runs "
     "and the player is idle; after the Nth time only the panel is waited for, until N times STEP's limit have "
     "passed; one that gives up says how many times it took (taken N of N times; PANEL never opened)"},
    {"include", "include FILE",
     "the steps of the road FILE (a path from this road's folder; a regular file of at most 1 MB, as a road "
     "is) are played in its place; their lines are numbered \"step N.M\""},
    {"while", "while PATH include FILE",
     "while the object at PATH is there and active when a round would begin, the steps of FILE are played "
     "again from the start (at most 100 rounds)"},
    {"optional", "optional STEP",
     "STEP is skipped, not failed, when it does not come about within its limit; its line says why, as the "
     "step would fail"},
};

// The words of a road's steps that the loaded data decides: the areas that have a scene (warp) and
// the item ids of the item table (hold, use). A road naming another is refused when it is read.
struct RoadWords {
    std::set<std::string> scenedAreas;
    std::set<uint32_t> items;
};

class ScriptPlayer {
public:
    enum class Status { Running, Done, Failed };
    using StatusLine = std::function<void(const std::string&)>;

    // The most a road file (and a file it includes) may hold.
    static constexpr long long maxFileBytes = 1024 * 1024;

    // Reads every line at once, and the scripts it includes from folder (empty: the working folder); a
    // script with a malformed line plays nothing and its Step() fails at once (Error() tells the line
    // and why). With words, a warp, hold or use step naming what the data lacks is malformed too.
    ScriptPlayer(std::vector<std::string> lines, StatusLine status, std::string folder = {},
                 std::shared_ptr<const RoadWords> words = nullptr)
        : ScriptPlayer(std::move(lines), std::move(status), std::move(folder), 0, {}, std::move(words))
    {
    }

    // The file's lines; none when it cannot be read.
    static std::optional<std::vector<std::string>> ReadLines(const std::string& path);
    // Why the file cannot be a road (missing, no regular file, larger than maxFileBytes); empty when
    // it can. A folder, a device or a pipe would be read without end or not at all.
    static std::string FileRefusal(const std::string& path);
    // The text on one line: each line break written as a backslash and "n" (a carriage return as a
    // backslash and "r"), as the steps' outputs and the see step write them.
    static std::string OneLine(std::string_view text);
    // An alert as it shows, on one line: its title and message in quotes, then "with the buttons A, B".
    static std::string AlertText(const AlertPanel& alert);

    // "line N: why" of the first malformed line; empty when every line reads.
    const std::string& Error() const { return error; }
    size_t StepCount() const { return steps.size(); }
    // The line of the step under way; empty once the script has ended.
    std::string CurrentStep() const;
    // True while the step under way is a "days" step.
    bool InDays() const;
    // What holds the field's clock now, for a days step that timed out and for the tests.
    static std::string ClockHolds();
    static std::string SeenText(const std::string& path);
    // The open stacked panels, top first, then the top panel's controls as the steps that work them take
    // them (its active buttons "tap PATH", input fields "type PATH = TEXT", pull-downs "choose PATH =
    // TEXT", sliders "slide PATH VALUE") and its shown labels ("see PATH = TEXT"); each line begins
    // "panels: ". What no start pass has run on yet is not on screen: it is named as such, unread.
    static std::vector<std::string> OpenPanels();
    // Some part of the top panel has not been through a start pass yet, so that its words are not on
    // screen; the panels step waits a frame or two for them.
    static bool PanelWordsPending();
    // The frame step of a "days" step's frames (0: the usual frame); the frame loop asks FrameSeconds.
    void SetDayFrameSeconds(float seconds) { dayFrameSeconds = seconds; }
    // The step of the next frame: the day frame step during a "days" step, otherwise usual.
    float FrameSeconds(float usual) const { return InDays() && dayFrameSeconds > 0 ? dayFrameSeconds : usual; }
    // Under quiet a repeat step prints only its own line, with the times its action was taken, not a
    // line for each time; the included scripts follow.
    void SetQuiet(bool value);
    // Runs after each step's line, the included scripts' steps too: what watches the game tells what
    // a step did (a choice taken, an alert pressed) at that step, before the next one in the same frame.
    void SetAfterStep(std::function<void()> watch);
    // Runs that watcher now: the frame loop calls it after each frame, before the headless answers act
    // on what the frame opened (an alert they press in the same frame is told as it opened).
    void Watch() const
    {
        if (afterStep) {
            afterStep();
        }
    }
    // Once the script has failed: "line N (STEP): why".
    const std::string& Failure() const { return failure; }

    // Called once before each frame: tries the current step and moves on when it is done.
    Status Step(engine::Runtime& runtime);
    // Plays the script again from its first step (a while step's next round).
    void Restart();

private:
    struct Line {
        int number = 0;
        std::string text;      // the step as written, blanks around it removed
        bool optional = false;
        std::string verb;
        std::string name;      // NAME, CLASS, SCENE, PATH, TAG, AREA or TEXTID
        std::string text2;     // TEXT of type, see, choose and wait-zone-button, PATH of tap-until-gone
        int64_t number2 = 0;   // N of frames and days, K of wait-zone-button, ITEM of hold
        int32_t enumValue = 0; // the parsed TEXTID, TAG or AREA
        float value = 0;       // VALUE of slide
        bool textId = false;   // the WORD of alert is a system text id (enumValue)
        double limit = 30;     // seconds of game time
        bool namedFirst = false; // choose TEXT in PATH
        std::unique_ptr<ScriptPlayer> included; // the script of an include step
        std::unique_ptr<Line> repeated; // STEP of a repeat step
    };

    // Includes nest at most this deep, so a script that includes itself is refused.
    static constexpr int maxIncludeDepth = 8;
    // A while step plays its file at most this many times.
    static constexpr int maxWhileRounds = 100;

    ScriptPlayer(std::vector<std::string> lines, StatusLine status, std::string folder, int depth,
                 std::string stepPrefix, std::shared_ptr<const RoadWords> words);
    // Refuses a warp, hold or use step whose area or item the road's words lack; true without words.
    bool knownWords(const Line& line, std::string& why) const;
    // Reads the scripts of the include steps; a failure sets error.
    void loadIncludes();

    // The step read from one line; false with why when it cannot be read.
    static bool parse(Line& line, std::string& why);
    // True when the step is done, false while it waits.
    bool attempt(engine::Runtime& runtime, const Line& line);
    bool actAt(engine::Runtime& runtime, const Line& line);
    // An alert that was not open as the walk into an exit began (or the act at a zone was first tried),
    // as "the alert ... opened", else such a panel, once no save or fade holds the clock, as "the panel
    // NAME (class C) opened"; empty when none.
    std::string newlyOpened() const;
    // One frame of a repeat step: true once its panel is open.
    bool repeatUntil(engine::Runtime& runtime, const Line& line);
    // "taken K of N times": the times the repeat step under way has taken its action.
    std::string repeatTimes(const Line& line) const;
    bool talkToNearest();
    // The word the button an alert step presses shows: its system text id's text, or the word as
    // written.
    static std::string alertWord(const Line& line);
    // What a waiting step saw when it gave up: the field's state for the field's steps, the label for
    // see, what held a tap, and for every step the top alert and the open panels.
    std::string waitingFor(const Line& line) const;
    // The HUD, the world's pause, what holds its clock, the open panels and the player's working
    // motion, for a reason.
    static std::string fieldState();
    // The top alert's message and buttons, then the open panels top first.
    static std::string screenState();
    // What holds the world's clock although the world is not paused (a save under way, a fade);
    // empty while it runs.
    static std::string clockStands();
    // The web view on screen; null when none is shown.
    static engine::WebView* shownWebView();
    bool warp(engine::Runtime& runtime, const Line& line);
    // The area's scene runs with the player's actor placed, the HUD open and the world running.
    static bool areaRuns(engine::Runtime& runtime, std::string_view scene);
    static AreaMainPanel* hud();
    static ZoneCell* nearestMarker(int32_t tag);
    static bool hasPanel(const std::string& className);
    // Why a tap on the button at that object would not be taken now; empty when it would.
    static std::string tapRefusal(const engine::GameObject* object);
    // Taps the button once the tap would be taken; false (with why kept) while it would not.
    bool tapWhenTaken(engine::GameObject* object);

    void report(const std::string& outcome);
    Status fail(const std::string& why);

    std::vector<Line> steps;
    StatusLine status;
    std::string folder;
    int depth = 0;
    // Before a step's number in its status line: "N." inside the include step N.
    std::string stepPrefix;
    std::shared_ptr<const RoadWords> words;
    std::string error;
    std::string failure;
    float dayFrameSeconds = 0;
    bool quiet = false;
    std::function<void()> afterStep;
    size_t current = 0;
    bool started = false;
    double stepStart = 0;
    int64_t framesLeft = -1;
    int32_t dayTarget = -1;
    // A day change has run since the day index reached a days step's target.
    bool dayChangeSeen = false;
    // The failed saves counted so far; a new one fails the step under way.
    uint32_t failedSaves = 0;
    int actWait = 0;
    // An act at a zone has been tried there: a panel or an alert that opens since ends the step.
    bool actTried = false;
    // The area an act at an exit began in (-1: none yet); leaving it ends the step.
    int32_t actLeaving = -1;
    // The panels open (their objects' ids) as the walk into an exit began or the act at a zone was
    // first tried.
    std::vector<uint64_t> panelsBefore;
    // What the step under way came to, told after its "ok" (the alert an exit opened).
    std::string doneNote;
    // The times a repeat step's action was taken, and whether one is under way.
    int64_t repeatCount = 0;
    int whileRounds = 0;       // rounds a while step has begun
    bool whileInRound = false; // a while step's file is being played
    bool repeatActing = false;
    bool warpAsked = false;
    // Why the tap under way was not taken yet, for its timeout.
    std::string tapWait;
};

} // namespace kingdom::road
