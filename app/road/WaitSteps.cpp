// The steps that wait for the game: a scene, a scene change, a panel open or gone, the HUD and the running world, the player idle, a zone button, frames and in-game days.
#include "app/road/Steps.h"

#include <limits>
#include <optional>

#include "app/road/PlayerStatus.h"
#include "app/road/Screen.h"
#include "app/road/StepWords.h"
#include "app/road/Waiting.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

namespace {

// Game seconds of one in-game day: its 16 periods.
constexpr double DaySeconds = 16.0 * GameDate::KokuSec;

// The name is one word, for the word after it is read as the limit. "NAME 30" sets the limit 30,
// "NAME other" fails because "other" is not a number of seconds, and "NAME 3 4" fails with extra
// words after '3'.
bool ReadNameAndLimit(Step& step, const StepWords& words, std::string_view what, std::string& why)
{
    if (!words.Needs(1, what, why)) {
        return false;
    }
    step.name = words.Args()[0];
    return words.LimitAt(1, step, why);
}

// ---- wait-scene, wait-change ----

bool ReadScene(Step& step, const StepWords& words, std::string& why)
{
    return ReadNameAndLimit(step, words, "a scene name", why);
}

Progress WaitSceneFrame(StepRun& run, const Step& step)
{
    // This looks at a state, not at an event: a scene that is already active ends the step on its
    // first frame. WaitChangeFrame differs in that it has to see the change being asked.
    return run.runtime->ActiveScene().Name() == step.name ? Progress::Done : Progress::Waits;
}

std::string WaitSceneGiveUp(const StepRun& /*run*/, const Step& step)
{
    return "the scene " + step.name + " is not active: " + Waiting::SceneNow() + "; " + Waiting::ScreenState();
}

Progress WaitChangeFrame(StepRun& run, const Step& step)
{
    // Without a GameSystem nothing counts as asked. An empty optional compares unequal to every
    // name, so the test below needs no check of its own.
    const GameSystem* gs = GameSystem::Instance();
    const std::optional<std::string> asked = gs ? gs->loadingSceneName() : std::nullopt;
    // Set by a change to any scene, not just the awaited one, and never cleared here. It does not
    // affect the wait; WaitChangeGiveUp uses it to tell a change that came too early from one that
    // never came.
    run.changeSeen = run.changeSeen || asked.has_value();
    return asked == step.name ? Progress::Done : Progress::Waits;
}

// A change to the scene that came before the step (the scene is active, and no change ran since the
// step began) is told as such: the wait cannot see it any more.
std::string WaitChangeGiveUp(const StepRun& run, const Step& step)
{
    // All three must hold. Once a change was seen during the step, an active scene of that name no
    // longer proves that the change came before it, so the general message is used.
    if (!run.changeSeen && run.runtime && run.runtime->ActiveScene().Name() == step.name) {
        return "no change to " + step.name + " was asked since this step began; the active scene already is " + step.name +
               "; " + Waiting::ScreenState();
    }
    return "no change to " + step.name + " was asked: " + Waiting::SceneNow() + "; " + Waiting::ScreenState();
}

// ---- wait-panel, wait-gone ----

bool ReadPanel(Step& step, const StepWords& words, std::string& why)
{
    return ReadNameAndLimit(step, words, "a panel class", why);
}

Progress WaitPanelFrame(StepRun& /*run*/, const Step& step)
{
    // HasPanel is asked again on each frame and nothing is stored, so a panel that opened and
    // closed before the step began is not noticed.
    return Screen::HasPanel(step.name) ? Progress::Done : Progress::Waits;
}

std::string WaitPanelGiveUp(const StepRun& /*run*/, const Step& step)
{
    return "no stacked panel " + step.name + " is open; " + Waiting::ScreenState();
}

// The exact reverse of WaitPanelFrame, so it is also done at once for a panel that has not opened
// yet. A road that waits for a panel to open and close needs wait-panel before this step.
Progress WaitGoneFrame(StepRun& /*run*/, const Step& step)
{
    return Screen::HasPanel(step.name) ? Progress::Waits : Progress::Done;
}

std::string WaitGoneGiveUp(const StepRun& /*run*/, const Step& step)
{
    return "the panel " + step.name + " is still open; " + Waiting::ScreenState();
}

// ---- wait-hud, wait-idle, wait-hud-active ----

Progress WaitHudFrame(StepRun& /*run*/, const Step& /*step*/)
{
    // The same test is the first condition of wait-idle, so a change to WorldRuns moves both
    // steps.
    return Waiting::WorldRuns() ? Progress::Done : Progress::Waits;
}

std::string WaitHudGiveUp(const StepRun& /*run*/, const Step& /*step*/)
{
    return "the HUD is not open with the world running: " + Waiting::FieldState();
}

Progress WaitIdleFrame(StepRun& /*run*/, const Step& /*step*/)
{
    HumanData* player = WorldData::PlayerData();
    // One frame without a working motion is enough. A motion that was asked for but has not begun
    // looks the same as one that has ended, so the step can finish before it starts. Without
    // player data the step waits.
    return Waiting::WorldRuns() && player && !player->IsWorkingMotion() ? Progress::Done : Progress::Waits;
}

std::string WaitIdleGiveUp(const StepRun& /*run*/, const Step& /*step*/)
{
    return "the player is not idle in a running world: " + Waiting::FieldState();
}

// The path is a single word here, unlike that of tap-hud, which takes the rest of the line: a
// limit may follow, so a second word is read as seconds and a path with a blank is refused.
bool ReadHudPath(Step& step, const StepWords& words, std::string& why)
{
    return ReadNameAndLimit(step, words, "a path", why);
}

Progress WaitHudActiveFrame(StepRun& /*run*/, const Step& step)
{
    AreaMainPanel* panel = Screen::Hud();
    engine::GameObject* object = panel ? panel->GetGameObject().FindChild(step.name) : nullptr;
    // An object that is active itself but lies under an inactive parent still waits, as the whole
    // chain above it counts.
    return object && object->ActiveInHierarchy() ? Progress::Done : Progress::Waits;
}

std::string WaitHudActiveGiveUp(const StepRun& /*run*/, const Step& step)
{
    AreaMainPanel* panel = Screen::Hud();
    const engine::GameObject* object = panel ? panel->GetGameObject().FindChild(step.name) : nullptr;
    // The three arms follow the order of the frame's test: no HUD, no object at the path, an
    // object that is not active. The lookup is made again because the frame keeps nothing in the
    // run.
    return std::string(!panel    ? "no HUD is open"
                       : !object ? "the HUD has no object " + step.name
                                 : "the HUD's object " + step.name + " is not active") +
           "; " + Waiting::ScreenState();
}

// ---- wait-zone-button ----

// The player plate's zone button K and its label, each null where the HUD lacks it.
struct ZoneButton {
    // Each pointer is found through the one before it, so a label that is not null means that the
    // button and the plate are not null either. WaitZoneButtonFrame relies on this when it tests
    // the label alone.
    const PlayerNamePlateCell* plate = nullptr;
    const engine::UIButton* button = nullptr;
    const engine::UILabel* label = nullptr;
};

// Looked up afresh for each frame and for the give-up, so no pointer is held from one frame to the
// next. The cast to int loses nothing, since ReadZoneButton lets through only 0 to 100.
ZoneButton FindZoneButton(int64_t k)
{
    ZoneButton found;
    found.plate = Screen::Hud() ? Screen::Hud()->PlayerNamePlate() : nullptr;
    found.button = found.plate ? found.plate->ZoneActionButton(static_cast<int>(k)) : nullptr;
    found.label = found.button ? found.button->GetGameObject().GetComponentInChildren<engine::UILabel>(true) : nullptr;
    return found;
}

bool ReadZoneButton(Step& step, const StepWords& words, std::string& why)
{
    if (!words.Needs(2, "K TEXT", why)) {
        return false;
    }
    // 100 only bounds the number that is read. Whether the plate has such a button is found out
    // while the step runs, and the give-up says so when it does not.
    const std::optional<int64_t> k = StepWords::Count(words.Args()[0], 100);
    if (!k) {
        why = "'" + words.Args()[0] + "' is not a zone button number";
        return false;
    }
    step.number2 = *k;
    // The label is one word. In "wait-zone-button 1 Talk 20" the third word is the limit 20; a
    // label of two words fails because its second word is not a number of seconds.
    step.text2 = words.Args()[1];
    return words.LimitAt(2, step, why);
}

Progress WaitZoneButtonFrame(StepRun& /*run*/, const Step& step)
{
    const ZoneButton zone = FindZoneButton(step.number2);
    // The label is tested first because the button is used without a check after it. The text must
    // match exactly, and the label must be drawn as well as its button active.
    return zone.label && zone.button->GetGameObject().ActiveInHierarchy() && Screen::Drawn(zone.label->GetGameObject()) &&
                   zone.label->Text() == step.text2
               ? Progress::Done
               : Progress::Waits;
}

std::string WaitZoneButtonGiveUp(const StepRun& /*run*/, const Step& step)
{
    const ZoneButton zone = FindZoneButton(step.number2);
    // The order keeps each arm from using a null found by an earlier one. An inactive button is
    // told before its label is quoted, so the text of a hidden button is not given as if the
    // player could read it.
    std::string seen = !zone.plate    ? "no player plate is shown"
                       : !zone.button ? "the plate has no zone button " + std::to_string(step.number2)
                       : !zone.button->GetGameObject().ActiveInHierarchy() ? "the zone button is not shown"
                       : zone.label ? "the zone button reads \"" + Screen::OneLine(zone.label->Text()) + "\""
                                    : "the zone button has no label";
    return "the zone button " + std::to_string(step.number2) + " does not show \"" + step.text2 + "\": " + seen + "; " +
           Waiting::FieldState();
}

// ---- frames, days ----

// N, a count from 0 to max, as the step's number2.
bool ReadCount(Step& step, const StepWords& words, std::string_view what, int64_t max, std::string& why)
{
    // Words after the count are left to the caller, since frames allows none and days allows a
    // limit.
    if (!words.Needs(1, what, why)) {
        return false;
    }
    const std::optional<int64_t> count = StepWords::Count(words.Args()[0], max);
    if (!count) {
        why = "'" + words.Args()[0] + "' is not a count from 0 to " + std::to_string(max);
        return false;
    }
    step.number2 = *count;
    return true;
}

bool ReadFrames(Step& step, const StepWords& words, std::string& why)
{
    if (!ReadCount(step, words, "a count of frames", 100000000, why)) {
        return false;
    }
    // The count ends this step, not the time: without an infinite limit a long count could be
    // given up before its last frame. No seconds may follow the count, so the line cannot replace
    // this value.
    step.limit = std::numeric_limits<double>::infinity();
    return words.NothingAfter(0, why);
}

Progress FramesFrame(StepRun& run, const Step& step)
{
    // A negative framesLeft means that the count has not started, so the run must come to the step
    // with one. The step's number cannot be negative, so the count is taken only once.
    if (run.framesLeft < 0) {
        run.framesLeft = step.number2;
    }
    // With N = 3 the calls see 3, 2 and 1 and wait, and the fourth sees 0 and is done, so three
    // whole frames pass in between. With N = 0 the first call is done.
    return run.framesLeft-- <= 0 ? Progress::Done : Progress::Waits;
}

bool ReadDays(Step& step, const StepWords& words, std::string& why)
{
    if (!ReadCount(step, words, "a count of days", 100000, why)) {
        return false;
    }
    // Twice the length of the days, with one day more. At 900 s a day, N = 1 gives 900 * 2 * 2 =
    // 3600 and N = 0 still gives 1800 instead of no time at all. It is set before LimitAt, which
    // replaces it only when seconds are written.
    step.limit = DaySeconds * 2 * static_cast<double>(step.number2 + 1);
    return words.LimitAt(1, step, why);
}

Progress DaysFrame(StepRun& run, const Step& step)
{
    const int32_t today = PlayerStatus::DayIndex();
    // A negative index means that there is no day to count from yet. Taking the target from it
    // would set it too low, so the step waits for a real day first.
    if (today < 0) {
        return Progress::Waits;
    }
    // The target is fixed on the first frame that has a day: index 12 with N = 2 gives 14. Later
    // frames must not move it, or it would run ahead of the day index for ever.
    if (run.dayTarget < 0) {
        run.dayTarget = today + static_cast<int32_t>(step.number2);
    }
    // No day has to pass, so no day change has to be seen either; without this the step would wait
    // for the next morning.
    if (step.number2 == 0) {
        return Progress::Done;
    }
    // The day index moves at midnight; the morning's day change begins some frames later.
    if (today < run.dayTarget) {
        return Progress::Waits;
    }
    // Reached only from the target day on, so the day changes of earlier days are not counted. On
    // that day the step first waits with no change running, then sets dayChangeSeen while it runs,
    // and is done on the first frame after it. Without the flag the frames between midnight and
    // the day change would already end the step.
    if (WorldData::IsDailyAngel()) {
        run.dayChangeSeen = true;
        return Progress::Waits;
    }
    return run.dayChangeSeen ? Progress::Done : Progress::Waits;
}

// The arms follow the stages of DaysFrame: no day yet, target not reached, then day change not
// begun or not ended. A stage added there needs an arm here. ClockHolds comes last, to tell what
// it can about the game's clock.
std::string DaysGiveUp(const StepRun& run, const Step& step)
{
    const int32_t today = PlayerStatus::DayIndex();
    return std::to_string(step.number2) + (step.number2 == 1 ? " day has" : " days have") + " not passed (" +
           (run.dayTarget < 0 ? "no day seen yet"
            : today < run.dayTarget
                ? "the day index is " + std::to_string(today) + ", to reach " + std::to_string(run.dayTarget)
                : "the day index has reached " + std::to_string(run.dayTarget) +
                      (run.dayChangeSeen ? ", its day change has not ended" : ", its day change has not begun")) +
           "): " + Waiting::ClockHolds();
}

} // namespace

