// EventData: the script runner at the root of an event scene: its template values, the loaded script, the frame step with its waits, one block's execution, the slot lookups and the end of the event.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/areas/AreaName.h"

namespace engine {
class Animation;
class Camera;
class GameObject;
} // namespace engine

namespace kingdom {

class AnimalData;
class DinnerMessage;
class EventActor;
class EventWeatherEffect;
class HumanData;
class ZoneTable;

// Sources: EventData.cpp (loading, lifecycle, frame step, blocks), EventDataTimeline.cpp (the
// clips), EventDataActors.cpp (slot lookups and the loading check), EventDataEnd.cpp (the end).
class EventData : public engine::Component {
public:
    class ExpansionEvent;
    class ExpansionFov;
    class EventObject;

#define KINGDOM_EVENT_DATA_KEYS(X)                                                                    \
    X(Target, 0) X(Camera, 1) X(Need, 2) X(Speak, 3) X(BGM, 4) X(SE, 5) X(Scene, 6) X(Disable, 7)      \
    X(Play, 8) X(Wait, 9) X(Effect, 10) X(Face, 11) X(End, 12) X(Panel, 13) X(Next, 14) X(Function, 15) \
    X(Motion, 16) X(RightHand, 17) X(LeftHand, 18) X(FreeHand, 19) X(ZoneTable, 20) X(Mode, 21)        \
    X(Goal, 22) X(Time, 23)
    KINGDOM_ENUM_IN_CLASS(Keys, int32_t, KINGDOM_EVENT_DATA_KEYS)
#undef KINGDOM_EVENT_DATA_KEYS

#define KINGDOM_EVENT_DATA_WAIT_COND(X)                                                               \
    X(none, 0) X(scene, 1) X(fadeout, 2) X(fadein, 3) X(fadeWidget, 4) X(key, 5) X(chain, 6)
    KINGDOM_ENUM_IN_CLASS(waitCond, int32_t, KINGDOM_EVENT_DATA_WAIT_COND)
#undef KINGDOM_EVENT_DATA_WAIT_COND

#define KINGDOM_EVENT_DATA_EFFECT_VAL(X)                                                              \
    X(Unknown, 0) X(BlackIn, 1) X(BlackOut, 2) X(WhiteIn, 3) X(WhiteOut, 4) X(Thunder, 5) X(Confetti, 6) \
    X(BlackInWidget, 7) X(BlackOutWidget, 8) X(WhiteInWidget, 9) X(WhiteOutWidget, 10) X(Emotion_1, 11)  \
    X(Emotion_2, 12) X(Emotion_3, 13) X(Emotion_4, 14) X(Emotion_5, 15) X(Emotion_6, 16) X(Emotion_7, 17) \
    X(Emotion_8, 18) X(Emotion_9, 19) X(Emotion_10, 20) X(Emotion_11, 21) X(Emotion_12, 22) X(Emotion_13, 23)
    KINGDOM_ENUM_IN_CLASS(EffectVal, int32_t, KINGDOM_EVENT_DATA_EFFECT_VAL)
#undef KINGDOM_EVENT_DATA_EFFECT_VAL

#define KINGDOM_EVENT_DATA_NEED_COND(X)                                                               \
    X(Unknown, 0) X(LeftWin, 1) X(RightWin, 2) X(DDCupChampion, 3) X(KnightChampion, 4)                \
    X(LeagueChampion, 5) X(ChooseChampion, 6) X(voskWinM0, 7) X(voskWinM1, 8) X(voskWinM2, 9)          \
    X(voskWinM3, 10) X(voskWinF0, 11) X(voskWinF1, 12) X(voskWinF2, 13) X(voskWinF3, 14)              \
    X(voskSetPC, 15) X(voskNotPC, 16) X(Tarent, 17) X(Lack00, 18) X(Lack01, 19) X(Lack02, 20)          \
    X(Lack03, 21) X(Lack04, 22) X(Lack05, 23) X(Lack06, 24) X(Lack07, 25) X(Lack08, 26) X(Lack09, 27)  \
    X(Lack10, 28) X(Lack11, 29) X(Lack12, 30) X(Lack13, 31) X(Lack14, 32) X(Lack15, 33) X(Family, 34)  \
    X(Solo, 35) X(HeadBD, 36) X(MateBD, 37) X(FamilyBD, 38) X(HeadFuneral, 39) X(MateFuneral, 40)      \
    X(FamilyFuneral, 41) X(SelfBD, 42) X(NotSelfBD, 43) X(Funeral, 44) X(NotFuneral, 45)              \
    X(SelfMarry, 46) X(NotMarry, 47) X(PcLeader, 48) X(PcNotLeader, 49) X(NewLeaderK, 50)              \
    X(NewLeaderS, 51) X(NewLeaderM, 52) X(NewLeaderF, 53) X(Gikai03, 54) X(PcGikai03, 55)              \
    X(NotPcGikai03, 56) X(Gikai11, 57) X(PcGikai11, 58) X(NotPcGikai11, 59) X(Gikai19, 60)             \
    X(PcGikai19, 61) X(NotPcGikai19, 62) X(Gikai27, 63) X(PcGikai27, 64) X(NotPcGikai27, 65)           \
    X(PcVote, 66) X(NotPcVote, 67) X(VotePcKing, 68) X(NextChief, 69) X(NotNextChief, 70)              \
    X(BeforeDDCupYear, 71) X(NotBeforeDDCupYear, 72) X(WePresident, 73) X(NotWePresident, 74)          \
    X(DDCupYear, 75) X(NotDDCupYear, 76) X(Male, 77) X(Female, 78) X(Boy, 79) X(Girl, 80)              \
    X(VoteGunnerPC, 81) X(NotVoteGunnerPC, 82) X(IsNextChief0, 83) X(IsNextChief1, 84)                 \
    X(IsNextChief2, 85) X(IsNextChief3, 86) X(MaleLeadDate, 87) X(FemaleLeadDate, 88)                  \
    X(ExistFarmMVP, 89) X(LackFarmMVP, 90) X(PCisCalled, 91) X(PCisSpectator, 92) X(DragonWin, 93)     \
    X(DragonLose, 94) X(Act00BD, 95) X(Act01BD, 96) X(Act02BD, 97) X(Act03BD, 98) X(Act04BD, 99)       \
    X(Act05BD, 100) X(Act06BD, 101) X(Act07BD, 102) X(Act08BD, 103) X(Act09BD, 104) X(Normal23, 105)   \
    X(DDCup18, 106) X(Adult, 107) X(Child, 108) X(Contestant, 109) X(ContestantFamily, 110)            \
    X(NotContestant, 111) X(NotFamilyMarry, 112)
    KINGDOM_ENUM_IN_CLASS(needCond, int32_t, KINGDOM_EVENT_DATA_NEED_COND)
#undef KINGDOM_EVENT_DATA_NEED_COND

#define KINGDOM_EVENT_DATA_EVENT_PC_FLAG(X) X(unknown, 0) X(called, 1) X(spectator, 2)
    KINGDOM_ENUM_IN_CLASS(eventPcFlag, int32_t, KINGDOM_EVENT_DATA_EVENT_PC_FLAG)
#undef KINGDOM_EVENT_DATA_EVENT_PC_FLAG

#define KINGDOM_EVENT_DATA_FUNC_COND(X)                                                               \
    X(fishPrize, 0) X(kill, 1) X(inheritTemple, 2) X(coronation, 3) X(inheritStriker, 4)               \
    X(voskCongraturations, 5) X(born, 6) X(silentBattle, 7) X(vote, 8) X(pause, 9) X(chainskip, 10)
    KINGDOM_ENUM_IN_CLASS(funcCond, int32_t, KINGDOM_EVENT_DATA_FUNC_COND)
#undef KINGDOM_EVENT_DATA_FUNC_COND

