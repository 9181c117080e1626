// The player's acts in the field: walking to a zone and acting there (an exit walked into), talking with the nearest citizen, a scripted warp, and an item of the bag held or used.
#include "app/road/Steps.h"

#include <algorithm>
#include <limits>
#include <set>

#include "app/road/Buttons.h"
#include "app/road/Screen.h"
#include "app/road/StepWords.h"
#include "app/road/Waiting.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/zones/ZoneBed.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace kingdom::road {

namespace {

// The area's scene runs with the player's actor placed, the HUD open and the world running.
bool AreaRuns(engine::Runtime& runtime, std::string_view scene)
{
    const HumanData* player = WorldData::PlayerData();
    const Animal* actor = player ? player->ViewObject() : nullptr;
    return runtime.ActiveScene().Name() == scene && actor && actor->IsInitialized() && Screen::Hud() != nullptr &&
           !WorldData::IsPauseWorld();
}

// ---- act at ----

bool ReadAct(Step& step, const StepWords& words, std::string& why)
{
    const std::vector<std::string>& args = words.Args();
    if (args.size() < 2 || args[0] != "at") {
        why = "act needs 'at TAG'";
        return false;
    }
    const std::optional<int32_t> tag = StepWords::Member<WorldData::Tag>(args[1]);
    if (!tag) {
        why = "'" + args[1] + "' is not a tag (kingdom --list tags names them)";
        return false;
    }
    if (WorldData::IsEntranceTag(static_cast<WorldData::Tag>(*tag))) {
        why = args[1] + " is where the player arrives in the area, no place to act at "
                        "(kingdom --list areas lists the zones of each area apart from its arrival points)";
        return false;
    }
    step.name = args[1];
    step.enumValue = *tag;
    return words.LimitAt(2, step, why);
}

// The panels open now, by their objects' ids, for telling what opens later.
void NotePanels(StepRun& run)
{
    run.panelsBefore.clear();
    for (const engine::GameObject* panel : Screen::OpenPanelObjects()) {
        run.panelsBefore.push_back(panel->InstanceId());
    }
}

// An alert that was not open as the walk into an exit began (or the act at a zone was first tried),
// as "the alert ... opened", else such a panel, once no save or fade holds the clock, as "the panel
// NAME (class C) opened"; empty when none.
std::string NewlyOpened(const StepRun& run)
{
    std::vector<const engine::GameObject*> opened;
    for (const engine::GameObject* panel : Screen::OpenPanelObjects()) {
        // The HUD of the area the exit led to is that area's, no answer.
        if (std::find(run.panelsBefore.begin(), run.panelsBefore.end(), panel->InstanceId()) == run.panelsBefore.end() &&
            !panel->GetComponent<AreaMainPanel>()) {
            opened.push_back(panel);
        }
    }
    for (const engine::GameObject* panel : opened) {
        if (const auto* alert = panel->GetComponent<AlertPanel>()) {
            return "the alert " + Screen::AlertText(*alert) + " opened";
        }
    }
    // A save's gauge or a fade passes by itself: a panel is the answer once neither holds the clock.
    if (opened.empty() || !Waiting::ClockStands().empty()) {
        return {};
    }
    return "the panel " + Screen::PanelWithClass(*opened.front()) + " opened";
}

// The zone of the tag nearest the actor; null when the scene has none.
Zone* NearestZone(const Animal& actor, const std::string& tag)
{
    const engine::Vector3 at = actor.GetTransform().Position();
    Zone* nearest = nullptr;
    float best = 0;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
        Zone* zone = object ? object->GetComponent<Zone>() : nullptr;
        const float distance = zone ? engine::Vector3::Distance(at, object->GetTransform().Position()) : 0;
        if (zone && (!nearest || distance < best)) {
            nearest = zone;
            best = distance;
        }
    }
    return nearest;
}

