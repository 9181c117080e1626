// InteriorModeController: the set-up of the interior mode, who is shown in it, and the taking back of placed furniture with its dialogs.
#include "field/InteriorModeController.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "economy/ItemData.h"
#include "field/Animal.h"
#include "field/cameras/AreaCamera.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "world/areas/AmbientData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Builds a field in which only the player is shown, turns the tagged furniture spots into zones,
// and moves placed furniture back into the player's bag. Initialize prepares field, zones, HUD and
// player in that order, and addCharacterFinished then decides for each arriving character whether
// its view stays. Removing an area's furniture takes two steps: RemoveInteriorArea(area) stores
// the area and opens a question, and the Yes button comes back by name through HandleMessage to
// RemoveInteriorArea(). That handler passes each piece it can take to RemoveInterior, and
// removeResult tells listeners the outcome.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

} // namespace

bool InteriorModeController::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by all controllers, so its lambdas receive the controller
    // as a parameter instead of capturing one. Its keys must match the strings given to the alert
    // buttons below.
    static const engine::MessageTable<InteriorModeController> table{
        {"RemoveInteriorArea", [](InteriorModeController& c, const std::any&) { c.RemoveInteriorArea(); }},
        {"RemoveInteriorOkButtonClick", [](InteriorModeController& c, const std::any&) { c.RemoveInteriorOkButtonClick(); }},
        {"RemoveInteriorCancelButtonClick",
         [](InteriorModeController& c, const std::any&) { c.RemoveInteriorCancelButtonClick(); }},
    };
    // The base class sees a message only when this table has no entry for it.
    return table.Dispatch(*this, name, argument) || AbstractController::HandleMessage(name, argument);
}

InteriorModeController* InteriorModeController::Instance()
{
    // The cast gives null both when there is no scene controller and when it is of another type.
    return dynamic_cast<InteriorModeController*>(GetInstance());
}

std::vector<ZoneInterior*> InteriorModeController::ZoneInteriorList() const
{
    std::vector<ZoneInterior*> list;
    // Skipping dead references means that an index here can differ from the index in the member
    // list once a zone is destroyed.
    for (const engine::Ref<ZoneInterior>& zone : zoneInteriorList) {
        if (ZoneInterior* live = zone.Get()) {
            list.push_back(live);
        }
    }
    return list;
}

void InteriorModeController::Initialize()
{
    // The pause panel stays disabled until the field, the ambients and the characters' parent
    // exist.
    GameSystem::SetDisablePausePanel();
    initializeField();
    AmbientData::CreateAmbients(AmbientData::GetAreaData(CurrentArea()), nullptr, false, nullptr);
    charactersParent = engine::GameObject::Create("Characters");
    GameSystem::SetEnablePausePanel();
    initializeZone();
    engine::GameObject* uiRoot = createUIRoot();
    // A missing UI root leaves an empty reference, so later users of root must test it, as the
    // methods below do.
    root = engine::Ref<AreaRoot>(uiRoot ? uiRoot->AddComponent<AreaRoot>() : nullptr);
    AreaRoot* hud = root.Get();
    if (!hud) {
        return; // no HUD, no player, no guide
    }
    hud->SetMainCamera(areaCamera ? areaCamera->GetGameObject().GetComponent<engine::Camera>() : nullptr);
    // A PvP area gets the HUD root without its main panel.
    if (!IsPvpArea()) {
        hud->AddMainPanel();
    }
    addPlayer();
    if (TutorialData* tutorial = WorldData::TutorialInfo().get()) {
        tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::InteriorGuide2, nullptr, true);
    }
}