    // One block of a script: the text of each key it holds.
    using Block = std::map<Keys, std::string>;
    using Slots = std::vector<engine::Ref<EventActor>>;
    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    // The wait a condition stands for: no limit, only a value that holds the next blocks back.
    static constexpr float ConditionWait = 180.0f;
    // A zero wait under the function pause still stops the timeline on the next frame.
    static constexpr float PauseZeroWait = 0.0001f;
    // What a block that ends the event asks for.
    static constexpr float EndWait = 0.01f;
    // How long the timeline may stand still before the event ends.
    static constexpr float StoppedLimit = 1.0f;
    // The Confetti effect's name and layer.
    static constexpr std::string_view ConfettiEffect = "confetti";
    static constexpr int ConfettiLayer = 14;

    std::string_view TypeName() const override { return "EventData"; }
    // Fields: {"EventID": label name or value, "ScriptFileName", "CenterObjectName",
    // "Actor3": ["<path of a slot object>", ...], "Cameras": ["<path of a camera object>", ...]}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The event camera and staging state every scene shares.
    static ExpansionEvent& ExEvent();

    // ---- Template values ----
    EventLabel EventID = EventLabel::Unknown;
    std::string ScriptFileName = "evtTest";
    std::string CenterObjectName;
    Slots Actor3 = Slots(1);
    std::vector<engine::Ref<engine::Camera>> Cameras = std::vector<engine::Ref<engine::Camera>>(2);