// Walks the player to the nearest zone of the tag; once there, done when its zone action is taken.
// An exit acts by itself as the player steps in: done once it has taken the player to another area
// and that area's scene runs, or once the game holds the world with its answer to the player standing
// in the exit (a refused dungeon's alert). Waits while walking, while the world does not run, or when
// no such zone exists.
Progress ActFrame(StepRun& run, const Step& step)
{
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    const auto tag = static_cast<WorldData::Tag>(step.enumValue);
    const bool exit = WorldData::IsExitTag(tag);
    if (exit && player && run.actLeaving >= 0) {
        // The area changes as the player steps in; its scene loads some frames later.
        const bool moved = static_cast<int32_t>(player->NowArea()) != run.actLeaving;
        const std::string scene(EnumUtility::GetName(player->NowArea()));
        if (moved && AreaRuns(*run.runtime, scene)) {
            return Progress::Done;
        }
        // The game answers on the way in with an alert or a panel (a refused dungeon, an entrance
        // hall's list, an alert as the new area opens): the step ends with it.
        if (!moved || run.runtime->ActiveScene().Name() == scene) {
            if (std::string opened = NewlyOpened(run); !opened.empty()) {
                run.doneNote = std::move(opened);
                return Progress::Done;
            }
        }
        if (moved) {
            return Progress::Waits;
        }
        if (actor && actor->IsStayZoneTag(tag) && WorldData::IsPauseWorld()) {
            return Progress::Done;
        }
    }
    // Once the act has been tried at the zone, the game's answer to it ends the step: a panel or an
    // alert that opened since (a fishing spot's bait list, an item's use to confirm).
    if (!exit && run.actTried) {
        if (std::string opened = NewlyOpened(run); !opened.empty()) {
            run.doneNote = std::move(opened);
            return Progress::Done;
        }
    }
    if (!actor || !actor->IsInitialized() || Screen::Hud() == nullptr || WorldData::IsPauseWorld()) {
        return Progress::Waits;
    }
    Zone* nearest = NearestZone(*actor, step.name);
    if (!nearest) {
        return Progress::Waits;
    }
    if (exit) {
        if (run.actLeaving < 0) {
            run.actLeaving = static_cast<int32_t>(player->NowArea());
            NotePanels(run);
        }
    } else if (actor->IsStayZone(nearest)) {
        if (!run.actTried) {
            run.actTried = true;
            NotePanels(run);
        }
        const bool acted = actor->ZoneAction(nearest);
        if (std::string opened = NewlyOpened(run); !opened.empty()) {
            run.doneNote = std::move(opened);
            return Progress::Done;
        }
        return acted ? Progress::Done : Progress::Waits;
    }
    // The walk is asked again now and then: the actor may be placed, or stopped, after it began.
    if (run.actWait-- <= 0) {
        actor->SetDestination(nearest->GetGameObject().GetTransform().Position());
        run.actWait = 30;
    }
    return Progress::Waits;
}

// Why the zone did not take the player's act, as far as its rule tells: a bed sleeps its owner only
// at home and no one in one taken; another zone offers nothing to do now, or its act did not start.
std::string NotTaken(Animal& actor, Zone& zone)
{
    const HumanData* player = WorldData::PlayerData();
    if (dynamic_cast<const ZoneBed*>(&zone)) {
        if (player && !player->IsArrivedHome()) {
            return "it is not the player's bed: a bed offers sleep only in the player's own home";
        }
        if (zone.IsStayCharacter()) {
            return "someone lies in the bed";
        }
    }
    if (!actor.IsCanZoneAction(&zone)) {
        return "there is nothing to do there now (the zone offers the player no act)";
    }
    return "the act there did not start";
}

std::string ActGiveUp(const StepRun& run, const Step& step)
{
    std::set<std::string> tags;
    bool found = false;
    for (const Zone* zone : engine::GameObject::FindObjectsOfType<Zone>()) {
        const std::string& tag = zone->GetGameObject().Tag();
        found = found || tag == step.name;
        if (tag != "Untagged") {
            tags.insert(tag);
        }
    }
    const std::string area = EnumUtility::ToString(WorldData::LoadCurrentAreaName());
    const HumanData* player = WorldData::PlayerData();
    if (run.actLeaving >= 0 && player && static_cast<int32_t>(player->NowArea()) != run.actLeaving) {
        return "the exit " + step.name + " took the player from " +
               EnumUtility::ToString(static_cast<AreaName>(run.actLeaving)) + " to " +
               EnumUtility::ToString(player->NowArea()) + ", whose scene does not run yet (the scene " + area +
               " is loaded); " + Waiting::FieldState();
    }
    if (!found) {
        std::string list;
        for (const std::string& tag : tags) {
            list += (list.empty() ? "" : ", ") + tag;
        }
        return "the area " + area + " has no zone tagged " + step.name + "; its tags: " + (list.empty() ? "none" : list);
    }
    if (!run.actTried) {
        return "the player did not reach the zone " + step.name + " in " + area + "; " + Waiting::FieldState();
    }
    Animal* actor = player ? player->ViewObject() : nullptr;
    Zone* zone = actor ? NearestZone(*actor, step.name) : nullptr;
    return "the player reached the zone " + step.name + " in " + area + " but the act there was not taken" +
           (zone ? ": " + NotTaken(*actor, *zone) : std::string()) + "; " + Waiting::FieldState();
}

