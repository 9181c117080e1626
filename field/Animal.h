// Animal: the scene actor of a being (citizen, creature or monster); so far what the being's record calls.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/AreaName.h"
#include "world/WorldData.h"

namespace engine {
class Collider;
}

namespace kingdom {

class AnimalData;
class HumanData;
class Zone;

// The actor's model, walking agent, animations and effects come with the field's actor services;
// until then the record's calls reach this component and change nothing on screen.
class Animal : public engine::Component {
public:
    // Seconds after which an actor asked to go destroys its object.
    static constexpr float DelayDestroySeconds = 0.1f;

    std::string_view TypeName() const override { return "Animal"; }

    // The actor's states.
    enum class State : int32_t { None = -1, Area = 0, Dungeon = 1, Battle = 2 };
    // Called once with the record whose actor finished initialising (its model loaded).
    using InitializedDelegate = std::function<void(AnimalData*)>;

    State CurrentState() const { return currentState; }
    // Enters the state.
    void changeState(State next)
    {
        // pending: the states' start, step and end actions come with the creature actor
        currentState = next;
    }

    // The actor finished its initialisation (its model is loaded).
    bool isInitialized = false;
    // The actor's walk was stopped.
    bool isStoppedWalk = false;

    // In a battle; actors join battles with the field's battle services.
    bool IsBattle() const { return false; }
    // Rebuilds the actor's model (now, or once the current model has loaded).
    void ReloadModel() {}
    // Runs the action once the reloaded model is there; the stand-in has no model to wait for.
    void waitReload(const std::function<void()>& action)
    {
        // pending: the creature model's reload
        if (action) {
            action();
        }
    }
    // Plays the named effect above the actor or over its head.
    void AddEffectToTop(std::string_view /*name*/) {}
    void AddEffectToOverhead(std::string_view /*name*/) {}
    // Shows again the effects that last as long as the being's state.
    void UpdatePermanencyEffect() {}
    // Destroys this actor's object after a short delay.
    void SetDelayDestroyMyself();
    // Stops the walk, or lets it go on.
    void StopWalk() {}
    void ResumeWalk() {}
    // Arrived at the goal of its walk.
    bool IsArrivedGoal() const
    {
        // pending: the walking agent's arrival
        return false;
    }
    // A sitting actor stands up, a sleeping one gets up, and the actor walks to the position.
    void PlayerMove(const engine::Vector3& /*position*/) {}

    // ---- The zones the actor stands in (registered on trigger entry, removed on exit) ----

    // Adds a zone unless present (null adds nothing), dropping zones destroyed since.
    void SetStayZone(Zone* zone);
    void RemoveStayZone(Zone* zone);
    bool IsStayZone(const Zone* zone) const;
    // Any live zone left.
    bool IsStayZone();
    int32_t GetZoneCount();
    bool IsStayZoneTag(WorldData::Tag tag) const { return GetStayZone(tag) != nullptr; }
    // The first zone with the tag; null when none.
    Zone* GetStayZone(WorldData::Tag tag) const;
    // The zone at that place of the list; null outside it.
    Zone* GetStayZone(int32_t index);
    // The first zone with the tag whose user is this actor.
    Zone* GetStayCharacterZone(WorldData::Tag tag) const;
    // Standing in any entrance zone.
    bool IsStayEntranceZone() const;
    // Standing in a granary or farm table zone.
    bool IsStayFarmTableZone() const;
    // The furniture zone of the last zone action, else the first furniture zone stood in; null when none.
    Zone* GetStayInteriorZone() const;
    // The zones stood in, grouped by tag in list order; none when there are none.
    std::optional<tsl::ordered_map<WorldData::Tag, std::vector<Zone*>>> GetStayZoneTag();

    // ---- Zone actions, contacts and area exits (AnimalZones.cpp, AnimalContacts.cpp, AnimalAreaJump.cpp) ----

    // What the creature does at the zone (the base: eating, sleeping, a steward's work); false when
    // it may not act there.
    virtual bool ZoneAction(Zone* zone);
    bool ZoneAction(WorldData::Tag tag);
    virtual bool IsCanZoneAction(Zone* zone) { return zone != nullptr; }
    Zone* CurrentActionZone() const { return currentActionZone.Get(); }

    // Whether the creature may use an exit now.
    bool TestEnableExitZone();
    // Moves the creature (and the player with a scene change) to the area, with the pasture rule
    // of fur animals, the closed areas and the dungeon refusals.
    void JumpNextArea(AreaName area);
    // The target corrected for entrance areas when the player (or the player's date) walks.
    AreaName hoseiEntranceAutoPC(AreaName exitNext);

    // Contacts count: not paused, and the record active, shown, not working, in no dungeon or event.
    bool isEnableCollision();
    // A citizen stands where chance talks do not start (entrances, farm tables, farms at the wheat
    // days, the fountain park on a bazaar day).
    static bool testDisableAutoTalkNPC(HumanData* man);
    // The creatures recently met (17 at most; a creature met again moves to the end).
    void addCollisionHistory(const AnimalData* ad);
    const AnimalData* findCollisionHistory(const AnimalData* ad) const;
    bool isAlreadyCollisionAnimal(const AnimalData* ad) const { return findCollisionHistory(ad) != nullptr; }
    size_t CollisionHistoryCount() const { return collisionHistory.size(); }
    // The creature of the last contact action, given once.
    AnimalData* CollisionTarget();
    // The hit object is the record's goal, a table for a chair goal, or of the goal's tag.
    bool isGoalObject(const engine::GameObject* hit) const;
    void playAnimalSE(std::string_view name);
    bool IsDungeonDisablePanelView() const { return isDungeonDisablePanelView; }
    // Seconds since the actor became initialised.
    float GuardJumpLoopTimer() const { return guardJumpLoopTimer; }

    // Dialog buttons of the dungeon refusals: "cannotExploreOk", "dungeonCannotEnterShopButtonClick"
    // and "premiumPanelClosed7969".
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    void cannotExploreOk();
    void dungeonCannotEnterShopButtonClick();
    void premiumPanelClosed7969();

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void prepareZoneAction(Zone* zone);

private:
    State currentState = State::None;

    // The record this actor shows; null when none.
    AnimalData* record() const;
    void triggerEnterCreature(AnimalData& self, engine::GameObject& other);
    void triggerEnterZone(AnimalData* self, Zone& zone);
    void enterExitZone(AnimalData* self, Zone& zone);
    void triggerStayZone(AnimalData* self, Zone& zone);
    void triggerStayCreature(AnimalData& self, engine::GameObject& other);
    // The dungeon checks of JumpNextArea; true when the entry is refused.
    bool refuseDungeon(AnimalData& self, AreaName area);
    void showCannotExplore(const std::string& message, bool withShop);

    engine::Ref<Zone> currentActionZone;
    std::vector<uint32_t> collisionHistory; // creature ids, oldest first
    uint32_t collisionTarget = 0;
    bool isDungeonDisablePanelView = false;
    float guardJumpLoopTimer = 0.0f;

    // Drops the zones destroyed since they were entered.
    void dropDestroyedZones();

    std::vector<engine::Ref<Zone>> stayZones;
};

} // namespace kingdom