const StepKind WaitSceneStep{"wait-scene", "wait-scene NAME [SECONDS]", "the active scene is NAME", StepRole::Other,
                             ReadScene, WaitSceneFrame, WaitSceneGiveUp};
// Shares its reader with wait-scene, so both take one scene name and an optional limit; only the
// frame and the give-up differ.
const StepKind WaitChangeStep{"wait-change", "wait-change SCENE [SECONDS]",
                              "the game asks for a change to SCENE while the step waits (a change asked before the step "
                              "began is not seen; its give-up says so when SCENE is already active)",
                              StepRole::Other, ReadScene, WaitChangeFrame, WaitChangeGiveUp};
const StepKind WaitPanelStep{
    "wait-panel", "wait-panel PANEL [SECONDS]",
    "a stacked panel PANEL is open: PANEL is the panel's class or its object's name (with or without \"(Clone)\"), "
    "as panels and a wait that gives up print them (kingdom --list panels names the classes with their objects)",
    StepRole::Other, ReadPanel, WaitPanelFrame, WaitPanelGiveUp};
const StepKind WaitGoneStep{"wait-gone", "wait-gone PANEL [SECONDS]",
                            "no stacked panel PANEL (a class or an object's name) is open", StepRole::Other, ReadPanel,
                            WaitGoneFrame, WaitGoneGiveUp};