    // ---- Owners ----
    void Initialyze(const std::shared_ptr<HumanData>& own1, const std::shared_ptr<HumanData>& own2);
    std::shared_ptr<HumanData> HumanOwner1() const { return humanOwner1.lock(); }
    std::shared_ptr<HumanData> HumanOwner2() const { return humanOwner2.lock(); }

    // ---- The script ----
    // Loads the script once; nothing when one is loaded already or none exists.
    void initialyze(const std::string& fname);
    const std::optional<std::vector<Block>>& ListScript() const { return listScript; }
    const std::vector<int32_t>& BlockValue() const { return blockValue; }
    // Runs one block and gives the wait it asks for.
    float executeScript(const Block& block);
    waitCond Condition() const { return condition; }
    float WaitTimer() const { return waitTimer; }
    const std::string& WaitScene() const { return waitScene; }
    // The runner waits for nothing but a tap (the headless player answers it).
    bool IsWaitTouch() const;

    // ---- The event panel ----
    // The overlay's object under the root, found once while it lives.
    engine::GameObject* eventPanel();
    // Whether the screen was tapped since the last call.
    bool testTouch();

    // ---- The timeline ----
    void AnimEndEvent(const std::string& endScene);
    void playScene(const std::string& scene);
    std::string scanNextScene(const std::string& scene) const;
    bool analyzeScene(const Block& block) const;
    bool testDisableScene(const std::string& scene) const;
    bool analyzePlay(const Block& block);
    bool analyzeDisable(const Block& block);
    void addDisableScene(const std::string& name);
    void sceneStopCheck();
    const std::string& CurrentScene() const { return currentScene; }
    engine::Animation* AnimationData() const;

    // ---- Cameras, messages, music and sound (EventDataTimeline.cpp) ----
    // Switches to camera Camera plus the area's offset; false when nothing was switched.
    bool analyzeCamera(const Block& block);
    // False stops the block (an empty line).
    bool analyzeSpeak(const Block& block);
    void setEventMessage(const std::string& title, const std::string& message, EventActor* actor);
    void removeEventMessage();
    bool analyzeBGM(const Block& block);
    bool analyzeSE(const Block& block);
    engine::Camera* CurrentCamera() const;

    // ---- Stage directions and goals (EventDataMode.cpp) ----
    // Carries out the block's Mode command; true when the block has one.
    bool analyzeMode(const Block& block);
    std::vector<EventActor*> getTargetActor(const Block& block) const;
    std::vector<EventActor*> allActors() const;
    std::vector<EventActor*> getGoalActor(const Block& block) const;
    // Element no (from 1) of Goal as a number; 0 when there is none.
    static float getGoalValue(const Block& block, int no);
    static std::string getGoalString(const Block& block);
    engine::Vector3 getGoalPosition(const Block& block, bool setFlag);
    static float getTimeVal(const Block& block);
    // The place a goal text names: an actor's part, a marker, a dinner table or coordinates; with
    // setFlag the event camera aims at it.
    engine::Vector3 getStringContentsPosition(const std::string& text, bool setFlag);
    // What ActorLookKeep keeps looking at; the point looked at.
    engine::Vector3 getGoalLook(EventActor& actor, const Block& block);
    engine::GameObject* getGoalTransform(const Block& block);
    static bool isGoalDinnerTable(const Block& block);
    void createEventObject(const std::vector<std::string_view>& parts, const Block& block, int32_t kind);
    EventObject* getEventObject(const std::string& key) const;
    // An earlier prop under the key is forgotten, not destroyed.
    void setEventObject(const std::string& key, std::shared_ptr<EventObject> prop);

    // ---- Faces, motions, hands and functions (EventDataDirections.cpp) ----
    // The Motion value expanded for the block's target and its listener (a motion, or a face
    // number as text); none without one.
    std::optional<std::string> getMotionName(const Block& block, bool isMotion, bool isFace);
    // True when a face number was found.
    bool analyzeFace(const Block& block);
    bool analyzeMotion(const Block& block);
    // Only the first of RightHand, LeftHand and FreeHand.
    bool analyzeHand(const Block& block);
    static constexpr std::string_view keyMotionSitdownEat() { return "sitdown_eat"; }

