// Zone: tag resolution, help texts, the marker cell and its place, the child markers and the zone's user.
#include "field/Zone.h"

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "field/InteriorModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"

namespace kingdom {

// Works out what a zone is, says and shows from its scene object, mostly on first use. The tag
// text leads to a row of the shared help table, and the zone copies its texts and icon from there.
// When the zone starts, the icon decides whether a marker cell is requested, and that needs the
// field UI to be up already. Child markers are searched by name, and the item marker's pose
// becomes a stored world point that also places an interior zone's cell.
WorldData::Tag Zone::Tag()
{
    if (worldTag == WorldData::Tag::Untagged) {
        worldTag = EnumUtility::Parse<WorldData::Tag>(GetGameObject().Tag());
    }
    return worldTag;
}

AreaRoot* Zone::root()
{
    AreaController* controller = AreaController::Instance();
    return controller ? controller->Root() : nullptr;
}

// Looks up the raw tag text, not the parsed enum. The pointer leads into the shared table and
// holds until ResetHelpTable, so callers copy what they need at once.
const Zone::ZoneHelp* Zone::helpRow()
{
    const HelpTable& rows = helpTable();
    auto it = rows.find(GetGameObject().Tag());
    return it == rows.end() ? nullptr : &it->second;
}

AtlasImage Zone::Icon()
{
    if (icon == AtlasImage::None) {
        if (const ZoneHelp* row = helpRow(); row && row->IconName()) {
            icon = EnumUtility::Parse<AtlasImage>(*row->IconName());
        }
    }
    return icon;
}

std::optional<std::string> Zone::ZoneName()
{
    if (!zoneName) {
        if (const ZoneHelp* row = helpRow()) {
            zoneName = row->Name();
        }
    }
    return zoneName;
}

std::optional<std::string> Zone::Option()
{
    if (!option) {
        if (const ZoneHelp* row = helpRow()) {
            option = row->Option();
        }
    }
    return option;
}

std::optional<std::string> Zone::GetActionName(HumanData* /*human*/)
{
    if (!actionName) {
        if (const ZoneHelp* row = helpRow()) {
            actionName = row->Action();
        }
    }
    return actionName;
}

std::optional<std::string> Zone::Description()
{
    if (!description) {
        const ZoneHelp* row = helpRow();
        if (!row) {
            return std::nullopt;
        }
        description = row->Description();
    }
    // A plain text stays in the zone after the first read, while one with "$(" is fetched from the
    // table again each time. "$(put|true)$Full|Empty" thus turns from Empty to Full once a thing
    // is placed.
    if (description && !description->empty() && description->find("$(") != std::string::npos) {
        std::string chosen = resolveChoice(*description);
        description.reset(); // the choice follows the player, the bag and the date
        return chosen;
    }
    return description;
}

bool Zone::IsInterior() { return WorldData::IsInteriorTag(Tag()); }

void Zone::initializeVisibleInCameraListener()
{
    const bool virtualMode = InteriorModeController::IsVirtualMode();
    // True when mode and kind agree: an interior zone in virtual mode, or any other zone outside
    // it.
    visibleFlag = virtualMode == IsInterior();
    // A nameless zone ignores the mode and follows its mesh renderer; without a renderer the flag
    // is false.
    if (!ZoneName()) {
        const auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>();
        visibleFlag = renderer && renderer->Enabled();
    }
}

void Zone::addZoneCell()
{
    const AtlasImage zoneIcon = Icon();
    if (zoneIcon != AtlasImage::None) {
        initializeVisibleInCameraListener();
        addZoneCell(zoneIcon, std::nullopt);
    }
}

void Zone::addZoneCell(AtlasImage icon, const std::optional<std::string>& name)
{
    // A second call keeps the first cell. If the root or panel is absent the cell stays empty, so
    // a later call can still add it.
    if (cell) {
        return;
    }
    AreaRoot* fieldRoot = root();
    if (AreaMainPanel* hud = fieldRoot ? fieldRoot->MainPanel() : nullptr) {
        cell = engine::Ref<ZoneCell>(hud->AddZoneCell(this, icon, name));
    }
}

engine::Vector3 Zone::HelpMarkerPosition()
{
    if (IsInterior()) {
        // ItemPoint is null while there is no item marker, as in the base; the "help" child is
        // tried next, then the zone's own position.
        if (const GamePoint* point = ItemPoint()) {
            return point->Point();
        }
    }
    if (engine::GameObject* help = cachedChild(helpMarker, helpLooked, "help")) {
        return help->GetTransform().Position();
    }
    return GetTransform().Position();
}

engine::GameObject* Zone::cachedChild(engine::Ref<engine::GameObject>& cache, bool& looked, std::string_view name)
{
    // The flag tells a child that was not found from one never searched for, so a missing child
    // costs a single search. One added afterwards stays unseen.
    if (!looked) {
        looked = true;
        cache = GetGameObject().FindChild(name);
    }
    return cache.Get();
}

engine::GameObject* Zone::LookMarker() { return cachedChild(lookMarker, lookLooked, "look"); }

engine::GameObject* Zone::BuyerMarker()
{
    engine::GameObject* buyer = cachedChild(buyerMarker, buyerLooked, "buyer");
    return buyer ? buyer : &GetGameObject();
}

engine::GameObject* Zone::SalerMarker()
{
    engine::GameObject* saler = cachedChild(salerMarker, salerLooked, "saler");
    return saler ? saler : &GetGameObject();
}

engine::GameObject* Zone::LocationMarker(std::string_view locationName) const
{
    return GetGameObject().FindChild(locationName);
}

const GamePoint* Zone::markerPoint(std::unique_ptr<GamePoint>& cache, engine::GameObject* marker)
{
    // A null marker is not remembered, so the point can still be made later. Once made it is a
    // snapshot that does not follow the marker.
    if (!cache && marker) {
        const engine::Transform& t = marker->GetTransform();
        cache = std::make_unique<GamePoint>(WorldData::LoadCurrentAreaName(), t.Position(), t.EulerAngles());
    }
    return cache.get();
}

const GamePoint* Zone::ItemPoint() { return markerPoint(itemPoint, itemMarker()); }
const GamePoint* Zone::ItemOldPoint() { return markerPoint(itemOldPoint, itemOldMarker()); }

void Zone::SetStayCharacter(Animal* actor)
{
    stayCharacter = actor;
    // The zone's own field is set first, and the actor is told only if it does not hold this zone
    // yet, which ends the exchange should SetStayZone call back here. Null frees the zone without
    // telling the former actor.
    if (actor && !actor->IsStayZone(this)) {
        actor->SetStayZone(this);
    }
}

bool Zone::ZoneEql(Zone* other)
{
    return other && other->Tag() == Tag() && other->GetTransform().Position() == GetTransform().Position();
}

void Zone::playSE(std::string_view name)
{
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
        audio->PlaySE(name);
    }
}

} // namespace kingdom
