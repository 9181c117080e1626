// ZoneBird: a flock that appears by season, part of the day and chance and plays its bird sounds; ZoneBird2: ground birds that fly away when a creature walks into them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "field/Zone.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
class Renderer;
} // namespace engine

namespace kingdom {

class Ambient;
class RandomAnimatorParameter;

class ZoneBird : public Zone {
public:
    // One row of the appearance table.
    struct Data {
        WorldData::Tag Tag;
        std::vector<GameDate::Season> Season;
        std::vector<GameDate::Hour> Hour;
        float Probability;
    };

    std::string_view TypeName() const override { return "ZoneBird"; }

    // The appearance table, in the order rows are tried.
    static const std::vector<Data>& Datas();

    // False while the player takes part in an event or time skips; else the world is not paused.
    bool IsEnable() const;
    // No sounds, or every one has finished loading.
    bool isLoaded() const;
    // Asks for sound index (bound to animation events).
    void Play(int32_t index) { orderSeId = index; }
    void SetAmbientMute(bool mute);
    // A uniform draw in [0, 100] is below percent.
    static bool random(float percent);

    engine::GameObject* parentObject() { return &GetGameObject(); }
    virtual bool playOnInitialize() const { return true; }
    // Shows or hides the birds and mutes their sounds while hidden.
    virtual void SetEnable(bool flag);

    RandomAnimatorParameter* mRandomAnimatorParameter();
    engine::Animator* mAnimator();
    engine::Renderer* mRenderer();

    // The sound emitters by index; an index whose emitter is still loading holds none.
    const tsl::ordered_map<int32_t, engine::Ref<Ambient>>& AmbientList() const { return ambientList; }
    int32_t NowSeId() const { return nowSeId; }
    int32_t OrderSeId() const { return orderSeId; }
    const std::optional<bool>& RenderFlag() const { return renderFlag; }

protected:
    // The appearance draw: the birds stay for this visit, with their sounds, or the object goes.
    void initialize() override;
    void Update() override;
    // The per-frame step: shown or hidden, then the sound asked for plays alone.
    virtual void updateBird();
    void addAmbient(engine::GameObject& parent);

    tsl::ordered_map<int32_t, engine::Ref<Ambient>> ambientList;
    int32_t nowSeId = -1;
    int32_t orderSeId = -1;
    std::optional<bool> renderFlag;

private:
    engine::Ref<RandomAnimatorParameter> _randomAnimatorParameter;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Renderer> _render;
    bool randomLooked = false, animatorLooked = false, renderLooked = false;
};

// Fields: {"SoundOfRunningAway": 1}.
class ZoneBird2 : public ZoneBird {
public:
    // The full path of the flight's state.
    static constexpr std::string_view birdAwayState = "Base Layer.BirdAway";

    std::string_view TypeName() const override { return "ZoneBird2"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void SetEnable(bool flag) override;
    int32_t SoundOfRunningAway() const { return soundOfRunningAway; }
    void SetSoundOfRunningAway(int32_t value) { soundOfRunningAway = value; }
    bool IsHit() const { return mHit; }
    bool IsBusy() const { return busy; }

    engine::NavMeshAgent* mAgent();
    engine::Collider* mCollider();

protected:
    void initialize() override;
    void OnTriggerEnter(engine::Collider& other) override { flyAwayCheck(other); }
    void OnTriggerStay(engine::Collider& other) override { flyAwayCheck(other); }

private:
    void flyAwayCheck(engine::Collider& other);
    static engine::Routine flyAway(ZoneBird2* self);

    volatile bool busy = false;
    int32_t soundOfRunningAway = 1;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Collider> _collider;
    bool agentLooked = false, colliderLooked = false;
    bool mHit = false;
};

} // namespace kingdom