void InteriorModeController::initializeZone()
{
    // Zones join the list in the order of the Tag enum, not by their place in the scene.
    for (const EnumItem& item : EnumUtility::Items<WorldData::Tag>()) {
        const auto tag = static_cast<WorldData::Tag>(item.value);
        if (!WorldData::IsZoneTag(tag)) {
            continue;
        }
        for (engine::GameObject* object : GetFieldObjects(tag).value_or(std::vector<engine::GameObject*>{})) {
            if (WorldData::IsInteriorTag(tag)) {
                // A ZoneInterior already on the object is reused, so the spot doesn't get a second
                // one.
                ZoneInterior* zone = object->GetComponent<ZoneInterior>();
                if (!zone) {
                    zone = object->AddComponent<ZoneInterior>();
                }
                zoneInteriorList.emplace_back(zone);
                // Leaving here keeps the collider of a furniture spot enabled; the code below is
                // for the other zones only.
                continue;
            }
            if (engine::Collider* collider = object->GetComponent<engine::Collider>()) {
                collider->SetEnabled(false);
            }
            if (tag == WorldData::Tag::Farm && !object->GetComponent<ZoneFarm>()) {
                object->AddComponent<ZoneFarm>();
            }
            // An exit loses its collider above and is then switched off as a whole object.
            if (WorldData::IsExitTag(tag)) {
                object->SetActive(false);
            }
        }
    }
}

void InteriorModeController::Update()
{
    // The work below runs only until the state becomes End, and nothing here sets it back to Init.
    if (currentState != State::Init) {
        return;
    }
    playAreaBGM();
    const GameSystem* gs = GameSystem::Instance();
    // A missing GameSystem counts as no fade, but a paused world still holds the state at Init.
    if ((!gs || gs->CurrentFadeMode() == GameSystem::FadeMode::None) && !WorldData::IsPauseWorld()) {
        currentState = State::End;
    }
}

void InteriorModeController::OnDestroy()
{
    // Listeners are dropped before the base class tears down, so they hear nothing from this
    // object afterwards.
    removeResult.RemoveAll();
    AbstractController::OnDestroy();
}

void InteriorModeController::addCharacterFinished(AnimalData* data)
{
    AbstractController::addCharacterFinished(data);
    if (!data) {
        return;
    }
    // The view is read after the base call, so a view set during that call is seen.
    Animal* actor = data->ViewObject();
    if (data->IsPlayer() && !actor) {
        return;
    }
    // Everyone but the player is erased, and so is a player whose own area is not this one. Below
    // this check actor can't be null, because a player without a view has already returned.
    if (!data->IsPlayer() || data->NowArea() != CurrentArea()) {
        EraseAnimalView(data, true);
        return;
    }
    const std::shared_ptr<GamePoint> point = data->InitializeCurrentPoint(CurrentArea());
    engine::Transform& transform = actor->GetTransform();
    // Without a start point the player stands at the origin with zero angles.
    transform.SetPosition(point ? point->Point() : engine::Vector3());
    transform.SetEulerAngles(point ? point->Angle() : engine::Vector3());
    if (PlayerNamePlateCell* plate = root.Get() ? root.Get()->PlayerNamePlate() : nullptr) {
        plate->GetGameObject().SetActive(true);
        plate->Initialize(data);
    }
    if (AreaCamera* camera = areaCamera.Get()) {
        const GameSystem* gs = GameSystem::Instance();
        camera->SetTarget(&actor->GetGameObject(), gs && gs->IsEventWarpPlayerFlag());
    }
    actor->ChangeAreaState();
}

// ---- Taking furniture back ----

bool InteriorModeController::removeInterior(const std::shared_ptr<DropData::DropInfo>& di)
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // The pickup comes first and decides the result; if it fails, the zones keep what they show.
    if (!di || !drops || !drops->PickupInterior(WorldData::PlayerData(), di->Point().get())) {
        return false;
    }
    for (const engine::Ref<ZoneInterior>& ref : zoneInteriorList) {
        ZoneInterior* zone = ref.Get();
        // The conditional yields a shared pointer of its own, so shown keeps the piece alive while
        // the zone lets go of it.
        const std::shared_ptr<DropData::DropInfo>& shown = zone ? zone->Info() : nullptr;
        // A match needs the same item and the same point, not the same object, so an equal
        // DropInfo made elsewhere also finds its zone.
        if (shown && shown->ItemId() == di->ItemId() && shown->Point() && di->Point() &&
            shown->Point()->SamePoint(di->Point().get())) {
            zone->SetInfo(nullptr);
            break;
        }
    }
    // The pickup succeeded, so the answer is true even when no zone was showing the piece.
    return true;
}