// ---- talk ----

// Walks the player toward the nearest citizen in view and presses the plate's talk button once it
// shows; done once a talk is open.
Progress TalkFrame(StepRun& run, const Step& /*step*/)
{
    AreaRoot* root = AreaRoot::FindAreaRoot();
    if (root && root->GetTalkPanel()) {
        return Progress::Done;
    }
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    AreaMainPanel* panel = Screen::Hud();
    PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
    if (!actor || !actor->IsInitialized() || !plate || WorldData::IsPauseWorld()) {
        return Progress::Waits;
    }
    const engine::Vector3 at = actor->GetTransform().Position();
    Animal* nearest = nullptr;
    float best = 0;
    for (const auto& [id, being] : WorldData::DictAnimals()) {
        // Citizens and the tavern's and library's stewards are the ones a talk is held with.
        AnimalData* other = being && (being->IsHuman() || being->IsSteward()) ? being.get() : nullptr;
        Animal* body = other && other != player && other->IsView() && other->NowArea() == player->NowArea()
                           ? other->ViewObject()
                           : nullptr;
        const float distance = body ? engine::Vector3::Distance(at, body->GetTransform().Position()) : 0;
        if (body && (!nearest || distance < best)) {
            nearest = body;
            best = distance;
        }
    }
    if (!nearest) {
        return Progress::Waits;
    }
    engine::UIButton* talk = plate->NearActionButton(PlayerNamePlateCell::NearActionType::Talk);
    if (talk && plate->TalkTarget() && talk->GetGameObject().ActiveInHierarchy()) {
        Buttons::TapWhenTaken(&talk->GetGameObject(), run.tapWait);
        return Progress::Waits; // done once the talk shows
    }
    // The walk is asked again now and then: the citizen walks on meanwhile.
    if (run.actWait-- <= 0) {
        actor->SetDestination(nearest->GetTransform().Position());
        run.actWait = 30;
    }
    return Progress::Waits;
}

std::string TalkGiveUp(const StepRun& run, const Step& /*step*/)
{
    const HumanData* player = WorldData::PlayerData();
    AreaMainPanel* panel = Screen::Hud();
    PlayerNamePlateCell* plate = panel ? panel->PlayerNamePlate() : nullptr;
    if (!player || !player->ViewObject()) {
        return "no talk is open: no player in the field; " + Waiting::FieldState();
    }
    if (!plate) {
        return "no talk is open: no player plate; " + Waiting::FieldState();
    }
    const Animal* target = plate->TalkTarget();
    const AnimalData* talker = target ? target->Data() : nullptr;
    const engine::UIButton* talk = plate->NearActionButton(PlayerNamePlateCell::NearActionType::Talk);
    std::string text = "no talk is open: " + (talker ? "the talk target is " + talker->FullName().value_or("a citizen")
                                                    : std::string("no citizen stands near enough to talk"));
    text += talk && talk->GetGameObject().ActiveInHierarchy() ? ", the talk button shows" : ", the talk button does not show";
    if (!run.tapWait.empty()) {
        text += ", the tap was not taken: " + run.tapWait;
    }
    return text + "; " + Waiting::FieldState();
}

// ---- warp ----

bool ReadWarp(Step& step, const StepWords& words, std::string& why)
{
    if (!words.Needs(1, "an area", why)) {
        return false;
    }
    const std::string& name = words.Args()[0];
    const std::optional<int32_t> area = StepWords::Member<AreaName>(name);
    if (!area || *area == static_cast<int32_t>(AreaName::unknown)) {
        why = "'" + name + "' is not an area (kingdom --list areas names them)";
        return false;
    }
    step.name = name;
    step.enumValue = *area;
    if (!words.LimitAt(1, step, why)) {
        return false;
    }
    if (words.Data() && words.Data()->scenedAreas.count(name) == 0) {
        why = "the area " + name + " has no scene to warp to (kingdom --list areas names those that have one)";
        return false;
    }
    return true;
}

