// Animal: the scene actor of a being (citizen, creature or monster): its model, its walk over the navigation mesh, its states, taps and removal.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "battle/MatchGroup.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Object.h"
#include "platform/engine/TouchData.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class MeshRenderer;
enum class CameraClearFlags : int32_t;
} // namespace engine

namespace kingdom {

class AbstractRoot;
class AnimalData;
class AnimalModel;
class AnimalTestAccess;
class AreaRoot;
class BattleMember;
class DungeonRoot;
class FaceCamera;
class HumanData;
class Zone;

// The kinds (Human, Imu, Lada, Mofu, Monster, Steward, Beast, Dragon) derive from it and add
// their own work to the virtual operations, in the slot order below.
class Animal : public engine::Component {
public:
    std::string_view TypeName() const override { return "Animal"; }

    // The actor's states.
    enum class State : int32_t { None = -1, Area = 0, Dungeon = 1, Battle = 2 };
    enum class FaceAngle : int32_t { Center = 0, Left = 1, Right = 2 };
    // Called once with the record whose actor finished initialising (its model loaded).
    using InitializedDelegate = std::function<void(AnimalData*)>;

    // Seconds of still time after which a walking creature counts as stuck.
    static constexpr float FrozenSeconds = 30.0f;
    // Growths of the remaining distance before the move-loop check escalates.
    static constexpr int32_t MoveLoopCount = 4;

    // ---- Virtual operations, in slot order ----
    virtual float agentSpeed() const;
    virtual void touchEvent(const engine::TouchData& touch);
    virtual void startAreaState(State prevState);
    virtual void procAreaState();
    virtual void endAreaState(State nextState);
    virtual void procWalk();
    virtual void startDungeonState(State prevState);
    virtual void procDungeonState();
    virtual void endDungeonState(State nextState);
    virtual void startBattleState(State prevState);
    virtual void procBattleState();
    virtual void endBattleState(State nextState);
    virtual void initializeAnimalModel();
    virtual void createModel();
    virtual void setModel(engine::GameObject* model);
    virtual int32_t GetAnimationLayer() const { return 0; }
    virtual void setWalking(bool walking);
    virtual void setRunning(bool running);
    virtual void SetSwimming(bool swimming);
    virtual void BattleStartAnimation(MatchGroup group);
    virtual void BattleEndAnimation();
    virtual void DieAnimation(bool isTransition, bool IsMatch);
    virtual void RevivalAnimation() {}
    // What the creature does at the zone (the base: eating, sleeping, a steward's work); false when
    // it may not act there.
    virtual bool ZoneAction(Zone* zone);
    virtual bool IsCanZoneAction(Zone* zone) { return zone != nullptr; }
    virtual void EatItem() {}
    virtual bool IsStandingAnimation() const { return false; }
    virtual void SitDown();
    virtual void StandUp(const engine::Vector3& position);
    virtual void Sleep();
    virtual void GetUp(const engine::Vector3& position);

    // ---- Creation and life ----
    // Right after the actor was made from its base template: model component, links, name and
    // tag, then the model load.
    void Initialize(AnimalData* record, InitializedDelegate delegate);
    // Relinks the actor to another record (both directions).
    void UpdateAnimalData(AnimalData* me);
    bool IsInitialized() const { return isInitialized; }
    AnimalData* Data() const { return data; }
    AnimalModel* GetAnimalModel() const { return animalModel.Get(); }
    engine::GameObject* Model() const;
    engine::NavMeshAgent* Agent() const { return agent.Get(); }
    // The capsule collider of the base template, looked up by its type name; null when the
    // template has none (or no collider type is registered).
    engine::Component* Collider() const;
    bool IsLoadingModel() const;
    bool IsLoadedModel() const;
    void SetEnableModel(bool enabled);
    // Now when the model has loaded; otherwise once the current load ends.
    void ReloadModel();
    // Calls the action (when given) once the model has loaded, waiting a frame at a time.
    void WaitReload(std::function<void()> action);
    // Removes the actor: cancels the model's load, waits for it, then destroys the object.
    void SetDelayDestroyMyself();

    // ---- States ----
    State CurrentState() const { return currentState; }
    void changeState(State next);
    void ChangeNoneState() { changeState(State::None); }
    void ChangeAreaState() { changeState(State::Area); }
    void ChangeDungeonState() { changeState(State::Dungeon); }
    void ChangeBattleState() { changeState(State::Battle); }
    void stateStart(State prevState);
    void stateEnd(State nextState);
    void stateProc();
    bool IsBattle() const { return battleMember != nullptr; }
    BattleMember* GetBattleMember() const { return battleMember; }
    void SetBattleMember(BattleMember* member) { battleMember = member; }
    // Releases the record from its scheduled event.
    void RecoverEventEnd();

