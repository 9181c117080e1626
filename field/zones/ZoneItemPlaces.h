// ZoneItemPlaces: the places where one thing lies in the world: a dropped item, a feed trough, the farm table, the granary and a bazaar stall.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "economy/DropData.h"
#include "economy/ItemData.h"
#include "field/Zone.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// An item dropped on the ground (tag DropItem), made from the template "Etc/ZoneDropItem".
class ZoneDropItem : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneDropItem"; }

    // A new object for the drop; none for no drop or without the template.
    static ZoneDropItem* Create(const std::shared_ptr<DropData::DropInfo>& info);
    // Shows the drop, stands at its point (the template's place without one), unturned.
    void Initialize(const std::shared_ptr<DropData::DropInfo>& info);

    // The placed thing's fields; empty or 0 without one.
    ItemData Item() const;
    uint32_t ItemId() const;
    const GamePoint* Point() const;
    DropData::Kind Kind() const;

protected:
    // Started by Initialize only.
    void Start() override {}
    engine::GameObject* itemMarker() override { return GetGameObject().FindChild("itemMarker"); }
};

// A feed trough (tag Feed): the feed lies at the zone itself.
class ZoneFeed : public Zone {
public:
    std::string_view TypeName() const override { return "ZoneFeed"; }
    // No label while the trough holds feed.
    std::optional<std::string> GetActionName(HumanData* human) override;

protected:
    void initialize() override;
    engine::GameObject* itemMarker() override { return &GetGameObject(); }
};

// The farm table (tag FarmTable): wheat seed on the planting day, the harvested wheat on the crop day.
class ZoneFarmTable : public Zone {
public:
#define KINGDOM_ZONE_FARM_TABLE_ACTION_TYPE(X) X(None, 0) X(TakeWheat, 1) X(DeliveryWheat, 2) X(BuyWheatSeed, 3) X(PutWheatSeed, 4)
    KINGDOM_ENUM_IN_CLASS(ActionType, int32_t, KINGDOM_ZONE_FARM_TABLE_ACTION_TYPE)
#undef KINGDOM_ZONE_FARM_TABLE_ACTION_TYPE

    std::string_view TypeName() const override { return "ZoneFarmTable"; }
    ActionType GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;

protected:
    void initialize() override;
    engine::GameObject* itemMarker() override { return GetGameObject().FindChild("1"); }
};

// The granary (tag Granary): farmers take wheat seed there on the planting day and bring wheat.
class ZoneGranary : public Zone {
public:
#define KINGDOM_ZONE_GRANARY_ACTION_TYPE(X) X(None, 0) X(TakeWheatSeed, 1) X(DeliveryWheat, 2)
    KINGDOM_ENUM_IN_CLASS(ActionType, int32_t, KINGDOM_ZONE_GRANARY_ACTION_TYPE)
#undef KINGDOM_ZONE_GRANARY_ACTION_TYPE

    std::string_view TypeName() const override { return "ZoneGranary"; }
    ActionType GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;
};

// A bazaar stall (tag Bazaar): the farmers' shop man puts goods out on bazaar days, others buy.
class ZoneBazaar : public Zone {
public:
#define KINGDOM_ZONE_BAZAAR_ACTION_TYPE(X) X(None, 0) X(Take, 1) X(Buy, 2) X(Put, 3)
    KINGDOM_ENUM_IN_CLASS(ActionType, int32_t, KINGDOM_ZONE_BAZAAR_ACTION_TYPE)
#undef KINGDOM_ZONE_BAZAAR_ACTION_TYPE

    std::string_view TypeName() const override { return "ZoneBazaar"; }
    ActionType GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;
    engine::GameObject* LookMarker() override { return itemMarker(); }

protected:
    void initialize() override;
    engine::GameObject* itemMarker() override { return GetGameObject().FindChild("1"); }
};

} // namespace kingdom
