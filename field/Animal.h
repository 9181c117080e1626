// Animal: the scene actor of a being (citizen, creature or monster); so far what the being's record calls.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "battle/MatchData.h"
#include "world/WorldData.h"

namespace kingdom {

class AnimalData;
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
    // A sitting actor stands up, a sleeping one gets up, and the actor walks to the position.
    void PlayerMove(const engine::Vector3& /*position*/) {}

    // ---- Battle presentation: the animator, model and weapon join with the creature actor ----

    void AnimatorPlay(std::string_view /*name*/, int32_t /*layer*/) {}
    void AnimatorCrossFade(std::string_view /*name*/, float /*seconds*/, int32_t /*layer*/) {}
    void AnimatorSetBool(std::string_view /*name*/, bool /*value*/) {}
    void AnimatorSetTrigger(std::string_view /*name*/) {}
    void SetAnimatorSpeed(float /*speed*/) {}
    bool IsPlayingAnimation(std::string_view /*name*/) const { return false; }
    int32_t GetAnimationLayer() const { return 0; }
    bool IsLoadedModel() const { return false; }
    void BattleStandAnimation() {}
    void BattleStartAnimation(MatchData::Group /*group*/) {}
    void BattleEndAnimation() {}
    void SetWoundedAnimation(float /*percent*/) {}
    void VictoryAnimation() {}
    void BossVictoryAnimation() {}
    void DieAnimation(bool /*isTransition*/, bool /*isMatch*/) {}
    void SetEnableModel(bool /*on*/) {}
    void RemoveWeapon() {}
    void ChangeFace(int32_t /*face*/) {}
    // A monster's run from the battle and its fade.
    void EscapeAnimation() {}
    bool isFadeOut() const { return false; }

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

private:
    State currentState = State::None;

    // Drops the zones destroyed since they were entered.
    void dropDestroyedZones();

    std::vector<engine::Ref<Zone>> stayZones;
};

} // namespace kingdom