    // ---- Tables and food (EventDataDinner.cpp) ----
    bool analyzeZoneTable(const Block& block);
    void putFoodOnTable(HumanData* man, ZoneTable* zone);
    // The table the event gave the citizen food on; null when none.
    ZoneTable* FoodTable(uint32_t manId) const;

    // ---- Slots ----
    static AnimalData* actor3Data(const Slots& slots, int index);
    AnimalData* getActors(std::string_view key) const;
    HumanData* GetActorHuman(std::string_view key) const;
    EventActor* findViewActorObject(std::string_view key) const;
    int countActors();
    // An animation event of a slot's model, with the motion the slot asked for last.
    void OnAnimationEvent(EventActor* actor, int32_t eType, const std::string& param, const std::string& curMotion);
    // True while a cast creature's model loads; once all have loaded, settles double casting.
    bool checkLoadingAll();
    static bool testLoadingList(const Slots& slots);
    // Evaluates the block's Need list: its slot tests and conditions.
    bool analyzeNeed(const Block& block);
    AnimalData* TmpTarget() const { return tmpTarget.lock().get(); }
    void SetPicnicItemId(uint32_t id) { picnicItemId = id; }
    // The event's area: the area being loaded or shown when first asked, then kept.
    AreaName CurrentArea();

    // ---- Casts shared by the slots (they live as long as the scene) ----
    std::shared_ptr<AnimalData> GetCacheActors(std::string_view key) const;
    // Whether anything, even none, is stored under key.
    bool IsCacheActors(std::string_view key) const;
    void SetCacheActors(std::string_view key, std::shared_ptr<AnimalData> man);
    // The stored list itself (changes made through it stay), or null.
    std::shared_ptr<HumanList> GetCacheListActors(std::string_view key) const;
    void SetCacheListActors(std::string_view key, std::shared_ptr<HumanList> list);

    // ---- The household and the day's people (EventDataCast.cpp) ----
    // The household of the event's area as last scanned; null before any scan.
    std::shared_ptr<HumanList> GetHomeMember();
    // The living household of the area, scanned once per event (Dinner keeps the critically ill
    // and the expecting and adds today's dead).
    std::shared_ptr<HumanList> ScanFamilyHome(AreaName home);
    // The household of the event's area without the house leader and her husband; none when empty.
    std::optional<HumanList> scanFamilyMember();
    std::shared_ptr<HumanData> ScanHouseLeader();
    std::shared_ptr<HumanData> ScanHouseHusband(bool isLiving);
    bool IsTodayBirthday(const HumanData* h) const;
    bool isTodayFunnel(const HumanData* h) const;
    bool isTodayFunnel(const HumanList* list) const;
    bool IsTodayFuneralFamily();
    // The block target is the groom or the bride of today's wedding.
    bool isTodayMarriage() const;
    bool isTodayMarriageFamily(const HumanList* list) const;
    std::optional<HumanList> GetCurrentFighters() const;
    static std::optional<HumanList> allFighterOnDinner();
    // Whether the player is cast; answered once per event.
    eventPcFlag testPlayersEvent();

    // ---- The end ----
    // The ending keys; true when the block ended the event.
    bool analyzeEnd(const Block& block);
    void eventEnd(const std::string& panel, const std::string& next);
    // The day's babies appear, once per event.
    void bornOut();
    bool IsEnded() const { return isEnded; }

