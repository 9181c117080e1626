// PlayerNamePlateCell: the player's action menu, its buttons and the description alert of a place the player cannot use.
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/actors/Human.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "field/actors/PlayerNearCollider.h"
#include "field/zones/ZoneChair.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Takes the menu's paths from the screen data. Each list fills its array from the front: paths
// beyond the array's size are ignored, and a short list leaves the remaining entries as they were.
void PlayerNamePlateCell::ReadFields(const nlohmann::ordered_json& fields)
{
    NamePlateCell::ReadFields(fields);
    engine::Fields::Read(fields, "EventMenuGrid", eventMenuGridPath);
    std::vector<std::string> paths;
    if (engine::Fields::Read(fields, "ZoneActionButtons", paths)) {
        for (size_t i = 0; i < zoneActionButtonPaths.size() && i < paths.size(); ++i) {
            zoneActionButtonPaths[i] = paths[i];
        }
    }
    paths.clear();
    if (engine::Fields::Read(fields, "NearActionButtons", paths)) {
        for (size_t i = 0; i < nearActionButtonPaths.size() && i < paths.size(); ++i) {
            nearActionButtonPaths[i] = paths[i];
        }
    }
}

bool PlayerNamePlateCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<PlayerNamePlateCell> table{
        {"ZoneActionButton1Click", [](PlayerNamePlateCell& c, const std::any&) { c.ZoneActionButton1Click(); }},
        {"ZoneActionButton2Click", [](PlayerNamePlateCell& c, const std::any&) { c.ZoneActionButton2Click(); }},
        {"ZoneActionButton3Click", [](PlayerNamePlateCell& c, const std::any&) { c.ZoneActionButton3Click(); }},
        {"ZoneActionButton4Click", [](PlayerNamePlateCell& c, const std::any&) { c.ZoneActionButton4Click(); }},
        {"TalkButtonClick", [](PlayerNamePlateCell& c, const std::any&) { c.TalkButtonClick(); }},
        {"MilkingButtonClick", [](PlayerNamePlateCell& c, const std::any&) { c.MilkingButtonClick(); }},
        {"BrushingButtonClick", [](PlayerNamePlateCell& c, const std::any&) { c.BrushingButtonClick(); }},
        {"ShearingButtonClick", [](PlayerNamePlateCell& c, const std::any&) { c.ShearingButtonClick(); }},
        {"helpChargesButtonClick", [](PlayerNamePlateCell& c, const std::any&) { c.helpChargesButtonClick(); }},
    };
    // Names missing from the table go on to the base plate; alertCloseButtonClick, sent by the
    // alert below, takes this way.
    return table.Dispatch(*this, name, argument) || NamePlateCell::HandleMessage(name, argument);
}