bool InteriorModeController::RemoveInterior(const std::shared_ptr<DropData::DropInfo>& di)
{
    // Clearing the value first keeps an earlier success from being read as the result of this
    // attempt.
    removeResult.SetValue(false);
    const bool result = removeInterior(di);
    removeResult.SetValue(result);
    return result;
}

void InteriorModeController::RemoveInteriorArea(AreaName area)
{
    removeResult.SetValue(false);
    // The button message carries no area, so the Yes handler reads it from this member.
    selectedArea = area;
    AreaRoot* hud = root.Get();
    if (!hud) {
        return;
    }
    const SystemText question =
        area == AreaName::unknown ? SystemText::RemoveInteriorInAllArea : SystemText::RemoveInteriorInArea;
    std::vector<AlertPanel::ButtonParam> buttons;
    // The order of the buttons fixes their index: No is 0 and Yes is 1.
    buttons.emplace_back(Text(SystemText::No), &GetGameObject(), std::string("RemoveInteriorCancelButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(Text(SystemText::Yes), &GetGameObject(), std::string("RemoveInteriorArea"), true,
                         AtlasImage::button_foot_green, false, true);
    hud->AddAlertPanel(AbstractRoot::AlertType::Large, Text(question), std::move(buttons), std::nullopt, true);
}

void InteriorModeController::RemoveInteriorArea()
{
    // A controller that is not the scene's own stops here, even if SetVirtualMode has forced the
    // mode on.
    if (!IsVirtualMode() || Instance() != this) {
        return;
    }
    playSE("se_ok");
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const DropData::DropList list = drops ? drops->FindInterior(selectedArea) : DropData::DropList{};
    SystemText message = SystemText::NotFoundPlaceInterior;
    if (!list.empty()) {
        message = selectedArea == AreaName::unknown ? SystemText::RemovedInteriorInAllArea
                                                    : SystemText::RemovedInteriorInArea;
        HumanData* player = WorldData::PlayerData();
        for (const std::shared_ptr<DropData::DropInfo>& di : list) {
            if (!di || !di->Item().IsExist()) {
                continue;
            }
            // The bag is asked again for each piece, after the earlier pickups. A full stack skips
            // only that piece: with vases at the limit and room for a picture, the picture
            // returns, the vase stays, and the message says that not all was removed.
            if (!player || player->IsLimitStackItem(di->ItemId(), 1)) {
                message = SystemText::NotRemoveAllFurnishings;
                continue;
            }
            RemoveInterior(di);
        }
        // Each RemoveInterior call overwrites the value, so it is set once more after the loop.
        // True here means that furniture was found, not that every piece was taken.
        removeResult.SetValue(true);
    }
    if (AreaRoot* hud = root.Get()) {
        AlertPanel::ButtonParam ok(Text(SystemText::OK), &GetGameObject(), std::string("RemoveInteriorOkButtonClick"),
                                   true, AtlasImage::button_foot_green, false, true);
        hud->AddAlertPanel(AbstractRoot::AlertType::Normal, Text(message), std::move(ok), std::nullopt, true);
    }
}

// The question's No and the report's OK only play a sound; the removal itself belongs to the Yes
// handler.
void InteriorModeController::RemoveInteriorOkButtonClick() { playSE("se_ok"); }
void InteriorModeController::RemoveInteriorCancelButtonClick() { playSE("se_cancel"); }

} // namespace kingdom
