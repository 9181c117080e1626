// AbstractController: the cached scene controller, the common set-up, the tagged objects, the field's looks and the dialog handlers.
#include "field/AbstractController.h"

#include <cctype>

#include "core/media/AudioSystem.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "field/Animal.h"
#include "field/cameras/AreaCamera.h"
#include "field/cameras/LookAtCamera.h"
#include "field/scenery/FishMove.h"
#include "field/zones/ZoneInterior.h"
#include "platform/engine/Light.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AmbientData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/areas/MapPartsData.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// Holds what the controller of an area scene needs in common: the cached instance, the objects
// collected by tag, the field's look, the zoom and the dialog replies. Initialize leads to
// initializeField, which first collects the tagged objects and then finds field, fish and items
// among them. updateField compares background, country level and day with the values applied last
// and changes the scene only where they differ. Dialog buttons come back by name through
// HandleMessage. The collection is a snapshot: destroyed objects drop out when it is read, and new
// ones are missing until initFieldObjects runs again.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

} // namespace

bool AbstractController::HandleMessage(std::string_view name, const std::any& argument)
{
    // Static, so the table is built once, on the first call, and shared; the controller to act on
    // is passed in at dispatch.
    static const engine::MessageTable<AbstractController> table{
        {"alertOKButtonClick", [](AbstractController& c, const std::any&) { c.alertOKButtonClick(); }},
        {"alertCloseButtonClick", [](AbstractController& c, const std::any&) { c.alertCloseButtonClick(); }},
        {"goTitle", [](AbstractController& c, const std::any&) { c.goTitle(); }},
        {"expelAreaFomosOKButtonClick", [](AbstractController& c, const std::any&) { c.expelAreaFomosOKButtonClick(); }},
        {"saveRetryOKButtonClick", [](AbstractController& c, const std::any&) { c.saveRetryOKButtonClick(); }},
        {"pointRetryOKButtonClick", [](AbstractController& c, const std::any&) { c.pointRetryOKButtonClick(); }},
        {"eventPointRetryOKButtonClick", [](AbstractController& c, const std::any&) { c.eventPointRetryOKButtonClick(); }},
    };
    // The handlers ignore the argument. A name missing from the table goes on to Component, whose
    // answer is then returned.
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

AbstractController* AbstractController::GetInstance()
{
    // A controller already asked to be destroyed counts as gone, even though the reference still
    // finds it.
    if (AbstractController* cached = instance.Get(); cached && !cached->IsDestroyRequested()) {
        return cached;
    }
    // Cleared before the search, so a search that finds no holder leaves no outgoing controller in
    // the cache.
    instance.Reset();
    engine::GameObject* holder = engine::GameObject::Find(ControllerObjectName);
    if (!holder) {
        return nullptr;
    }
    // The holder may have no controller on it. Null is then stored, and the next call searches
    // again.
    instance = holder->GetComponent<AbstractController>();
    return instance.Get();
}

// ---- Queries ----

std::optional<std::string> AbstractController::CurrentAreaName() { return AreaData::GetAreaName(CurrentArea()); }
// This and the area checks below ask AreaData about CurrentArea on each call, so their answers
// follow the area when it changes.
bool AbstractController::IsDungeon() { return AreaData::IsDungeon(CurrentArea()); }
bool AbstractController::IsEventDungeon() { return AreaData::IsEventDungeon(CurrentArea()); }
bool AbstractController::IsPvpArea() { return AreaData::IsPvpArea(CurrentArea()); }
bool AbstractController::IsFomosArea() { return AreaData::IsFomosArea(CurrentArea()); }
bool AbstractController::IsPremiumArea() { return AreaData::IsPremiumArea(CurrentArea()); }
std::optional<std::string> AbstractController::LinkAreaName() { return AreaData::GetAreaName(LinkArea()); }
HumanData* AbstractController::playerData() { return WorldData::PlayerData(); }

AreaName AbstractController::GetLinkAreaName(AreaName area)
{
    const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(area);
    // The first adjoining area serves as the link; an area without neighbours gives unknown.
    return adjoin && !adjoin->empty() ? adjoin->front() : AreaName::unknown;
}

std::vector<engine::GameObject*> AbstractController::mapParts() const
{
    // Objects not collected yet and no map parts found both read as an empty list here.
    return GetFieldObjects(WorldData::Tag::MapParts).value_or(std::vector<engine::GameObject*>{});
}

std::vector<Animal*> AbstractController::Characters() const
{
    std::vector<Animal*> actors;
    for (const engine::Ref<Animal>& actor : characters) {
        // Destroyed characters are left out, so the result can be shorter than characters and its
        // indexes need not match.
        if (Animal* a = actor.Get()) {
            actors.push_back(a);
        }
    }
    return actors;
}

// ---- Set-up ----

void AbstractController::Initialize()
{
    GameSystem::SetDisablePausePanel();
    initializeField();
    AmbientData::CreateAmbients(AmbientData::GetAreaData(CurrentArea()), nullptr, false, nullptr);
    charactersParent = engine::GameObject::Create("Characters");
    ScanBattleData();
}

void AbstractController::addCharacterFinished(AnimalData* /*data*/) {}

void AbstractController::initFieldObjects()
{
    // Starts a new collection, so running the set-up twice does not list an object twice.
    fieldObjects.emplace();
    for (const std::string& name : WorldData::TagStrings()) {
        // Taking the entry by reference creates it even for a tag nobody carries, so
        // GetFieldObjects can answer with an empty list for that tag.
        auto& list = (*fieldObjects)[name];
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(name)) {
            list.emplace_back(object);
        }
    }
}