engine::UIButton* PlayerNamePlateCell::button(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UIGrid* PlayerNamePlateCell::EventMenuGrid() const
{
    engine::GameObject* o = child(eventMenuGridPath);
    return o ? o->GetComponent<engine::UIGrid>() : nullptr;
}

void PlayerNamePlateCell::findButtons() const
{
    // The menu renames its shown buttons each frame, so their paths hold only until found once.
    if (buttonsFound) {
        return;
    }
    // Set before the search, so the search runs only once: a button not found now stays null from
    // then on. The paths must therefore be read before the first call.
    buttonsFound = true;
    for (int k = 0; k < zoneActionButtonMax; ++k) {
        zoneActionButtons[k] = engine::Ref<engine::UIButton>(button(zoneActionButtonPaths[k]));
    }
    for (int t = 0; t < NearActionCount; ++t) {
        nearActionButtons[t] = engine::Ref<engine::UIButton>(button(nearActionButtonPaths[t]));
    }
}

engine::UIButton* PlayerNamePlateCell::ZoneActionButton(int k) const
{
    findButtons();
    return k >= 0 && k < zoneActionButtonMax ? zoneActionButtons[k].Get() : nullptr;
}

engine::UIButton* PlayerNamePlateCell::NearActionButton(NearActionType type) const
{
    findButtons();
    const int t = static_cast<int>(type);
    return t >= 0 && t < NearActionCount ? nearActionButtons[t].Get() : nullptr;
}

// The handlers of the menu's buttons ask this at each press, so a paused world blocks a button
// even if it is still on screen.
bool PlayerNamePlateCell::isEnableButtons() const
{
    return NamePlateCell::isEnableButtons() && !WorldData::IsPauseWorld();
}

void PlayerNamePlateCell::Initialize(AnimalData* ad)
{
    NamePlateCell::Initialize(ad);
    // The grid orders its buttons by object name, highest first. showEventMenu relies on this when
    // it names the buttons with numbers.
    WidgetUtility::GridCustomSortByNameDesc(EventMenuGrid());
    for (int k = 0; k < zoneActionButtonMax; ++k) {
        engine::UIButton* b = ZoneActionButton(k);
        engine::UILabel* found = b ? b->GetGameObject().GetComponentInChildren<engine::UILabel>(true) : nullptr;
        zoneActionLabels[k] = engine::Ref<engine::UILabel>(found);
    }
    hideEventMenu();
}

// ---- The player and the sensor ----

HumanData* PlayerNamePlateCell::humanData() const
{
    AnimalData* ad = Data();
    return ad ? ad->GetHuman() : nullptr;
}

Human* PlayerNamePlateCell::human() const
{
    HumanData* citizen = humanData();
    return citizen ? citizen->HumanObject() : nullptr;
}

PlayerNearCollider* PlayerNamePlateCell::nearCollider()
{
    // Searched again whenever the reference is empty, so a sensor or body that appears later, or
    // replaces a destroyed one, is still found.
    if (!_nearCollider) {
        if (Human* body = human()) {
            _nearCollider = engine::Ref<PlayerNearCollider>(
                body->GetGameObject().GetComponentInChildren<PlayerNearCollider>(true));
        }
    }
    return _nearCollider.Get();
}

bool PlayerNamePlateCell::isNearTarget()
{
    const PlayerNearCollider* sensor = nearCollider();
    return sensor && sensor->IsTarget();
}

Animal* PlayerNamePlateCell::TalkTarget()
{
    const PlayerNearCollider* sensor = nearCollider();
    return sensor ? sensor->TalkTarget() : nullptr;
}

// ---- The menu ----

void PlayerNamePlateCell::hideEventMenu()
{
    for (int k = 0; k < zoneActionButtonMax; ++k) {
        if (engine::UIButton* b = ZoneActionButton(k)) {
            b->GetGameObject().SetActive(false);
        }
    }
    for (int t = 0; t < NearActionCount; ++t) {
        if (engine::UIButton* b = NearActionButton(static_cast<NearActionType>(t))) {
            b->GetGameObject().SetActive(false);
        }
    }
}

bool PlayerNamePlateCell::isActiveZoneAction(Zone* zone)
{
    using T = WorldData::Tag;
    if (!zone) {
        return false;
    }
    const T tag = zone->Tag();
    if (WorldData::IsExitTag(tag) || WorldData::IsEntranceTag(tag) || !WorldData::IsZoneTag(tag)) {
        return false;
    }
    HumanData* citizen = humanData();
    const bool standing = citizen && citizen->IsStanding();
    switch (tag) {
    case T::DropItem:
    case T::Fishing:
    case T::Garden:
    case T::Kitchen:
    case T::Loom:
    case T::Mine:
    case T::Plant:
    case T::RiverCollect:
    case T::Gramophone:
        // These places need the player standing. Sitting down therefore removes a mine's button,
        // while a herb patch, which falls to the default case, keeps its own.
        return standing;
    case T::DateSpot:
    case T::Farm:
    case T::Counter:
    case T::Cabinet:
    case T::TavernKitchen:
    case T::ImuBed:
    case T::Bird1:
    case T::Bird2:
    case T::Bird3:
        return false;
    case T::Chair:
    case T::Piano: {
        // Chairs and pianos share one rule: the zone must be a ZoneChair and have an action for
        // this player. A failed cast means no button.
        auto* chair = dynamic_cast<ZoneChair*>(zone);
        return chair && chair->GetActionType(citizen) != ZoneChair::ActionType::None;
    }
    case T::Bed:
        return citizen && !citizen->IsSleeping() && !zone->IsStayCharacter();
    case T::Table:
        return zone->GetActionName(citizen).has_value();
    case T::FightGacha:
        // The record is looked up on each call, so the place starts to offer its button as soon as
        // item 4810 exists in the master data.
        return Master::GetItemRecord(4810) != nullptr;
    case T::InteriorWall:
    case T::InteriorPlant:
    case T::InteriorWindow:
    case T::InteriorMantlepiece:
    case T::InteriorTabletop:
    case T::InteriorFigureL:
    case T::InteriorFigureM: {
        Human* body = human();
        // A true standing implies that the citizen exists, so citizen may be used below without
        // another test.
        if (!standing || !body || body->IsInTransition()) {
            return false;
        }
        const engine::Animator* animator = body->Animator();
        if (!animator) {
            return false;
        }
        const bool holding = citizen->HandItem().IsExist();
        // The body must have settled in its idle pose on layer 0. The pose has another state name
        // while an item is held, so testing for stand alone would hide the button from a player
        // carrying something.
        return animator->GetCurrentAnimatorStateInfo(0).IsName(holding ? "stand_item" : "stand");
    }
    default:
        return true;
    }
}

// Rebuilds the menu from the current state: it first decides whether there is a menu at all, then
// fills the zone slots, then the near buttons, and lays out the grid last. zoneIndex carries the
// result over to ZoneActionButtonClick.
void PlayerNamePlateCell::showEventMenu()
{
    Human* body = human();
    HumanData* citizen = humanData();
    if (!body || !citizen) {
        hideEventMenu();
        return;
    }
    const bool near = isNearTarget();
    // Standing in a zone or having a target near is enough to open the menu; each of the other
    // conditions closes it regardless, such as a pause or playing the piano in its zone.
    if ((!body->IsStayZone() && !near) || body->IsStandingAnimation() || !citizen->IsManual() ||
        WorldData::IsPauseWorld() || (body->IsPlayPiano() && citizen->IsPianoZone())) {
        hideEventMenu();
        return;
    }
    int shown = 0;
    std::vector<WorldData::Tag> tags;
    const int32_t count = body->GetZoneCount();
    // The index counts the actor's zones and k the buttons. They part as soon as a zone is
    // skipped: with two herb patches and a mine, slot 0 holds zone 0 and slot 1 holds zone 2.
    for (int32_t index = 0; index < count && shown < zoneActionButtonMax; ++index) {
        Zone* zone = body->GetStayZone(index);
        if (!zone || !isActiveZoneAction(zone)) {
            continue;
        }
        const WorldData::Tag tag = zone->Tag();
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) {
            continue;
        }
        // A tag is noted only once its zone has passed the test, so an occupied bed does not keep
        // a free second bed from getting the button.
        tags.push_back(tag);
        const int k = shown++;
        zoneIndex[k] = index;
        engine::UIButton* b = ZoneActionButton(k);
        if (!b) {
            continue;
        }
        // A place that cannot be used still gets a button, with its own name and the other face;
        // pressing it explains the place instead of acting.
        const bool can = body->IsCanZoneAction(zone);
        if (engine::UILabel* label = zoneActionLabels[k].Get()) {
            label->SetText((can ? zone->GetActionName(citizen) : zone->ZoneName()).value_or(""));
        }
        if (auto* face = b->GetGameObject().GetComponent<engine::UISprite>()) {
            face->SetSpriteName(AtlasImageExt::GetName(can ? AtlasImage::action_1 : AtlasImage::action_2).value_or(""));
        }
        b->GetGameObject().SetName(std::to_string(k));
        b->GetGameObject().SetActive(true);
    }
    for (int k = shown; k < zoneActionButtonMax; ++k) {
        // The -1 makes ZoneActionButtonClick ignore the slot; without it a call for an unused slot
        // could act on a zone number from an earlier frame.
        zoneIndex[k] = -1;
        if (engine::UIButton* b = ZoneActionButton(k)) {
            b->GetGameObject().SetActive(false);
        }
    }
    PlayerNearCollider* sensor = nearCollider();
    const bool standing = citizen->IsStanding();
    for (int t = 0; t < NearActionCount; ++t) {
        const auto type = static_cast<NearActionType>(t);
        engine::UIButton* b = NearActionButton(type);
        if (!b) {
            continue;
        }
        bool show = false;
        if (near && sensor) {
            switch (type) {
            // Tending an animal needs the player standing; talking works seated too.
            case NearActionType::Milking: show = sensor->MilkingTarget() && standing; break;
            case NearActionType::Brushing: show = sensor->BrushingTarget() && standing; break;
            case NearActionType::Shearing: show = sensor->ShearingTarget() && standing; break;
            case NearActionType::Talk: show = sensor->TalkTarget() != nullptr; break;
            }
        }
        if (show) {
            // Counting up before naming leaves a gap after the zone buttons: one zone button is
            // named 0 and the first near button 2. Near names are always higher, so they come
            // first in the grid. The highest possible is 8, and with single digits the order as
            // text equals the order as numbers.
            ++shown;
            b->GetGameObject().SetName(std::to_string(shown));
        }
        b->GetGameObject().SetActive(show);
    }
    // Names and visibility have changed above, so the layout has to come after both loops. With
    // nothing shown there is nothing to place.
    if (shown > 0) {
        if (engine::UIGrid* grid = EventMenuGrid()) {
            grid->GetGameObject().SetActive(false);
            grid->GetGameObject().SetActive(true);
            grid->Reposition();
        }
    }
}

