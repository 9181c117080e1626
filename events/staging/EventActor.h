// EventActor: one actor slot of an event scene: its role, its filters and the creature it casts, marked for the event while the scene lives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "people/profile/ProfileData.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/areas/AreaName.h"

namespace engine {
class Animator;
class GameObject;
class TransformTween;
} // namespace engine

namespace kingdom {

class AnimalData;
class EventAnimatorListener;
class EventData;
class HumanData;
class HumanModel;

class EventActor : public engine::Component {
public:
#define KINGDOM_EVENT_ACTOR_ACTORS_VAL(X)                                                             \
    X(Empty, 0) X(Player, 1) X(Sinro, 2) X(Sinpu, 3) X(PapaSinro, 4) X(MamaSinro, 5) X(FriendSinro, 6) \
    X(PapaSinpu, 7) X(MamaSinpu, 8) X(FriendSinpu, 9) X(LeftFighter, 10) X(RightFighter, 11)           \
    X(Winner, 12) X(Fighters, 13) X(Champion, 14) X(King, 15) X(Prince, 16) X(Royal, 17)                 \
    X(MasterPriest, 18) X(MasterMiko, 19) X(President, 20) X(MemberDiet, 21) X(Knight, 22)               \
    X(Striker, 23) X(Gunner, 24) X(Farmer, 25) X(Teacher, 26) X(Student, 27) X(NewStudent, 28)          \
    X(NewStudentParent, 29) X(Graduate, 30) X(GraduateParent, 31) X(BirthdayChild, 32)                  \
    X(HouseLeader, 33) X(Successor, 34) X(Pregnant, 35) X(NewBaby, 36) X(Husband, 37) X(Kitoku, 38)     \
    X(Mosyu, 39) X(DokyoIzoku, 40) X(BekkyoIzoku, 41) X(IzokuFriends, 42) X(Miss, 43) X(Mr, 44)         \
    X(DateMale, 45) X(DateFemale, 46) X(Slave, 47) X(SlaveCandidate, 48) X(Master, 49)                  \
    X(MasterCandidate, 50) X(DateLeader, 51) X(DateChaser, 52) X(BarMaster, 53) X(JudgeA, 54)           \
    X(JudgeB, 55) X(JudgeC, 56) X(Dragon, 57) X(Familys, 58) X(Guest, 59) X(Misa, 60) X(FishMan, 61)    \
    X(DebugMaleNPC, 62) X(DebugFemaleNPC, 63) X(KingHusband, 64) X(KingFamily, 65)                      \
    X(NextChiefKnight, 66) X(NextChiefStriker, 67) X(NextChiefGunner, 68) X(NextChiefFarmer, 69)        \
    X(ChiefCandidateGunner0, 70) X(ChiefCandidateGunner1, 71) X(ChiefCandidateGunner2, 72)              \
    X(ChiefCandidateGunner3, 73) X(TopMr, 74) X(TopMiss, 75) X(HouseHusband, 76) X(PlayerPvP, 77)       \
    X(EnemyPvP, 78) X(GayaGuest, 79) X(Picnic, 80)
    KINGDOM_ENUM_IN_CLASS(ActorsVal, int32_t, KINGDOM_EVENT_ACTOR_ACTORS_VAL)
#undef KINGDOM_EVENT_ACTOR_ACTORS_VAL

    std::string_view TypeName() const override { return "EventActor"; }
    // Fields (enumerations by member name or value): {"EventId", "Actors", "ActorIndex",
    // "EnableAdult", "EnableChild", "PriorityConflict", "Sex", "InitialPointMarker"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The cast creature, cast on the first read and filtered on every read; a refusal is final
    // for the scene.
    ::kingdom::AnimalData* AnimalData();
    // The slot goes out of the scene: never cast again, its object inactive.
    void SetDisableAnimal();
    // A model component exists and is still loading.
    bool IsLoadingModel() const;
    bool IsEnable() const { return isEnable; }
    // The event's area (the runner's).
    AreaName currentArea();
    // An able adult of the temple, the knights or the strikers who has not entered the Choose
    // tournament.
    static bool testJudge(const HumanData* man);