    // ---- Walking ----
    bool SetDestination(const engine::Vector3& position);
    void CancelDestination();
    void SetSpeed(float speed);
    void StopWalk();
    void ResumeWalk();
    bool IsArrivedGoal();
    bool IsMoving() const { return currentSpeed > 0.1f; }
    bool IsStoppedWalk() const { return isStoppedWalk; }
    bool AgentEnabled() const;
    void SetAgentEnabled(bool value);
    void resetFrozenTimer();
    bool IsCalled();
    float CurrentSpeed() const { return currentSpeed; }
    float AgentSpeedDefault() const { return agentSpeedDefault; }
    // The nearest mesh point within range of the centre (shifted at random by up to half the
    // diffusion on x and z) on the walkable area or "AdsItem"; the zero vector when none.
    static bool RandomPoint(const engine::Vector3& center, float range, engine::Vector3& result, float diffusion);

    // ---- Player movement and hails ----
    bool IsPlayerMoveOK();
    void PlayerMove(const engine::Vector3& position);
    void PlayerMoveEnd() { CancelDestination(); }
    bool Hail();

    // ---- Queries forwarded to the record ----
    bool IsView() const { return data && data->IsView(); }
    bool IsPlayer() const { return data && data->IsPlayer(); }
    bool IsHuman() const { return data && data->IsHuman(); }
    HumanData* GetHuman() const { return data ? data->GetHuman() : nullptr; }
    bool IsSteward() const { return data && data->IsSteward(); }
    bool IsImu() const { return data && data->IsImu(); }
    bool IsLada() const { return data && data->IsLada(); }
    bool IsMofu() const { return data && data->IsMofu(); }
    bool IsBeast() const { return data && data->IsBeast(); }

    // ---- UI queries ----
    static AbstractRoot* root();
    static AreaRoot* areaRoot();
    // The scene's root as a dungeon's; null elsewhere.
    static DungeonRoot* dungeonRoot();
    bool IsShowNamePlate() const;
    void SetIsShowNamePlate(bool value) { isShowNamePlate = value; }
    bool IsVisibleInCamera() const;
    AnimalData* CollisionTarget();
    void alertCloseButtonClick();
    void alertOKButtonClick();

    // ---- Effects at the model's anchors ----
    // The lasting effects that show a creature's condition (the last five for citizens only).
    enum class PermanencyEffects : int32_t {
        Happy = 0,
        UnHappy = 1,
        ChildBirth = 2,
        Critical = 3,
        SmellGood = 4,
        SmellBad = 5,
        SmellHell = 6,
    };
    static constexpr int32_t PermanencyEffectCount = 7;
    void AddEffectToTop(std::string_view name);
    void AddEffectToOverhead(std::string_view name);
    // Once the model has loaded: a new effect under the target, unless one of that name is there.
    void addEffect(engine::Transform* target, std::string_view name);
    // Destroys every effect of that name under the target, last found first.
    void removeEffect(engine::Transform* target, std::string_view name);
    // An object of that name under the target (the target included).
    static bool IsExistEffect(engine::Transform* target, std::string_view name);
    void UpdatePermanencyEffect();
    void RemovePermanencyEffectAll();
    static std::optional<std::string_view> getPermanencyEffectName(PermanencyEffects effect);
    engine::Transform* getPermanencyEffectTarget(PermanencyEffects effect) const;

    // ---- Anchors of the model (none without one) ----
    engine::Transform* FaceTarget() const;
    engine::Transform* NamePlateTarget() const;
    engine::Transform* TopTarget() const;
    engine::Transform* OverheadTarget() const;
    engine::Transform* CenterTarget() const;
    engine::Transform* ShadowTarget() const;
    engine::Transform* CameraTarget() const;
    engine::MeshRenderer* ShadowRenderer() const;
    std::vector<engine::Transform*> GetEffectTargets(int32_t no) const;
    void SetShadowEnabled(bool enabled);

    // ---- The face close-up ----

    // A camera from the "FaceCamera" template framing the model's face from the front, turned a
    // little for a left or right view, at the tribe's distance; null without a model, a face
    // anchor or the template.
    static FaceCamera* CreateFaceCamera(AnimalModel* target, FaceAngle angle, AnimalData::TribeCode tribe,
                                        WorldData::Layer layer, engine::CameraClearFlags clearFlags);
    // 6.5 for the large tribes (Dragon, Imu, SacredBeast, Mofu, Lada), else 3.5.
    static float getFaceCameraDistance(AnimalData::TribeCode tribe);

    // ---- The model's animation controller (each does nothing, or answers false, without one) ----

    engine::Animator* Animator() const;
    // The timed plays: the wait is 7 s until the played state's length is known.
    void AnimatorPlayWorkingMotion(std::string_view name);
    void AnimatorPlay(std::string_view name);
    void AnimatorPlay(std::string_view name, int32_t layer);
    // The duration is a share of the state's length (the stand-in animator switches at once).
    void AnimatorCrossFade(std::string_view name, float duration, int32_t layer);
    void AnimatorCrossFadeInFixedTime(std::string_view name, float seconds, int32_t layer);
    void AnimatorSetBool(std::string_view name, bool value);
    void AnimatorSetInt(std::string_view name, int32_t value);
    void AnimatorSetFloat(std::string_view name, float value);
    bool AnimatorGetBool(std::string_view name) const;
    void AnimatorSetTrigger(std::string_view name);
    // The base layer's current state has that name.
    bool AnimatorIsPlay(std::string_view name) const;
    bool IsPlayingAnimation(std::string_view name) const;
    bool IsInTransition() const { return false; }
    void SetAnimatorSpeed(float speed);
    // 0 while time skips; the last measured length when it lies strictly between 0 and 7; else 7.
    float AnimationWait() const;

