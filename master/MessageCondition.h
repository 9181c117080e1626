// MessageCondition: the conditions a message variant sets on the talk it may fill a keyword of.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// None (0) in each accepts every talk.
#define KINGDOM_MSG_HOUR(X)                                                                          \
    X(None, 0) X(Day) X(Morning) X(Afternoon) X(Evening) X(Night) X(MorningAndAfternoon) X(EveningAndNight)
// Declares four scoped condition lists for messages: hour, weather, season and person, with a
// fifth for character. Each list is an X-macro that KINGDOM_ENUM turns into an int32_t enum, and
// it is undefined right after so that its name does not leak into files that include this one.
// Only None is given a number, so the others count up from their place in the list: Day is 1,
// Morning 2, Afternoon 3. Adding an entry in the middle therefore shifts those behind it. The
// values are not bits and cannot be combined, since Day | Morning is 1 | 2 = 3, which is
// Afternoon.
KINGDOM_ENUM(MsgHour, int32_t, KINGDOM_MSG_HOUR)
#undef KINGDOM_MSG_HOUR

#define KINGDOM_MSG_WEATHER(X)                                                                       \
    X(None, 0) X(Fine) X(Cloudy) X(Rain) X(Snow) X(Fog) X(CLV70) X(CLV60) X(CLV50) X(CLV40) X(CLV30) X(CLV20)
KINGDOM_ENUM(MsgWeather, int32_t, KINGDOM_MSG_WEATHER)
#undef KINGDOM_MSG_WEATHER

#define KINGDOM_MSG_SEASON(X)                                                                        \
    X(None, 0) X(NewYearsDay) X(Spring) X(Summer) X(Autumn) X(Winter) X(EclipseDay) X(WhiteNight)      \
    X(HarvestDay) X(BeforeStar) X(Wheat5) X(Festival7) X(Festival8) X(Fruit22) X(Last30) X(NotHoliday) \
    X(Holiday) X(ActiveEvent) X(Day2) X(Day3) X(Day4) X(Day9) X(Day18) X(Day24) X(Day25) X(Day29)      \
    X(MatchDay) X(NotMatchDay) X(SpeakerBD) X(ListenerBD) X(WeddingAnniv) X(RichHarvest)              \
    X(CheapHarvest) X(WhiteNightDragoon) X(EarlySummer) X(SummerSolstice) X(MidSummer) X(LateSummer)  \
    X(BothBD)
KINGDOM_ENUM(MsgSeason, int32_t, KINGDOM_MSG_SEASON)
#undef KINGDOM_MSG_SEASON

#define KINGDOM_MSG_PERSON(X)                                                                        \
    X(None, 0) X(Male) X(Female) X(Boy) X(Girl) X(Adult) X(Child) X(Elder) X(Younger) X(YoungerMale)   \
    X(YoungerFemale) X(Lover) X(Mate) X(BestFriend) X(CloseFriendMale) X(CloseFriendFemale)           \
    X(FriendMale) X(FriendFemale) X(Acquaintance) X(GrandFather) X(GrandMother) X(Father) X(Mother)    \
    X(StepFather) X(StepMother) X(MyChild) X(MyChildMajor) X(MyChildMinor) X(Son) X(Daughter)          \
    X(ElderSister) X(YoungerSister) X(ElderBrother) X(YoungerBrother) X(RelationElder) X(Monarch)      \
    X(Prince) X(WarriorMajor) X(WarriorMinor) X(KnightMajor) X(KnightMinor) X(StrikerMajor)            \
    X(StrikerMinor) X(GunnerMajor) X(GunnerMinor) X(Worker) X(Citizen) X(Traveler) X(Butler1)          \
    X(Butler2) X(Baby) X(ExecutiveAcquaintance) X(Family) X(ElderFamily) X(YoungerFamily) X(Sibling)   \
    X(ElderSibling) X(YoungerSibling) X(Friend) X(Parents) X(NPC) X(PC) X(Student) X(Toddler)          \
    X(SonMinor) X(SonMajor) X(DaughterMinor) X(DaughterMajor) X(CloseMaleMinor) X(CloseFemaleMinor)    \
    X(FriendFemaleMinor) X(FriendMaleMinor) X(FamilyMinor) X(FamilyBoyMinor) X(FamilyGirlMinor)        \
    X(Fiance) X(Hero) X(Dragoon) X(DDParticipant) X(DDKnight) X(DDStriker) X(DDGunner) X(NewAdult)
KINGDOM_ENUM(MsgPerson, int32_t, KINGDOM_MSG_PERSON)
#undef KINGDOM_MSG_PERSON

#define KINGDOM_MSG_CHARACTER(X)                                                                     \
    X(None, 0) X(Gentle3) X(Gentle2) X(Gentle1) X(Gentle0) X(GentlePos) X(GentleNeg) X(Positive3)      \
    X(Positive2) X(Positive1) X(Positive0) X(Diligent3) X(Diligent2) X(Diligent1) X(Diligent0)
KINGDOM_ENUM(MsgCharacter, int32_t, KINGDOM_MSG_CHARACTER)
#undef KINGDOM_MSG_CHARACTER

} // namespace kingdom