    using AnimalPtr = std::shared_ptr<::kingdom::AnimalData>;
    using HumanPtr = std::shared_ptr<HumanData>;
    using HumanList = std::vector<HumanPtr>;

    // ---- Crowd lists (EventActorLists.cpp) ----
    // The player, else a housemate, else the kin of the player's household of birth, brought to
    // the front of lists longer than 4, in place.
    static std::shared_ptr<HumanList> swapStudentPC(std::shared_ptr<HumanList> list);
    static bool swapStudentIndex(HumanList& list, int32_t index, int32_t position);
    static void swapFarmer(HumanList* list, const HumanData* target, int32_t position, int32_t startPosition);
    HumanPtr scanParent(const HumanData* child, bool allowHaveBaby) const;
    // Appends add (its front dropped as needed) while list holds fewer than 10.
    static std::shared_ptr<HumanList> addGuest(std::shared_ptr<HumanList> list, HumanList add);
    // The spectators of today's bout, stored under key; none when there are none.
    std::shared_ptr<HumanList> makeFightGuest(std::string_view key);
    // The cup's spectators dealt for the day, the fighters' kin and friends first; empties list.
    static std::shared_ptr<HumanList> shuffleList(std::shared_ptr<HumanList> list, const HumanList& fighters);
    HumanPtr getTodayDead();
    std::shared_ptr<HumanList> getListDokyoIzoku();
    std::shared_ptr<HumanList> getListBekkyoIzoku();

    // ---- Finders by role (EventActorFinders.cpp, crowds in EventActorLists.cpp) ----
    AnimalPtr scanAnimalPlayer();
    AnimalPtr scanAnimalSinro();
    AnimalPtr scanAnimalSinpu();
    AnimalPtr scanAnimalPapaSinro();
    AnimalPtr scanAnimalMamaSinro();
    AnimalPtr scanAnimalFriendSinro();
    AnimalPtr scanAnimalPapaSinpu();
    AnimalPtr scanAnimalMamaSinpu();
    AnimalPtr scanAnimalFriendSinpu();
    AnimalPtr scanAnimalLeftFighter();
    AnimalPtr scanAnimalRightFighter();
    AnimalPtr scanAnimalWinner();
    AnimalPtr scanAnimalFighters();
    AnimalPtr scanAnimalChampion();
    AnimalPtr scanAnimalKing();
    AnimalPtr scanAnimalPrince();
    AnimalPtr scanAnimalRoyal();
    AnimalPtr scanAnimalMasterPriest();
    AnimalPtr scanAnimalMasterMiko();
    AnimalPtr scanAnimalPresident();
    AnimalPtr scanAnimalMemberDiet();
    AnimalPtr scanAnimalKnight();
    AnimalPtr scanAnimalStriker();
    AnimalPtr scanAnimalGunner();
    AnimalPtr scanAnimalFarmer();
    AnimalPtr scanAnimalTeacher();
    AnimalPtr scanAnimalStudent();
    AnimalPtr scanAnimalNewStudent();
    AnimalPtr scanAnimalNewStudentParent();
    AnimalPtr scanAnimalGraduate();
    AnimalPtr scanAnimalGraduateParent();
    AnimalPtr scanAnimalBirthdayChild();
    AnimalPtr scanAnimalHouseLeader();
    AnimalPtr scanAnimalSuccessor();
    AnimalPtr scanAnimalPregnant();
    AnimalPtr scanAnimalNewBaby();
    AnimalPtr scanAnimalHusband();
    AnimalPtr scanAnimalKitoku();
    AnimalPtr scanAnimalMosyu();
    AnimalPtr scanAnimalDokyoIzoku();
    AnimalPtr scanAnimalBekkyoIzoku();
    AnimalPtr scanAnimalIzokuFriends();
    AnimalPtr scanAnimalMiss();
    AnimalPtr scanAnimalMr();
    AnimalPtr scanAnimalDateMale();
    AnimalPtr scanAnimalDateFemale();
    AnimalPtr scanAnimalSlave();
    AnimalPtr scanAnimalSlaveCandidate();
    AnimalPtr scanAnimalMaster();
    AnimalPtr scanAnimalMasterCandidate();
    AnimalPtr scanAnimalDateLeader();
    AnimalPtr scanAnimalDateChaser();
    AnimalPtr scanAnimalBarMaster();
    AnimalPtr scanAnimalJudgeA();
    AnimalPtr scanAnimalJudgeB();
    AnimalPtr scanAnimalJudgeC();
    AnimalPtr scanAnimalDragon();
    AnimalPtr scanAnimalFamilys();
    AnimalPtr scanAnimalGuest();
    AnimalPtr scanAnimalMisa();
    AnimalPtr scanAnimalFishMan();
    AnimalPtr scanAnimalDebugMaleNPC();
    AnimalPtr scanAnimalDebugFemaleNPC();
    AnimalPtr scanAnimalKingHusband();
    AnimalPtr scanAnimalKingFamily();
    AnimalPtr scanAnimalNextChiefKnight();
    AnimalPtr scanAnimalNextChiefStriker();
    AnimalPtr scanAnimalNextChiefGunner();
    AnimalPtr scanAnimalNextChiefFarmer();
    AnimalPtr scanAnimalChiefCandidateGunner0();
    AnimalPtr scanAnimalChiefCandidateGunner1();
    AnimalPtr scanAnimalChiefCandidateGunner2();
    AnimalPtr scanAnimalChiefCandidateGunner3();
    AnimalPtr scanAnimalTopMr();
    AnimalPtr scanAnimalTopMiss();
    AnimalPtr scanAnimalHouseHusband();
    AnimalPtr scanAnimalPlayerPvP();
    AnimalPtr scanAnimalEnemyPvP();
    AnimalPtr scanAnimalGayaGuest();
    AnimalPtr scanAnimalPicnic();