void PlayerNamePlateCell::UpdatePlayerPlate()
{
    Human* body = human();
    if (!body || !body->IsView()) {
        return;
    }
    updateNamePlate(false);
    showEventMenu();
}

// ---- Buttons ----

void PlayerNamePlateCell::ZoneActionButtonClick(int k)
{
    if (!isEnableButtons() || k < 0 || k >= zoneActionButtonMax || zoneIndex[k] < 0) {
        return;
    }
    Human* body = human();
    // The slot keeps a position and not a pointer, so the zone is fetched again at the press and
    // may be gone by now.
    Zone* zone = body ? body->GetStayZone(zoneIndex[k]) : nullptr;
    if (!zone) {
        return;
    }
    if (body->IsCanZoneAction(zone)) {
        body->ZoneAction(zone);
        return;
    }
    const std::optional<std::string> description = zone->Description();
    AbstractRoot* root = Root();
    if (!description || !root) {
        return;
    }
    const auto text = [](SystemText id) { return SystemTextExt::GetText(id).value_or(""); };
    std::vector<AlertPanel::ButtonParam> buttons;
    // The alert's buttons send their message to this plate's object, so the names given here must
    // be ones HandleMessage can resolve.
    buttons.emplace_back(text(SystemText::Close), &GetGameObject(), std::string("alertCloseButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    if (zone->Option() == "Charges") {
        buttons.emplace_back(text(SystemText::Shop), &GetGameObject(), std::string("helpChargesButtonClick"), true,
                             AtlasImage::button_foot_red, false, true);
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, *description, std::move(buttons), zone->ZoneName(), false);
    playSE("se_help");
}

// Reached from the alert's Shop button. It does not ask isEnableButtons, unlike the handlers of
// the menu's own buttons.
void PlayerNamePlateCell::helpChargesButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddShopPanel(100, nullptr);
    }
}