    // ---- Named animations ----

    void StandAnimation() { AnimatorPlay("stand"); }
    void BattleStandAnimation() { AnimatorPlay("attack_stand"); }
    void RemoveWeapon() { RemoveWeaponModel(); }
    void TrapDamageAnimation() { AnimatorPlay("trap_damage"); }
    void DungeonWalkAnimation(bool walking) { AnimatorSetBool("dungeon_Walk", walking); }
    // "wounded" is the share of hit points lost.
    void SetWoundedAnimation(float percent) { AnimatorSetFloat("wounded", 1.0f - percent); }
    void HappyAnimation() { AnimatorPlay("happy"); }
    void SadAnimation() { AnimatorPlay("sad"); }
    void SurprisedAnimation() { AnimatorPlay("surprised"); }
    void VictoryAnimation() { AnimatorPlay("victory_pose"); }
    void BossVictoryAnimation() { AnimatorPlay("boss_victory_pose"); }
    // A citizen's face number on its human model, with the looks it is shown with (nothing for
    // face 0, another kind or no citizen model).
    void ChangeFace(int32_t face);

    // ---- Weapons and animation events ----

    // Loads the weapon template of that name onto the region (nothing for an empty name).
    void AddWeaponModel(int32_t region, std::string_view name);
    // Forgets and destroys every region model.
    void RemoveWeaponModel();
    // What the model's animation events ask for (AnimatorListener::EventType values); the battle
    // events need a fighter.
    void OnAnimationEvent(int32_t eventType, const std::string& parameter, int32_t number);
    void playSE(std::string_view name);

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

    bool ZoneAction(WorldData::Tag tag);
    Zone* CurrentActionZone() const { return currentActionZone.Get(); }

    // Handles the collider as if the actor had just touched it.
    void EnterCollider(engine::Collider& other) { OnTriggerEnter(other); }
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
    // The hit object is the record's goal, a table for a chair goal, or of the goal's tag.
    bool isGoalObject(const engine::GameObject* hit) const;
    void playAnimalSE(std::string_view name);
    bool IsDungeonDisablePanelView() const { return isDungeonDisablePanelView; }
    // Seconds since the actor became initialised.
    float GuardJumpLoopTimer() const { return guardJumpLoopTimer; }

    // Dialog buttons of the dungeon refusals ("cannotExploreOk", "dungeonCannotEnterShopButtonClick",
    // "premiumPanelClosed7969"), reached through HandleMessage.
    void cannotExploreOk();
    void dungeonCannotEnterShopButtonClick();
    void premiumPanelClosed7969();

    bool HandleMessage(std::string_view name, const std::any& argument) override;

protected:
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void prepareZoneAction(Zone* zone);
    // The model-loaded callback of createModel.
    void modelLoaded(engine::GameObject* model);

    // The stuck timer.
    void createFrozenCheck();
    bool testFrozen();
    // The record's now-point on the mesh near where it stands (or around a random mesh point).
    void setRandomPoint();
    // Counts growths of the remaining distance; true when the agent should be warped.
    bool addMoveLoopCheck(float remaining);
    bool isEntranceArea() const;

private:
    friend class AnimalTestAccess;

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

    // Drops the zones destroyed since they were entered.
    void dropDestroyedZones();
    void destroyNow();

    // The fields, in declaration order.
    State currentState = State::None;
    AnimalData* data = nullptr;
    uint32_t collisionTarget = 0; // creature id
    bool isShowNamePlate = true;
    float agentSpeedDefault = 0.0f;
    bool markDestroy = false;
    float guardJumpLoopTimer = 0.0f;
    bool isDungeonDisablePanelView = false;
    std::vector<uint32_t> collisionHistory; // creature ids, oldest first
    InitializedDelegate initializedDelegate;
    bool isInitialized = false;
    engine::Vector3 lastFramePosition;
    float currentSpeed = 0.0f;
    engine::Ref<engine::NavMeshAgent> agent;
    int32_t backDistance = 0;
    float oldDistance = 0.0f;
    std::optional<engine::ObstacleAvoidanceType> oldObstacleAvoidance;
    bool autoStop = false;
    int32_t countStopped = 0;
    AnimalData::RemainTimer frozen;
    AreaName freezeGoal = AreaName::unknown;
    bool calledFlag = false;
    bool isStoppedWalk = false;
    BattleMember* battleMember = nullptr;
    engine::Ref<AnimalModel> animalModel;
    float animationWait = 7.0f;
    bool reloadDelay = false;
    std::vector<engine::Ref<Zone>> stayZones;
    engine::Ref<Zone> currentActionZone;

    // Whether the actor already runs its frozen-time check (agent cached once).
    bool agentLooked = false;
    // The removal reached the record (so it is cleared once).
    bool viewCleared = false;
};

} // namespace kingdom
