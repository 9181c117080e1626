// Zone: an interactive place of an area scene, a component whose scene object's tag names its kind: help texts, markers, the marker cell, the placed thing and its turning.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "economy/DropData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace engine {
class Camera;
class GameObject;
class Object;
} // namespace engine

namespace kingdom {

class Animal;
class AreaRoot;
class HumanData;
class ZoneCell;

// Sources: Zone.cpp (tag, texts, markers, user), ZoneHelp.cpp (the help table and the description
// choice), ZoneItem.cpp (the placed thing and its turning).
class Zone : public engine::Component {
public:
    // One row of the help table.
    class ZoneHelp {
    public:
        ZoneHelp(WorldData::Tag tag, std::optional<std::string> name, std::optional<std::string> action,
                 std::optional<std::string> description, std::optional<std::string> iconName,
                 std::optional<std::string> option);
        WorldData::Tag Tag() const { return tag; }
        const std::optional<std::string>& Name() const { return name; }
        const std::optional<std::string>& Action() const { return action; }
        const std::optional<std::string>& Description() const { return description; }
        const std::optional<std::string>& IconName() const { return iconName; }
        const std::optional<std::string>& Option() const { return option; }

    private:
        WorldData::Tag tag;
        std::optional<std::string> name, action, description, iconName, option;
    };
    using HelpTable = tsl::ordered_map<std::string, ZoneHelp>;

    std::string_view TypeName() const override { return "Zone"; }

    // The zone's tag: the scene object's tag text parsed as a WorldData::Tag on first use (an
    // unknown text gives Untagged, asked again next time) and kept.
    WorldData::Tag Tag();
    // The field UI root, or null.
    static AreaRoot* root();

    // ---- Help texts (from the "ZoneHelp" row of the scene tag; none without a row) ----

    // The help table, read on first use and kept for the run: "ZoneHelp" in the current language,
    // one row a line, fields split at '^'; the first row of a tag wins.
    static const HelpTable& helpTable();
    // Forgets the table so that the next use reads it again (tests, language change at start).
    static void ResetHelpTable();

    AtlasImage Icon();
    std::optional<std::string> ZoneName();
    std::optional<std::string> Option();
    // The label of the zone's action button; a kind gives none to offer no action.
    virtual std::optional<std::string> GetActionName(HumanData* human);
    virtual bool Action(HumanData* /*human*/) { return true; }
    // The row's description with its choice resolved against the player, on every read when it
    // holds one.
    std::optional<std::string> Description();
    // The value a description's choice gives ("$(" keys ")$" values, '|' between them) for this
    // zone and the player; the description unchanged when the choice is malformed.
    std::string resolveChoice(const std::string& description);

    bool IsInterior();
    bool IsFigureM() { return Tag() == WorldData::Tag::InteriorFigureM; }
    bool IsFigureL() { return Tag() == WorldData::Tag::InteriorFigureL; }

    // ---- Marker cell ----

    bool IsVisibleInCamera() const { return visibleFlag; }
    bool InteriorVisibleInCamera() const { return true; }
    // Where the marker cell stands.
    engine::Vector3 HelpMarkerPosition();
    ZoneCell* Cell() const { return cell.Get(); }

    // ---- Markers (child objects) ----

    virtual engine::GameObject* LookMarker();
    engine::GameObject* ItemMarker() { return itemMarker(); }
    // The item marker's world point in the current area with its rotation; kept once found.
    const GamePoint* ItemPoint();
    const GamePoint* ItemOldPoint();
    // The child "buyer" / "saler", or the zone's own object without one.
    engine::GameObject* BuyerMarker();
    engine::GameObject* SalerMarker();
    // The child named after a battle location's member name ("AllyCenter", ...), or null.
    engine::GameObject* LocationMarker(std::string_view locationName) const;

    // ---- The placed thing ----

    const std::shared_ptr<DropData::DropInfo>& Info() const { return info; }
    // Places the thing (none clears it) and rebuilds its model.
    void SetInfo(std::shared_ptr<DropData::DropInfo> value);
    bool IsExistInfo() const { return static_cast<bool>(info); }
    engine::GameObject* ItemObject() const { return itemObject.Get(); }
    // Turns the item marker's look-at-camera children toward the camera.
    void LookAtCamera(engine::Camera* camera);
    bool ValidRotate();
    // Turns the placed furniture by steps of its row's turning step (saved with the drop).
    void Rotate(float steps);
    // The HUD's rotate button: turns the furniture of the figure or plant zone the player stands in.
    static void InteriorRotate(float steps);

    // ---- User ----

    // The creature actor using the zone (sitting, sleeping); none when free. Setting an actor
    // registers the zone with it.
    Animal* StayCharacter() const { return stayCharacter.Get(); }
    void SetStayCharacter(Animal* actor);
    bool IsStayCharacter() const { return static_cast<bool>(stayCharacter); }

    // The other zone exists, has the same tag and stands at exactly the same world position.
    bool ZoneEql(Zone* other);
    void playSE(std::string_view name);

protected:
    void Start() override { initialize(); }

    // Runs once before the zone's first frame; the base makes the marker cell.
    virtual void initialize() { addZoneCell(); }
    // The base makes a cell with the icon and no name when the zone has an icon.
    virtual void addZoneCell();
    void addZoneCell(AtlasImage icon, const std::optional<std::string>& name);
    // Where a placed thing stands now and stood in an older layout; none in the base.
    virtual engine::GameObject* itemMarker() { return nullptr; }
    virtual engine::GameObject* itemOldMarker() { return nullptr; }
    void initializeVisibleInCameraListener();

    // A child of the zone's object by name, looked up once.
    engine::GameObject* cachedChild(engine::Ref<engine::GameObject>& cache, bool& looked, std::string_view name);

    engine::Ref<ZoneCell> cell;
    bool visibleFlag = false;

private:
    friend class ZoneTestAccess;

    const ZoneHelp* helpRow();
    const GamePoint* markerPoint(std::unique_ptr<GamePoint>& cache, engine::GameObject* marker);
    // Arrivals for an earlier placement (placement counts every Info change) are ignored.
    void furnitureLoaded(const std::shared_ptr<engine::Object>& asset, uint64_t forPlacement);
    void pictureLoaded(const std::shared_ptr<engine::Object>& asset, uint64_t forPlacement);

    WorldData::Tag worldTag = WorldData::Tag::Untagged;
    engine::Ref<engine::GameObject> helpMarker, lookMarker, buyerMarker, salerMarker;
    bool helpLooked = false, lookLooked = false, buyerLooked = false, salerLooked = false;
    std::optional<std::string> zoneName;
    std::optional<std::string> description;
    AtlasImage icon = AtlasImage::None;
    std::optional<std::string> option;
    std::optional<std::string> actionName;
    engine::Ref<engine::GameObject> itemObject;
    engine::Vector3 targetAngle;
    std::unique_ptr<GamePoint> itemPoint, itemOldPoint;
    std::shared_ptr<DropData::DropInfo> info;
    uint64_t placement = 0;
    engine::Ref<Animal> stayCharacter;

    static inline std::unique_ptr<HelpTable> table;
};

} // namespace kingdom