void PlayerNamePlateCell::TalkButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    // The target is read at the press and not remembered from the last frame, so if the sensor has
    // lost it by then, no talk opens.
    Animal* target = TalkTarget();
    AreaRoot* root = AreaRoot::FindAreaRoot();
    if (target && root) {
        root->AddTalkPanel(Data(), target->Data());
    }
}

// The standing rule is applied when showEventMenu shows the button; here only the sensor must
// still have a target. Brushing and shearing follow the same pattern.
void PlayerNamePlateCell::MilkingButtonClick()
{
    PlayerNearCollider* sensor = nearCollider();
    Human* body = human();
    if (isEnableButtons() && sensor && body) {
        if (Lada* target = sensor->MilkingTarget()) {
            body->StartMilking(target);
        }
    }
}

void PlayerNamePlateCell::BrushingButtonClick()
{
    PlayerNearCollider* sensor = nearCollider();
    Human* body = human();
    if (isEnableButtons() && sensor && body) {
        if (Lada* target = sensor->BrushingTarget()) {
            body->StartBrushing(target);
        }
    }
}

void PlayerNamePlateCell::ShearingButtonClick()
{
    PlayerNearCollider* sensor = nearCollider();
    Human* body = human();
    if (isEnableButtons() && sensor && body) {
        if (Mofu* target = sensor->ShearingTarget()) {
            body->StartShearing(target);
        }
    }
}

} // namespace kingdom