const StepKind WaitHudStep{
    "wait-hud", "wait-hud [SECONDS]",
    "the field's HUD is open and the world runs: no pause holds it and no save under way or fade holds its clock",
    StepRole::Other, StepWords::ReadLimit, WaitHudFrame, WaitHudGiveUp};
const StepKind WaitHudActiveStep{"wait-hud-active", "wait-hud-active PATH [SECONDS]",
                                 "the HUD's object at PATH (below the HUD) is active", StepRole::Other, ReadHudPath,
                                 WaitHudActiveFrame, WaitHudActiveGiveUp};
const StepKind WaitIdleStep{"wait-idle", "wait-idle [SECONDS]",
                            "the world runs, as for wait-hud, and the player works no motion (a work has ended)",
                            StepRole::Other, StepWords::ReadLimit, WaitIdleFrame, WaitIdleGiveUp};
const StepKind WaitZoneButtonStep{"wait-zone-button", "wait-zone-button K TEXT [SECONDS]",
                                  "the player plate's zone button K shows with the label TEXT", StepRole::Other,
                                  ReadZoneButton, WaitZoneButtonFrame, WaitZoneButtonGiveUp};
// ScreenGiveUp is the one shared with the taps. FramesFrame writes no tapWait, so it would print
// the screen's state only.
const StepKind FramesStep{"frames", "frames N", "N frames run", StepRole::Other, ReadFrames, FramesFrame, ScreenGiveUp};
// The figures 1800 and 900 in this text come from DaySeconds and the factor 2 in ReadDays; they
// are written by hand and have to change with them.
const StepKind DaysStep{
    "days", "days N [SECONDS]",
    "N in-game days pass: the day index has grown by N and the morning's day change of the last of them has "
    "begun and ended (limit by default 1800 s of game time a day, and 1800 more; an in-game day is 900 s); its "
    "frames last the day frame step if set",
    StepRole::Days, ReadDays, DaysFrame, DaysGiveUp};

} // namespace kingdom::road
