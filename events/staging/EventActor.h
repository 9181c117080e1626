// EventActor: one actor slot of an event scene: its role, its filters and the creature it casts, marked for the event while the scene lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "events/ScheduleSystem.h"
#include "people/ProfileData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kingdom {

class AnimalData;
class EventData;
class HumanData;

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
    // The cast's event model is still loading.
    bool IsLoadingModel() const;
    bool IsEnable() const { return isEnable; }

    ScheduleSystem::EventLabel EventId = ScheduleSystem::EventLabel::Unknown;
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
    ::kingdom::AnimalData* findActors();
    EventData* ownerRunner();

    bool isEnable = false;
    std::weak_ptr<::kingdom::AnimalData> animalData;
    engine::Ref<EventData> gObjOwn;
    std::weak_ptr<::kingdom::AnimalData> clearMark;
};

} // namespace kingdom