    // ---- Staging (EventActorStaging.cpp) ----
    // (Re)loads the cast's event model into the slot object.
    void ReloadModel();
    HumanModel* humanModel() const;
    ::kingdom::AnimalModel* AnimalModel() const { return animalModel.Get(); }
    // Nothing when that motion plays on layer 0 and was the last asked; blended: a cross-fade of
    // 0.25 s; else played at once. Without a controller only the motion's name is kept.
    void PlayMotion(const std::string& motionName, int layer, bool blendOn);
    // The controller's flag, while the controller's object is active.
    void SetAnimatorParam(const std::string& name, bool value);
    // The face on a cast citizen's model; false for face 0 or another creature.
    bool ChangeFaceparts(int32_t face);
    static std::optional<std::string> GetEmotionName(const std::optional<std::string>& emotionName, bool isTalk);
    // The emotion over the head (isTalk) or on top; false without a citizen model.
    bool AddEmotionEffect(const std::string& effectName, bool isTalk);
    void addEffect(engine::Transform* target, const std::string& name);
    void AddRegionModel(::kingdom::AnimalModel::Region region, engine::GameObject* model);
    void RemoveRegionModel(::kingdom::AnimalModel::Region region);
    void AddWeaponModel(::kingdom::AnimalModel::Region region, const std::string& fileName);
    // From the model's listener: handed to the runner with the motion asked last.
    void OnAnimationEvent(int32_t type, const std::string& param);

