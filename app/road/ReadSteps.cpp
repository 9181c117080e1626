// The steps that read the screen as a player reads it: a label's words seen, the open panels with their controls listed, the status line printed.
#include "app/road/Steps.h"

#include "app/road/PanelsListing.h"
#include "app/road/PlayerStatus.h"
#include "app/road/Screen.h"
#include "app/road/StepWords.h"
#include "app/road/Waiting.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"

namespace kingdom::road {

namespace {

// ---- see ----

Progress SeeFrame(StepRun& /*run*/, const Step& step)
{
    // A player reads only what is shown, as the frame shows it once its start pass has run.
    engine::GameObject* object = engine::GameObject::Find(step.name);
    if (object && !Screen::Drawn(*object)) {
        return Progress::Waits;
    }
    bool seen = false;
    if (auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr) {
        seen = Screen::OneLine(label->PlainText()) == step.text2 && Screen::Hidden(*object, *label).empty();
    } else if (auto* popup = object ? object->GetComponent<engine::UIPopupList>() : nullptr) {
        seen = popup->Value() && Screen::OneLine(*popup->Value()) == step.text2 && Screen::Hidden(*object, *popup).empty();
    }
    return seen ? Progress::Done : Progress::Waits;
}

std::string SeeGiveUp(const StepRun& /*run*/, const Step& step)
{
    return Screen::SeenText(step.name) + "; " + Waiting::ScreenState();
}

// ---- panels, status ----

Progress PanelsFrame(StepRun& run, const Step& /*step*/)
{
    // What opened in this frame is on screen once the next start pass has run on it; the panels wait
    // for that, at most a few frames (what keeps coming new is named as not shown).
    if (run.framesLeft < 0) {
        run.framesLeft = 3;
    }
    if (PanelsListing::WordsPending() && run.framesLeft-- > 0) {
        return Progress::Waits;
    }
    for (const std::string& text : PanelsListing::Lines()) {
        run.Print(text);
    }
    return Progress::Done;
}

Progress StatusFrame(StepRun& run, const Step& /*step*/)
{
    run.Print(PlayerStatus::Line());
    return Progress::Done;
}

} // namespace

const StepKind SeeStep{
    "see", "see PATH = TEXT",
    "the label (or popup list) at PATH shows TEXT (a line break in it written as \\n, as panels prints it) where "
    "a player reads it: it and every object above it active and through their first frame's start pass (the "
    "text id a template holds is never read), the label switched on and not fully transparent, no panel around "
    "it that draws nothing",
    StepRole::Other, StepWords::ReadPathAndText, SeeFrame, SeeGiveUp};
const StepKind PanelsStep{
    "panels", "panels",
    "prints the open panels, top first, each with its class, and the top one's controls and shown labels as "
    "the steps that work them take them, each path whole from the scene's root: its active buttons (tap; a "
    "button that refuses taps marked (disabled), one without a click action (does nothing: no click action), the "
    "talk's log (moves the talk on) while a tap there does, else why it does nothing now, and a banner's mask "
    "while the banner slides in, with why it does nothing now; a list's cell whose "
    "path another cell takes first as the tap-entry step that takes it by its label), input fields (type), "
    "pull-downs (choose, with their entries), sliders (slide) and labels (see), as the frame shows them once "
    "its start pass has run",
    StepRole::Other, StepWords::ReadNothing, PanelsFrame, ScreenGiveUp};
const StepKind StatusStep{
    "status", "status",
    "prints the status line now: the player's name and place, the date and time of day, money, the items in "
    "the bag, HP (the fighter's in a battle) and the kingdom's citizens",
    StepRole::Other, StepWords::ReadNothing, StatusFrame, ScreenGiveUp};

} // namespace kingdom::road
