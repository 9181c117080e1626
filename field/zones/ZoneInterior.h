// ZoneInterior: a furniture spot of a house holding at most one piece of its category, with the move of pieces from an older layout; ZoneIncubator: the incubator's per-slot running and finished effects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "field/Zone.h"
#include "master/MasterInterior.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class ParticleSystem;
}

namespace kingdom {

class ZoneInterior : public Zone {
public:
#define KINGDOM_ZONE_INTERIOR_ACTION_TYPE(X) X(None, 0) X(Store, 1) X(Pickup, 2)
    KINGDOM_ENUM_IN_CLASS(ActionType, int32_t, KINGDOM_ZONE_INTERIOR_ACTION_TYPE)
#undef KINGDOM_ZONE_INTERIOR_ACTION_TYPE

    std::string_view TypeName() const override { return "ZoneInterior"; }

    // The spot's category by its tag; None for a tag that is no furniture spot.
    MasterInterior::Category getCategory();
    // Furniture whose interior row has the spot's category (a spot without one takes nothing).
    bool CheckInteriorItemType(const ItemData& item);
    // The citizen is the player and holds furniture that fits.
    bool IsMatchHandInterior(HumanData* human);
    // Pickup at a filled spot; Store for the player with premium, at home or in area_reference2.
    ActionType GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;
    // In the interior mode: the spot holds a piece and is the one of its tag the player stands in.
    bool IsConnectPlayer();

    engine::GameObject* LookMarker() override { return itemMarker(); }

protected:
    // Shows the piece at the marker "1", moving one left at the old marker "0" there first.
    void initialize() override;
    engine::GameObject* itemMarker() override { return GetGameObject().FindChild("1"); }
    engine::GameObject* itemOldMarker() override { return GetGameObject().FindChild("0"); }
};

class ZoneIncubator : public Zone {
public:
#define KINGDOM_INCUBATOR_STATUS(X) X(Empty, 0) X(InUse, 1) X(Finished, 2)
    KINGDOM_ENUM_IN_CLASS(IncubatorStatus, int32_t, KINGDOM_INCUBATOR_STATUS)
#undef KINGDOM_INCUBATOR_STATUS

    // One slot's effects; its Status exists once both effects are known.
    class EffectInfo {
    public:
        EffectInfo() = default;
        EffectInfo(const EffectInfo&) = delete;
        EffectInfo& operator=(const EffectInfo&) = delete;
        ~EffectInfo();

        void SetInUseEffect(engine::GameObject& child);
        void SetFinishedEffect(engine::GameObject& child);
        engine::ParticleSystem* InUseEffect() const { return inUseEffect.Get(); }
        engine::ParticleSystem* FinishedEffect() const { return finishedEffect.Get(); }
        ActionPropaty<IncubatorStatus>* Status() const { return status.get(); }

    private:
        static engine::ParticleSystem* effectOf(engine::GameObject& child);
        // Both effects known: a fresh Status whose listener keeps the particles in step.
        void setStatusPropaty();
        void apply(IncubatorStatus value);

        engine::Ref<engine::ParticleSystem> inUseEffect, finishedEffect;
        std::unique_ptr<ActionPropaty<IncubatorStatus>> status;
    };

    static constexpr std::string_view inUseEffectKey = "Incubator_start";
    static constexpr std::string_view finishedEffectKey = "Incubator_finish";

    std::string_view TypeName() const override { return "ZoneIncubator"; }

    // The 0-based slot named after the key ("Incubator_start1" → 0); -1 without the key or a number.
    static int32_t getEffectNumber(const engine::GameObject& child, std::string_view key);
    // Files the child under its slot as its running or finished effect; false outside the slots.
    bool setEffectTrans(engine::GameObject& child, bool finished);
    const std::vector<std::unique_ptr<EffectInfo>>& Effects() const { return effectInfo; }

protected:
    void initialize() override;
    void Update() override;

private:
    std::vector<std::unique_ptr<EffectInfo>> effectInfo;
};

} // namespace kingdom