// Asks the player's move once the field runs; done once the area's scene runs with its HUD.
Progress WarpFrame(StepRun& run, const Step& step)
{
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return Progress::Waits;
    }
    if (!run.warpAsked) {
        if (Screen::Hud() == nullptr || WorldData::IsPauseWorld()) {
            return Progress::Waits;
        }
        player->EventWarp(static_cast<AreaName>(step.enumValue));
        run.warpAsked = true;
    }
    return AreaRuns(*run.runtime, step.name) ? Progress::Done : Progress::Waits;
}

std::string WarpGiveUp(const StepRun& /*run*/, const Step& step)
{
    return "the player is not in " + step.name + " with its scene running: " + Waiting::SceneNow() + "; " +
           Waiting::FieldState();
}

// ---- hold, use ----

bool ReadItem(Step& step, const StepWords& words, std::string& why)
{
    if (!words.Needs(1, "an item id", why)) {
        return false;
    }
    const std::optional<int64_t> id = StepWords::Count(words.Args()[0], std::numeric_limits<uint32_t>::max());
    if (!id || *id == 0) {
        why = "'" + words.Args()[0] + "' is not an item id (kingdom --list items names them)";
        return false;
    }
    step.number2 = *id;
    if (!words.LimitAt(1, step, why)) {
        return false;
    }
    if (words.Data() && words.Data()->items.count(static_cast<uint32_t>(step.number2)) == 0) {
        why = "the item table has no item " + std::to_string(step.number2) + " (kingdom --list items names them)";
        return false;
    }
    return true;
}

// The player with one of the bag's item in a running world; null while there is none.
HumanData* PlayerWithItem(const Step& step)
{
    HumanData* player = WorldData::PlayerData();
    if (Screen::Hud() == nullptr || WorldData::IsPauseWorld() || !player ||
        player->CountItem(static_cast<uint32_t>(step.number2)) <= 0) {
        return nullptr;
    }
    return player;
}

Progress HoldFrame(StepRun& /*run*/, const Step& step)
{
    HumanData* player = PlayerWithItem(step);
    return player && player->SetHandItem(ItemData(static_cast<uint32_t>(step.number2), 1), true) ? Progress::Done
                                                                                                  : Progress::Waits;
}

Progress UseFrame(StepRun& /*run*/, const Step& step)
{
    HumanData* player = PlayerWithItem(step);
    return player && player->UseItem(static_cast<uint32_t>(step.number2), true) ? Progress::Done : Progress::Waits;
}

std::string ItemGiveUp(const StepRun& /*run*/, const Step& step)
{
    const HumanData* player = WorldData::PlayerData();
    const int64_t held = player ? player->CountItem(static_cast<uint32_t>(step.number2)) : 0;
    return "the item " + std::to_string(step.number2) + (step.kind == &HoldStep ? " is not in hand" : " was not used") +
           ": the bag holds " + std::to_string(held) + " of it; " + Waiting::FieldState();
}

} // namespace

const StepKind ActStep{
    "act", "act at TAG [SECONDS]",
    "the player walks to the nearest zone of the tag and acts there as the action button does; done once the "
    "act is taken, or once the act opens an alert or a panel (a fishing spot's bait list, an item's use to "
    "confirm), which its line names; at an exit (ExitN) the player walks into it, and the step is done once the "
    "exit has taken the player to another area and that area's scene runs with its HUD open and the world "
    "running, or once an alert or a panel opens on the way in (a refused dungeon's alert, an entrance hall's "
    "house list), which its line names",
    StepRole::FieldAction, ReadAct, ActFrame, ActGiveUp};
const StepKind TalkStep{"talk", "talk [SECONDS]",
                        "the player walks to the nearest citizen or steward in view and presses the plate's talk "
                        "button once it shows; done once a talk is open",
                        StepRole::FieldAction, StepWords::ReadLimit, TalkFrame, TalkGiveUp};
const StepKind WarpStep{"warp", "warp AREA [SECONDS]",
                        "the player is moved to AREA as a scripted event moves it; done once that area's scene runs "
                        "with its HUD open and the world running",
                        StepRole::Other, ReadWarp, WarpFrame, WarpGiveUp};
const StepKind HoldStep{"hold", "hold ITEM [SECONDS]",
                        "the player takes one of the bag's ITEM (an item id) in hand, once the world runs",
                        StepRole::Other, ReadItem, HoldFrame, ItemGiveUp};
const StepKind UseStep{"use", "use ITEM [SECONDS]",
                       "the player uses one of the bag's ITEM as the bag's use does, once the world runs",
                       StepRole::Other, ReadItem, UseFrame, ItemGiveUp};

} // namespace kingdom::road