std::optional<std::vector<engine::GameObject*>> AbstractController::GetFieldObjects(WorldData::Tag tag) const
{
    // No value means that the objects were not collected or the tag is unknown; an empty list
    // means that the tag has no live object. Callers that only loop may treat both alike.
    if (!fieldObjects) {
        return std::nullopt;
    }
    const auto it = fieldObjects->find(WorldData::TagToString(tag));
    if (it == fieldObjects->end()) {
        return std::nullopt;
    }
    std::vector<engine::GameObject*> objects;
    for (const auto& ref : it->second) {
        // Tested on each call, because an object may have been destroyed since it was collected.
        if (engine::GameObject* object = ref.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

engine::GameObject* AbstractController::GetFieldObject(WorldData::Tag tag) const
{
    const std::optional<std::vector<engine::GameObject*>> objects = GetFieldObjects(tag);
    // With several objects under one tag, the first live one in collection order is taken.
    return objects && !objects->empty() ? objects->front() : nullptr;
}

const std::vector<ZoneInterior*>& AbstractController::GetZoneInteriorNowArea()
{
    // Built on the first call and then kept. That call must come after initFieldObjects, since a
    // list built earlier would be empty and stay so.
    if (!interiorList) {
        interiorList.emplace();
        for (const EnumItem& item : EnumUtility::Items<WorldData::Tag>()) {
            const auto tag = static_cast<WorldData::Tag>(item.value);
            if (!WorldData::IsZoneTag(tag)) {
                continue;
            }
            for (engine::GameObject* object : GetFieldObjects(tag).value_or(std::vector<engine::GameObject*>{})) {
                if (auto* zone = object->GetComponent<ZoneInterior>()) {
                    interiorList->push_back(zone);
                }
            }
        }
    }
    return *interiorList;
}

void AbstractController::initializeField()
{
    // Everything below looks its objects up by tag, so the collection has to be filled first.
    initFieldObjects();
    field = GetFieldObject(WorldData::Tag::Field);
    if (!field) {
        return; // no field: no camera and no map parts
    }
    // The field camera from its template, with the area's parameter sets and the field's light.
    AreaCameraSettings* settings = GetGameObject().GetComponent<AreaCameraSettings>();
    // Settings already on this object are used as they are; only newly added ones are initialized
    // for the current area.
    if (!settings) {
        settings = GetGameObject().AddComponent<AreaCameraSettings>();
        settings->Initialize(CurrentArea());
    }
    if (engine::GameObject* cameraObject = AreaCamera::Create()) {
        areaCamera = cameraObject->GetComponent<AreaCamera>();
    }
    if (AreaCamera* camera = areaCamera.Get()) {
        camera->SetDirectionalLight(field->GetComponentInChildren<engine::Light>());
        camera->Initialize(AreaCamera::GetCameraType(), settings);
    }
    if (const std::optional<std::vector<engine::GameObject*>> fishes = GetFieldObjects(WorldData::Tag::Fish)) {
        for (engine::GameObject* fish : *fishes) {
            // The check keeps a fish that already has the component, from the scene or an earlier
            // set-up, from getting a second one. The map items below follow the same rule.
            if (!fish->GetComponent<FishMove>()) {
                fish->AddComponent<FishMove>();
            }
        }
    }
    if (const std::optional<std::vector<engine::GameObject*>> items = GetFieldObjects(WorldData::Tag::MapItem)) {
        for (engine::GameObject* item : *items) {
            if (!item->GetComponent<LookAtCamera>()) {
                item->AddComponent<LookAtCamera>();
            }
        }
    }
    updateField();
    // ToggleZoom may have changed isCameraZoom before there was a camera, so the new camera is
    // given the value now.
    if (areaCamera) {
        RefleshZoom();
    }
}

// ---- Field looks ----

void AbstractController::updateField()
{
    if (!field) {
        return;
    }
    const WeatherData::Background now = WorldData::CurrentBackground();
    // With an unchanged background the walk through the children is skipped, which keeps repeated
    // calls cheap.
    if (now != currentFieldBG) {
        currentFieldBG = now;
        // All backgrounds are gone through, not just the current one, because the children of the
        // others must be switched off.
        for (const EnumItem& item : EnumUtility::Items<WeatherData::Background>()) {
            std::string childName(item.name);
            for (char& c : childName) {
                // Children carry the enumerator's name in lower case, so an enumerator Abc would
                // match a child abc.
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            for (engine::GameObject* child : field->Children()) {
                if (child->Name() == childName) {
                    // The shown variant's light joins the camera with the field camera's lights.
                    child->SetActive(item.value == static_cast<uint64_t>(now));
                    // Only the first child of that name is switched.
                    break;
                }
            }
        }
    }
    const SaveInfo* info = WorldData::SaveData().get();
    // Without a save or a current date the map parts wait. Level and day are not stored either, so
    // a later call still sees them as changed.
    if (!info || !info->Today()) {
        return;
    }
    const int32_t level = info->CurrentCountryLevel();
    const int32_t day = info->Today()->ValueDay();
    // Either change is enough: a new level reloads the parts on the same day, and a new day
    // reloads them at the same level.
    if (level != currentCountryLevel || day != currentDay) {
        currentCountryLevel = level;
        currentDay = day;
        ReloadMapParts();
    }
}

void AbstractController::ReloadMapParts()
{
    const std::optional<std::vector<engine::GameObject*>> parts = GetFieldObjects(WorldData::Tag::MapParts);
    if (!parts) {
        return;
    }
    const SaveInfo* info = WorldData::SaveData().get();
    // Without a save, level and day both count as 0, and MapPartsData decides from those.
    const int32_t level = info ? info->CurrentCountryLevel() : 0;
    const int32_t day = info && info->Today() ? info->Today()->ValueDay() : 0;
    for (engine::GameObject* part : *parts) {
        // IsActive reports a boost through this argument. It starts as false for each part, so one
        // part's answer does not carry over to the next.
        bool refBoost = false;
        part->SetActive(MapPartsData::IsActive(part->Name(), level, day, refBoost));
        if (refBoost) {
            // One boosting part is enough to raise the flag, and parts after it do not lower it.
            isAlreadyBoost = true;
        }
    }
}

// ---- Camera ----

void AbstractController::ToggleZoom()
{
    isCameraZoom = !isCameraZoom;
    RefleshZoom();
}

void AbstractController::RefleshZoom()
{
    // Without a camera only the flag is kept, and initializeField passes it on once the camera
    // exists.
    if (AreaCamera* camera = areaCamera.Get()) {
        camera->SetIsZoom(isCameraZoom);
    }
}

bool AbstractController::ForceIsZoom() const
{
    const AreaCamera* camera = areaCamera.Get();
    // Answers from the camera's own state, which SetForceIsZoom can make differ from isCameraZoom.
    return camera && camera->IsZoom();
}

void AbstractController::SetForceIsZoom(bool value)
{
    // Only the camera changes and isCameraZoom stays as it was. If the flag is false and true is
    // forced here, the next RefleshZoom sets the camera back to false.
    if (AreaCamera* camera = areaCamera.Get()) {
        camera->SetIsZoom(value);
    }
}

engine::GameObject* AbstractController::createUIRoot() { return ResourceLoad::Widget("UI Root"); }

void AbstractController::changeLinkArea(bool sceneChange)
{
    // Without player data there is nobody to move, and the call does nothing.
    if (HumanData* player = playerData()) {
        player->ChangeCurrentArea(LinkArea(), sceneChange);
    }
}

// ---- Sound and dialogs ----

void AbstractController::playSE(std::string_view fileName)
{
    // Stays silent when the game system or its audio manager is missing, so the handlers can call
    // it without checks of their own.
    if (GameSystem* gs = GameSystem::Instance(); gs && gs->AudioManager()) {
        gs->AudioManager()->PlaySE(fileName);
    }
}

void AbstractController::alertOKButtonClick() { playSE("se_ok"); }
void AbstractController::alertCloseButtonClick() { playSE("se_cancel"); }

void AbstractController::goTitle()
{
    if (GameSystem* gs = GameSystem::Instance()) {
        // The pause is lifted before leaving, so that it does not carry over to the title.
        gs->SetIsPause(false);
        gs->GoTitle();
    }
}

void AbstractController::expelAreaFomosOKButtonClick()
{
    const HumanData* player = playerData();
    // The player's area is read at the click. A player who left it while the dialog was open is
    // not moved, and no sound plays.
    if (player && AreaData::IsFomosArea(player->NowArea())) {
        playSE("se_ok");
        changeLinkArea(true);
    }
}

engine::GameObject* AbstractController::openOneButtonAlert(std::string message, std::string_view handlerName)
{
    AbstractRoot* root = AbstractRoot::Find();
    // Without a UI root no dialog opens and null is returned, so the handler will not be called
    // either.
    if (!root) {
        return nullptr;
    }
    // The button sends its message to this controller's object, so handlerName has to be a name
    // that HandleMessage knows, such as goTitle.
    AlertPanel::ButtonParam ok(Text(SystemText::OK), &GetGameObject(), std::string(handlerName), true,
                               AtlasImage::button_foot_green, false, true);
    // The empty optional stands where a second button would go, which leaves OK as the only one.
    return root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(ok), std::nullopt, true);
}

} // namespace kingdom