    void SetEndMovePosition(const engine::Vector3& point);
    void SetEndLookAtPosition(const engine::Vector3& point);
    void SetBeginEndRotate(const engine::Quaternion& begin, const engine::Quaternion& end);
    void SetLookTarget(engine::GameObject* object);
    // The look target's position; the origin without one.
    engine::Vector3 GetLookTargetPosition() const;
    const engine::Vector3& GetEndMovePosition() const { return endMovePosition; }
    const engine::Vector3& GetEndLookAtPosition() const { return endLookAtPosition; }
    const engine::Quaternion& GetBeginRotate() const { return beginRotetionVal; }
    const engine::Quaternion& GetEndRotate() const { return endRotetionVal; }
    bool IsMoveEnable() const { return isMoveEnable; }
    void SetIsMoveEnable(bool value) { isMoveEnable = value; }
    bool IsRotateEnable() const { return isRotateEnable; }
    void SetIsRotateEnable(bool value) { isRotateEnable = value; }
    bool IsRotating() const { return isRotating; }
    void SetIsRotating(bool value) { isRotating = value; }
    bool IsLookingKeep() const { return isLookingKeep; }
    void SetIsLookingKeep(bool value) { isLookingKeep = value; }
    bool IsMoveSkipEnable() const { return isMoveSkipEnable; }
    void SetIsMoveSkipEnable(bool value) { isMoveSkipEnable = value; }
    const std::string& CurMotion() const { return curMotion; }

    // The staging state the runner's commands and the event camera drive.
    engine::Ref<engine::Animator> refAnimator;
    std::string curMotion;
    engine::Vector3 endMovePosition;
    engine::Vector3 endLookAtPosition;
    engine::Quaternion beginRotetionVal;
    engine::Quaternion endRotetionVal;
    float nowRotateTime = 0;
    float maxRotateTime = 0;
    // Share of the remaining angle turned per frame while keeping a look (0 to 1).
    float rotateTime = 0;
    engine::Ref<engine::GameObject> lookTarget;
    engine::Ref<engine::TransformTween> moveTweener;
    engine::Ref<engine::TransformTween> RotateTweener;

    EventLabel EventId = EventLabel::Unknown;
    ActorsVal Actors = ActorsVal::Empty;
    int32_t ActorIndex = 0;
    bool EnableAdult = true;
    bool EnableChild = true;
    int32_t PriorityConflict = 0;
    ProfileData::SexCode Sex = ProfileData::SexCode::Unknown;
    std::string InitialPointMarker;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class EventDataTestAccess;

    // The creature that plays the role today; none when nobody does.
    AnimalPtr findActors();
    EventData* ownerRunner();
    // A cast shared by the event's slots under key: read first, else found and stored when found
    // (or always with storeNone); a slot without a runner finds it each time.
    AnimalPtr cached(std::string_view key, const std::function<AnimalPtr()>& find, bool storeNone = false);
    // A list shared under key: read first, else built and stored when not empty.
    std::shared_ptr<HumanList> cachedList(std::string_view key, const std::function<std::shared_ptr<HumanList>()>& build);
    // The entry at ActorIndex, none outside the list.
    HumanPtr atIndex(const HumanList* list) const;
    // The officiant of the temple's post with the reference person of the event.
    HumanPtr scanOfficiant(bool priest);
    // The contest's leading entrant unless, in FarmerFestival, the master priest or the king plays them.
    HumanPtr isSafeVoskTop(HumanPtr man);
    HumanPtr slaveOrMaster(bool master);
    // The fighters of today's contest of the event.
    std::optional<HumanList> listFighters() const;
    HumanPtr owner(int which);
    std::shared_ptr<HumanList> guestList();
    std::shared_ptr<HumanList> gayaGuestList();
    // Today's dead's friends, built on each request.
    std::shared_ptr<HumanList> izokuFriends();

    // The event model has arrived: its controller, its listener and its shadow.
    void modelLoaded(engine::GameObject* model);

    bool isMoveEnable = false;
    bool isRotateEnable = false;
    bool isRotating = false;
    bool isLookingKeep = false;
    bool isMoveSkipEnable = false;
    engine::Ref<::kingdom::AnimalModel> animalModel;
    engine::Ref<EventAnimatorListener> evtAnimListen;

    bool isEnable = false;
    std::weak_ptr<::kingdom::AnimalData> animalData;
    engine::Ref<EventData> gObjOwn;
    std::weak_ptr<::kingdom::AnimalData> clearMark;
};

} // namespace kingdom