    // ---- Effects ----
    void initializeEffect();
    void startEffect();
    void destroyEffect();
    // The weather particles follow the first camera that draws; a new camera restarts them.
    void updateEffect();
    EventWeatherEffect* EventWeather() const { return eventWeather.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class EventDataTestAccess;

    static const std::string* keyValue(const Block& block, Keys key);
    static std::vector<std::string_view> splitList(std::string_view text);
    // The move and turn time: Time, else Wait as a number, else the command's own.
    static float durationOf(const Block& block, float byDefault);
    static engine::GameObject* findMarker(std::string_view name);
    // What makes a goal unusable for the command (an actor without a slot number, too few
    // numbers); none when it can be carried out.
    static std::optional<std::string> malformedGoal(const Block& block, std::string_view command);
    // The table of the area standing on the field's mark "DinnerTable" + N.
    static engine::GameObject* findDinnerTable(std::string_view first);
    engine::Camera* cameraAt(int n) const;
    // The current clip's time.
    void setSceneTime(float seconds);
    // The area's billboards and the item props turn to the camera.
    void turnBillboards(engine::Camera* camera);

    // The events whose scene also holds the world with WaitBattle.
    static bool isWaitBattleEvent(EventLabel label);
    // The events whose end releases WaitBattle.
    static bool isReleaseBattleEvent(EventLabel label);
    void frameStep();
    // Step 7 of the frame step: false stops the frame here.
    bool conditionalWait(bool& tap);
    // The slot index a script name gives; none when it is no actor name.
    static std::optional<int> slotIndex(std::string_view key);
    bool analyzeTarget(const Block& block);
    float analyzeWait(const Block& block);
    // The chain-skip part of Function: chainskip enables it, any other function ends it.
    bool analyzeFunctionChainskip(const Block& block);
    // Function: false when it ended the event.
    bool analyzeFunction(const Block& block);
    void analyzeEffect(const Block& block);
    void funcInheritTemple();
    void funcInheritStriker();
    void reloadActor01(bool a0, bool a1);
    // The parliament step of vote: false when it ended the event for the player's vote.
    bool gikaiVote();
    // The food the citizen brings to the table (0 for none); a harvest meal is given first.
    uint32_t chooseTableFood(HumanData& man);
    // The targets of a "sitdown_eat" at a dinner eat their table's dish.
    void eatAtDinner(const Block& block);
    // The eaters still at a table finish their food; the tables are forgotten.
    void finishFoodTables();
    // The Table object standing on the field's mark of that name.
    static engine::GameObject* findTableAt(std::string_view markName);
    // The confetti effect under the scene root.
    void startConfetti();
    // ---- Need conditions (EventDataNeed.cpp) ----
    // One condition of a Need list; pc is the player. Values outside the table hold.
    bool testNeedOne(const HumanData* pc, needCond nc);
    bool testWinnerSide(bool left) const;
    static bool voskCheckIndexMale(int32_t index);
    static bool voskCheckIndexFemale(int32_t index);
    static bool testLeaderGroup(needCond nc);
    static bool testGikaiDay(const HumanData* pc, needCond nc);
    bool isNextChief() const;
    bool isWePresident() const;
    static bool gunCheckNextChief(int32_t index);
    bool isDateLeader(bool male) const;
    static bool isFarmMVP();
    bool testBirthdayActor(int32_t index) const;
    bool isFightFamily() const;
    bool isFightDay() const;
    HumanData* targetHuman() const;
    int castCount() const;

    std::vector<std::string> actorPaths;
    std::vector<std::string> cameraPaths;

    std::optional<std::map<std::string, std::shared_ptr<EventObject>, std::less<>>> eObj;
    std::vector<engine::Ref<engine::GameObject>> temporaryActiveOffObj;
    std::optional<std::map<uint32_t, engine::Ref<ZoneTable>>> listFoodTables;
    std::optional<std::vector<Block>> listScript;
    std::vector<int32_t> blockValue;
    float waitTimer = 0;
    std::string waitScene;
    waitCond condition = waitCond::none;
    std::weak_ptr<AnimalData> tmpTarget;
    std::optional<std::vector<std::string>> disableScenes;
    bool pauseFlag = false;
    std::weak_ptr<HumanData> humanOwner1;
    std::weak_ptr<HumanData> humanOwner2;
    engine::Ref<engine::Animation> animationData;
    std::string currentScene;
    std::optional<std::vector<std::string>> listAnimations;
    float stoppedTimer = 0;
    std::optional<uint32_t> picnicItemId;
    std::string stoppedScene;
    int cacheCount = 0;
    std::optional<std::map<std::string, std::shared_ptr<AnimalData>, std::less<>>> cacheActors;
    std::optional<std::map<std::string, std::shared_ptr<HumanList>, std::less<>>> cacheListActors;
    eventPcFlag cachePcFlag = eventPcFlag::unknown;
    bool isLoadFinished = false;
    float pauseSceneTime = 0;
    AreaName curArea = AreaName::unknown;
    engine::Ref<engine::Camera> currentCamera;
    int cameraType = -1;
    engine::Ref<engine::GameObject> refEventPanel;
    bool flagAlreadyBorn = false;
    engine::Ref<EventWeatherEffect> eventWeather;
    std::shared_ptr<DinnerMessage> dinnerMessage;
    int oldCamNumber = -1;
    bool isEnded = false;
    // What the end handed to the area controller.
    std::string endPanel;
    std::string endNext;
};

} // namespace kingdom
