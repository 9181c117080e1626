// The steps that tap: a button by its path, the HUD's, a list's by its label, a button until its panel has gone, a HUD marker, the action key, an alert's button by its word, and the web view's close.
#include "app/road/Steps.h"

#include <algorithm>

#include "app/UiHelper.h"
#include "app/road/Buttons.h"
#include "app/road/Screen.h"
#include "app/road/StepWords.h"
#include "app/road/Waiting.h"
#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "field/Zone.h"
#include "people/citizen/HumanData.h"
#include "platform/device/WebView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"
#include "field/Animal.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

namespace {

// The frames from one tap of a tap-until-gone step to the next.
constexpr int64_t TapEveryFrames = 6;

// ---- tap, tap-hud, tap-entry ----

Progress TapFrame(StepRun& run, const Step& step)
{
    // The path is looked up again on each frame, so a button that appears later is still found.
    // What TapWhenTaken leaves in run.tapWait is what ScreenGiveUp prints if the step never ends.
    return Buttons::TapWhenTaken(engine::GameObject::Find(step.name), run.tapWait) ? Progress::Done : Progress::Waits;
}

// The path is resolved below the HUD's object, not from the whole scene. With no HUD, or no such
// child, the null goes on to TapWhenTaken like a path that tap cannot find.
Progress TapHudFrame(StepRun& run, const Step& step)
{
    AreaMainPanel* panel = Screen::Hud();
    return Buttons::TapWhenTaken(panel ? panel->GetGameObject().FindChild(step.name) : nullptr, run.tapWait)
               ? Progress::Done
               : Progress::Waits;
}

Progress TapEntryFrame(StepRun& run, const Step& step)
{
    engine::GameObject* under = engine::GameObject::Find(step.name);
    engine::GameObject* button = Buttons::Labelled(under, step.text2);
    // The object is there but no label below it matches. The reason is written here, with the
    // words that were found, because TapWhenTaken would get only a null button and could not tell
    // this case from a missing path. When the path itself finds nothing, this branch is skipped
    // and TapWhenTaken deals with it.
    if (under && !button) {
        run.tapWait = "no button below it reads \"" + step.text2 + "\" (" + Buttons::WordsBelow(*under) + ")";
        return Progress::Waits;
    }
    return Buttons::TapWhenTaken(button, run.tapWait) ? Progress::Done : Progress::Waits;
}

// ---- tap-until-gone ----

bool ReadTapUntilGone(Step& step, const StepWords& words, std::string& why)
{
    if (!words.Needs(2, "CLASS [SECONDS] PATH", why)) {
        return false;
    }
    step.name = words.Args()[0];
    size_t pathAt = 1;
    // The second word is a limit only when another word follows it, as a path must remain.
    // "tap-until-gone P 5 A/B c" gives the limit 5 and the path "A/B c", while "tap-until-gone P
    // 5" gives the path "5". A path of several words whose first is a number therefore needs a
    // limit written before it.
    if (const std::optional<double> seconds = StepWords::Seconds(words.Args()[1]); seconds && words.Args().size() > 2) {
        step.limit = *seconds;
        ++pathAt;
    }
    // AfterArgs cuts the path out of the line itself, so blanks inside it stay as written; joining
    // the arguments would lose them.
    step.text2 = words.AfterArgs(pathAt);
    return true;
}

// The panel alone decides the end: it is looked for before any tap, and a taken tap still answers
// Waits. So a button that needs several taps gets them, and no tap is made on the frame where the
// panel is found gone.
Progress TapUntilGoneFrame(StepRun& run, const Step& step)
{
    if (!Screen::HasPanel(step.name)) {
        return Progress::Done;
    }
    // A tap every few frames, the first at once; a tap the button does not take yet is tried again on
    // the next frame.
    if (run.framesLeft-- > 0) {
        return Progress::Waits;
    }
    // After a taken tap the counter is 5: the next five frames count it down to 0 and the sixth
    // taps again, which makes one tap every 6 frames. A tap not taken sets 0, so the next frame
    // tries again.
    run.framesLeft = Buttons::TapWhenTaken(engine::GameObject::Find(step.text2), run.tapWait) ? TapEveryFrames - 1 : 0;
    return Progress::Waits;
}

std::string TapUntilGoneGiveUp(const StepRun& run, const Step& step)
{
    // The reason for the missing tap is added only when tapWait holds one; a panel that stays open
    // although its button was tapped is told without it.
    return "the panel " + step.name + " is still open" +
           (run.tapWait.empty() ? std::string() : ", the tap was not taken: " + run.tapWait) + "; " + Waiting::ScreenState();
}

// ---- tap-marker ----

bool ReadTapMarker(Step& step, const StepWords& words, std::string& why)
{
    if (!words.Needs(1, "a tag", why)) {
        return false;
    }
    // The tag must match a member's name exactly, letter case included. It is resolved at reading,
    // so a misspelt tag refuses the line and does not leave the step waiting for a marker that
    // cannot come.
    const std::optional<int32_t> tag = StepWords::Member<WorldData::Tag>(words.Args()[0]);
    if (!tag) {
        why = "'" + words.Args()[0] + "' is not a tag (kingdom --list tags names them)";
        return false;
    }
    // The name is kept for the give-up message and the value for the search on each frame. No
    // limit can be written after the tag: a second word is refused as extra.
    step.name = words.Args()[0];
    step.enumValue = *tag;
    return words.NothingAfter(0, why);
}

// The HUD marker of the place of that tag nearest the player's actor; none without one.
ZoneCell* NearestMarker(int32_t tagValue)
{
    const auto tag = static_cast<WorldData::Tag>(tagValue);
    AreaMainPanel* panel = Screen::Hud();
    const HumanData* player = WorldData::PlayerData();
    const Animal* actor = player ? player->ViewObject() : nullptr;
    // best means nothing until nearest is set; the loop tests nearest first, so the starting 0
    // never wins over a real distance.
    ZoneCell* nearest = nullptr;
    float best = 0;
    if (!panel) {
        return nullptr;
    }
    for (ZoneCell* cell : engine::Hierarchy::ComponentsInChildren<ZoneCell>(panel->GetGameObject(), false)) {
        // A cell without a zone has no place to measure and must be skipped before its transform
        // is read below.
        if (!cell->Zone() || cell->Tag() != tag) {
            continue;
        }
        const engine::Vector3 at = cell->Zone()->GetTransform().Position();
        // Squared distances order the same as true ones, so no root is taken. Without an actor
        // every distance is 0, and as only a smaller one replaces the choice, the first matching
        // cell stays. With squares 9, 4 and 4 the second cell is kept.
        const float distance = actor ? (at - actor->GetTransform().Position()).SqrMagnitude() : 0;
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

// The nearest marker is chosen anew on each frame, so the target may change while the player
// moves. The tap goes through UiHelper::TapObject and not Buttons::TapWhenTaken, so run.tapWait is
// not written here.
Progress TapMarkerFrame(StepRun& /*run*/, const Step& step)
{
    ZoneCell* marker = NearestMarker(step.enumValue);
    return marker && testing::UiHelper::TapObject(marker->GetGameObject()) ? Progress::Done : Progress::Waits;
}

std::string TapMarkerGiveUp(const StepRun& /*run*/, const Step& step)
{
    // NearestMarker returns null both without a HUD and without a matching cell, so the HUD is
    // asked for again here to tell the two apart.
    return std::string(Screen::Hud() ? "the HUD shows no marker of a place tagged " + step.name
                                     : std::string("no HUD is open")) +
           "; " + Waiting::ScreenState();
}

// ---- action-key ----

Progress ActionKeyFrame(StepRun& /*run*/, const Step& /*step*/)
{
    AreaMainPanel* panel = Screen::Hud();
    const PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
    // The order matters: plate is null whenever panel is, so testing it first guards both the
    // panel and the grid behind it. The result of the click is not looked at, so these conditions
    // are what makes Done mean that the key was pressed with a button on offer.
    if (!plate || !panel->isEnableActionButton() || plate->EventMenuGrid()->GetChildList().empty()) {
        return Progress::Waits;
    }
    panel->ActionButtonClick();
    return Progress::Done;
}

// Tests the conditions of ActionKeyFrame in the same order, so the first one that fails is the one
// named. The empty menu is not tested but is what remains when the others hold; a condition added
// to the frame needs its own arm here. The state is read when the step gives up, not remembered
// from its last frame.
std::string ActionKeyGiveUp(const StepRun& /*run*/, const Step& /*step*/)
{
    AreaMainPanel* panel = Screen::Hud();
    const PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
    return std::string("the action key was not pressed: ") +
           (!panel                           ? "no HUD is open"
            : !plate                         ? "the HUD shows no player plate"
            : !panel->isEnableActionButton() ? "the HUD's action button is disabled"
                                             : "the player's menu offers no button") +
           "; " + Waiting::FieldState();
}

// ---- alert ----

// Some system text shows exactly this word in the current language: an alert's button may be named
// by it.
bool ShownBySystemText(const std::string& word)
{
    // Each id is compared until one matches, and the match is exact. The texts are those of the
    // moment the line is read, so a road that gives a shown word instead of an id depends on the
    // language set at that time.
    const auto items = EnumUtility::Items<SystemText>();
    return std::any_of(items.begin(), items.end(), [&word](const EnumItem& item) {
        return SystemTextExt::FindText(static_cast<SystemText>(item.value)) == word;
    });
}

bool ReadAlert(Step& step, const StepWords& words, std::string& why)
{
    if (!words.Needs(1, "a button's word or its system text id", why)) {
        return false;
    }
    // A word may hold blanks ("Not now"); a last word that is a number of seconds is the limit.
    const std::vector<std::string>& args = words.Args();
    std::string word = words.Rest();
    // A single word is always the button's, even when it is a number, since an alert step without
    // a word makes no sense. With "alert Not now 5", args.back() is "5" and becomes the limit.
    if (const std::optional<double> seconds = args.size() > 1 ? StepWords::Seconds(args.back()) : std::nullopt) {
        step.limit = *seconds;
        // Rest is trimmed, so it ends exactly with the last argument and cutting that many
        // characters removes it. "Not now 5" has 9 characters: the first 8 are "Not now ", and the
        // erase below drops the blank to leave "Not now".
        word = word.substr(0, word.size() - args.back().size());
        word.erase(word.find_last_not_of(" \t") + 1);
    }
    step.name = word;
    // An id is tried before the shown words, so a word that is both is taken as the id. The name
    // stays in step.name for the give-up, and textId tells AlertWord to use enumValue.
    if (const std::optional<int32_t> id = StepWords::Member<SystemText>(word)) {
        step.enumValue = *id;
        step.textId = true;
        return true;
    }
    // Checked at reading, so that a word no system text shows fails with the line and does not
    // wait for a button until the limit.
    if (!ShownBySystemText(word)) {
        why = "'" + word + "' is neither a system text id nor a word a system text shows (kingdom --list texts "
              "names the ids with their words)";
        return false;
    }
    return true;
}

// The word the button an alert step presses shows: its system text id's text, or the word as written.
std::string AlertWord(const Step& step)
{
    // The id's text is looked up at each call and not stored at reading, so a step that names an
    // id follows the language in use when the alert is open.
    return step.textId ? SystemTextExt::Text(static_cast<SystemText>(step.enumValue)) : step.name;
}

// Only the top alert is searched; a matching button on an alert beneath it does not count until
// that alert is on top. A missing alert, a missing button and a tap that fails all wait for the
// next frame.
Progress AlertFrame(StepRun& /*run*/, const Step& step)
{
    const AlertPanel* alert = testing::UiHelper::TopAlert();
    engine::GameObject* button = alert ? Buttons::OfAlert(*alert, AlertWord(step)) : nullptr;
    return button && testing::UiHelper::TapObject(*button) ? Progress::Done : Progress::Waits;
}

std::string AlertGiveUp(const StepRun& /*run*/, const Step& step)
{
    if (!testing::UiHelper::TopAlert()) {
        return "no alert is open; " + Waiting::ScreenState();
    }
    // A step that names an id prints both the text looked for and the id. For "alert AdultMale",
    // where the game shows Man, it says that no button "Man" is there and adds "(the text of
    // AdultMale)".
    return "the top alert shows no button \"" + Screen::OneLine(AlertWord(step)) + "\"" +
           (step.textId ? " (the text of " + step.name + ")" : std::string()) + "; " + Waiting::ScreenState();
}

// ---- close-web ----

Progress CloseWebFrame(StepRun& /*run*/, const Step& /*step*/)
{
    engine::WebView* view = Screen::ShownWebView();
    // Done means that the view accepted the close, not that the web panel has gone. A step that
    // needs the panel away has to be preceded by a wait for it.
    return view && view->Close() ? Progress::Done : Progress::Waits;
}

std::string CloseWebGiveUp(const StepRun& /*run*/, const Step& /*step*/)
{
    return "no web view is shown; " + Waiting::ScreenState();
}

} // namespace

// Kept outside the unnamed namespace because other groups of steps use it too, through its
// declaration in Steps.h. A step that never writes tapWait, such as frames, gets the screen's
// state alone.
std::string ScreenGiveUp(const StepRun& run, const Step& /*step*/)
{
    if (!run.tapWait.empty()) {
        return "the tap was not taken: " + run.tapWait + "; " + Waiting::ScreenState();
    }
    return Waiting::ScreenState();
}

// A const object at namespace scope is private to its source unless declared extern before. The
// declarations in Steps.h do that for every entry here, so an entry missing there could not be
// linked to from the table.
const StepKind TapStep{"tap", "tap PATH",
                       "a tap on the button at PATH (the rest of the line) is taken: the button is there, active, "
                       "enabled and not covered, its panel takes the tap in its present state (a banner's mask once "
                       "the banner has slid in), and its handler ran; until then the step waits",
                       StepRole::TapAction, StepWords::ReadPath, TapFrame, ScreenGiveUp};
const StepKind TapHudStep{"tap-hud", "tap-hud PATH",
                          "a tap, as tap takes it, on the HUD's button at PATH (below the HUD's object)",
                          StepRole::TapAction, StepWords::ReadPath, TapHudFrame, ScreenGiveUp};
const StepKind TapEntryStep{"tap-entry", "tap-entry PATH = TEXT",
                            "a tap, as tap takes it, on the first button below PATH whose label reads TEXT",
                            StepRole::Other, StepWords::ReadPathAndText, TapEntryFrame, ScreenGiveUp};
// The "6 frames" in this text is written by hand and has to change together with TapEveryFrames.
const StepKind TapUntilGoneStep{
    "tap-until-gone", "tap-until-gone PANEL [SECONDS] PATH",
    "while a stacked panel PANEL (a class or an object's name) is open, the button at PATH is tapped every 6 frames; "
    "done once no such panel is open (at once when none was)",
    StepRole::Other, ReadTapUntilGone, TapUntilGoneFrame, TapUntilGoneGiveUp};
const StepKind TapMarkerStep{"tap-marker", "tap-marker TAG",
                             "a tap on the HUD marker of the place of that tag nearest the player",
                             StepRole::FieldAction, ReadTapMarker, TapMarkerFrame, TapMarkerGiveUp};
// ReadNothing refuses any word after the verb, so this step cannot be given a limit of its own.
const StepKind ActionKeyStep{"action-key", "action-key",
                             "the action key is pressed while the player's menu offers a button", StepRole::FieldAction,
                             StepWords::ReadNothing, ActionKeyFrame, ActionKeyGiveUp};
const StepKind AlertStep{
    "alert", "alert WORD [SECONDS]",
    "the top alert's button that shows WORD is pressed: WORD is the button's word as the game prints it (Man) or the "
    "system text id of that word (AdultMale; kingdom --list texts names the ids with their words)",
    StepRole::Other, ReadAlert, AlertFrame, AlertGiveUp};
const StepKind CloseWebStep{"close-web", "close-web [SECONDS]",
                            "the web view on screen is closed as its user closes it (the view's own close or the back "
                            "key); the web panel then closes as the view reports it",
                            StepRole::Other, StepWords::ReadLimit, CloseWebFrame, CloseWebGiveUp};

} // namespace kingdom::road
