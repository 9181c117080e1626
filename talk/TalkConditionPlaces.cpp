// TalkCondition slots of places, times of day, school mornings and date kinds (from 262 upward).
#include <algorithm>

#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using talkparty::bothHuman;
using talkparty::human;
using DateType = HumanData::DateType;

namespace {

// A being without a position is in no area, not even one the area table leaves unknown.
bool in(AnimalData* spk, AreaName area)
{
    return spk && spk->NowArea() != AreaName::unknown && spk->NowArea() == area;
}

// Applies the same rule as in(): a being whose area is unknown is in no list, even if the list
// happened to contain that value.
bool placesInList(AnimalData* spk, const AreaData::AreaList& areas)
{
    return spk && spk->NowArea() != AreaName::unknown &&
           std::find(areas.begin(), areas.end(), spk->NowArea()) != areas.end();
}

// Gives 0 when there is no save or no current date, which chkMorningAfternoon1 cannot tell from a
// real period 0.
int32_t period()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? static_cast<int32_t>(info->Today()->ValueKoku()) : 0;
}

// Joins a person and the clock: the party must be a student and it must be a normal morning.
// Anybody else gives false at any hour, and the negating slots rely on that.
bool studentMorning(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsStudent() && TalkCondition::isNormalMorning();
}

bool studentDay1st(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsStudent() && TalkCondition::is1stDayMorningOrAfternoon();
}

// Looks only at the kind of date stored in the speaker's DateMode; it does not check that the date
// is today. The braces at the call build a temporary list that lives until the call returns, which
// is long enough for this search.
bool dateIs(AnimalData* spk, std::initializer_list<DateType> types)
{
    const HumanData* h = human(spk);
    return h && std::find(types.begin(), types.end(), h->DateMode()) != types.end();
}

// The meeting test settles who leads and who follows; the kind of date is then read from the
// leader, the speaker. The listener's own DateMode is not compared.
bool arrival(AnimalData* spk, AnimalData* lsn, std::initializer_list<DateType> types)
{
    return TalkCondition::chkArrivalDateSpot(spk, lsn) && dateIs(spk, types);
}

} // namespace

// ---- Places ----

bool TalkCondition::chkPlaceBar(AnimalData* spk, AnimalData*) { return in(spk, AreaData::PubArea()); }
bool TalkCondition::chkPlaceLuckTower(AnimalData* spk, AnimalData*) { return in(spk, AreaName::area_toweroffortune); }

// The question is about the listener, yet the speaker must be human as well, or the slot is false.
bool TalkCondition::chkNotYouHome(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && !lsn->IsArrivedHome();
}

bool TalkCondition::chkNotYouPurposeNow(AnimalData* spk, AnimalData* lsn)
{
    if (!spk || !lsn) {
        return false;
    }
    const AreaName here = spk->NowArea();
    const AreaName goal = lsn->GoalArea();
    // The listener's goal is compared with the place where the speaker stands, not with the
    // listener's own position. If they are equal, the listener is already at its goal.
    if (goal == here) {
        return false;
    }
    // A home can span several areas. If a human listener is bound for one area that passes
    // TestHome and the talk takes place in another that also does, it counts as having arrived,
    // though the two areas differ. Other beings skip this and are judged by the plain comparison
    // above.
    return !(human(lsn) && lsn->TestHome(goal) && lsn->TestHome(here));
}

// The "not in" slots negate the whole test, so a missing speaker or one in an unknown area passes
// them all.
bool TalkCondition::chkMeNotInBar(AnimalData* spk, AnimalData* lsn) { return !chkPlaceBar(spk, lsn); }
bool TalkCondition::chkMeNotInHappyTower(AnimalData* spk, AnimalData* lsn) { return !chkPlaceLuckTower(spk, lsn); }
bool TalkCondition::chkMeNotInAtriumGarden(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_garden_p); }
bool TalkCondition::chkMeNotInTemple(AnimalData* spk, AnimalData* lsn) { return !chkAreaTemple(spk, lsn); }
bool TalkCondition::chkMeNotInArena1(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_arena1); }
bool TalkCondition::chkMeNotInArena3(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_arena3); }
bool TalkCondition::chkMeNotInRanch(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_ranch2); }
bool TalkCondition::chkMeNotInWaterFall(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_waterfall); }
bool TalkCondition::chkMeNotInNiveRock(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_hugerock); }
bool TalkCondition::chkMeNotInThermae(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_thermae); }
bool TalkCondition::chkOutside(AnimalData* spk, AnimalData*)
{
    // The unknown area is filtered out before AreaData is asked, so such a speaker is not outside.
    return spk && spk->NowArea() != AreaName::unknown && AreaData::IsOutsideTalk(spk->NowArea());
}
// As the negation of chkOutside, this counts a speaker in an unknown area, or no speaker, as
// inside.
bool TalkCondition::chkInside(AnimalData* spk, AnimalData* lsn) { return !chkOutside(spk, lsn); }
// chkNotYouPurposeNow is false when a party is missing, so this slot is true in that case.
bool TalkCondition::chkYouPurposeNow(AnimalData* spk, AnimalData* lsn) { return !chkNotYouPurposeNow(spk, lsn); }
bool TalkCondition::chkNowRanch(AnimalData* spk, AnimalData*) { return in(spk, AreaName::area_ranch2); }
bool TalkCondition::chkNowWaterfall(AnimalData* spk, AnimalData*) { return in(spk, AreaName::area_waterfall); }
bool TalkCondition::chkNowNiveRock(AnimalData* spk, AnimalData*) { return in(spk, AreaName::area_hugerock); }
bool TalkCondition::chkNowPublicSpa(AnimalData* spk, AnimalData*) { return in(spk, AreaName::area_thermae); }
bool TalkCondition::nowPlantArea(AnimalData* spk, AnimalData*) { return placesInList(spk, AreaData::PlantAreas()); }
bool TalkCondition::nowHerbArea(AnimalData* spk, AnimalData*) { return placesInList(spk, AreaData::HerbAreas()); }
bool TalkCondition::nowMineArea(AnimalData* spk, AnimalData*) { return placesInList(spk, AreaData::MineAreas()); }

bool TalkCondition::nowArenaArena(AnimalData* spk, AnimalData*)
{
    // Any one of these six areas is enough. The null and unknown checks happen inside in(), so the
    // loop needs none of its own.
    for (const AreaName area : {AreaName::area_outsidearena, AreaName::area_arena1, AreaName::area_strikervillage,
                                AreaName::area_arena2, AreaName::area_trainingpark, AreaName::area_arena3}) {
        if (in(spk, area)) {
            return true;
        }
    }
    return false;
}

bool TalkCondition::notArrivedMyHome(AnimalData* spk, AnimalData* lsn)
{
    // Narrower than negating chkMyHome: both parties must be human, so an animal away from its
    // home area does not pass.
    return bothHuman(spk, lsn) && !spk->IsArrivedHome();
}

bool TalkCondition::curPickupArea(AnimalData* spk, AnimalData* lsn)
{
    // Covers plants, ores and herbs only. Collecting at the river has its own slot,
    // nowRiverCollectArea, and does not make this one true.
    return nowPlantArea(spk, lsn) || nowMineArea(spk, lsn) || nowHerbArea(spk, lsn);
}

bool TalkCondition::chkMeNotInSchool(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_school); }
bool TalkCondition::chkMeNotInClassroom(AnimalData* spk, AnimalData*) { return !in(spk, AreaName::area_classroom); }
bool TalkCondition::nowRiverCollectArea(AnimalData* spk, AnimalData*) { return placesInList(spk, AreaData::RiverCollectAreas()); }

// ---- Times of day and the calendar ----

bool TalkCondition::chkMorningAfternoon1(AnimalData*, AnimalData*)
{
    // Parts 0 and 1 pass whole, part 2 only in its period 0. Part 2 with period 0 is true, part 2
    // with period 1 is false, and part 3 is false whatever the period.
    return PartOfDay() <= 1 || (PartOfDay() == 2 && period() == 0);
}

// The clock slots overlap on purpose of their limits: part 2 satisfies both chkTimeEveningNight
// and chkDayTime, since the latter excludes part 3 alone. Part 3 satisfies chkTimeEveningNight and
// chkTimeNight.
bool TalkCondition::chkTimeOnlyMorning(AnimalData*, AnimalData*) { return PartOfDay() == 0; }
bool TalkCondition::chkTimeEveningNight(AnimalData*, AnimalData*) { return PartOfDay() >= 2; }
bool TalkCondition::chkDayTime(AnimalData*, AnimalData*) { return PartOfDay() != 3; }
bool TalkCondition::chkTimeNight(AnimalData*, AnimalData*) { return PartOfDay() == 3; }
bool TalkCondition::chkTimeAfternoon(AnimalData*, AnimalData*) { return PartOfDay() == 1; }
bool TalkCondition::chkThisWhiteYear(AnimalData*, AnimalData*) { return IsDDCupYear(); }
bool TalkCondition::chkThisNormalYear(AnimalData*, AnimalData*) { return !IsDDCupYear(); }
// The bounds sit one below the numbers in the name: Day() 3 still passes and 4 does not. Outside a
// cup year it is false on every day.
bool TalkCondition::chkDayGamble1_4(AnimalData*, AnimalData*) { return IsDDCupYear() && Day() <= 3; }
// Both ends count, so Day() 21 and 28 pass while 20 and 29 fail.
bool TalkCondition::chkDayGamble22_29(AnimalData*, AnimalData*) { return IsDDCupYear() && Day() >= 21 && Day() <= 28; }
bool TalkCondition::chkMorning1st326_327(AnimalData* spk, AnimalData* lsn) { return !chkNot364(spk, lsn); }
bool TalkCondition::chkNot364(AnimalData*, AnimalData*) { return isNormalMorning() || is1stDayMorningOrAfternoon(); }
bool TalkCondition::notHoliday(AnimalData*, AnimalData*) { return !GameDate::IsHolidayValue(Day()); }
bool TalkCondition::todayIsHoliday(AnimalData*, AnimalData*) { return GameDate::IsHolidayValue(Day()); }

// ---- School mornings ----

bool TalkCondition::chkMeChildDate(AnimalData* spk, AnimalData*) { return !studentMorning(spk) && !studentDay1st(spk); }
// True when neither school time holds for the listener. Somebody who is not a student passes at
// any hour, as does a listener that is not human, because both helpers answer false for them.
bool TalkCondition::chkYouChildDate(AnimalData*, AnimalData* lsn) { return !studentMorning(lsn) && !studentDay1st(lsn); }
bool TalkCondition::chkMeStudentMorning(AnimalData* spk, AnimalData*) { return studentMorning(spk); }
bool TalkCondition::chkYouStudentMorning(AnimalData*, AnimalData* lsn) { return studentMorning(lsn); }
bool TalkCondition::chkMeStudentDay1st(AnimalData* spk, AnimalData*) { return studentDay1st(spk); }
bool TalkCondition::chkYouStudentDay1st(AnimalData*, AnimalData* lsn) { return studentDay1st(lsn); }

bool TalkCondition::chkStudentOr(AnimalData* spk, AnimalData* lsn)
{
    // One student in the pair is enough, but both must be human; a student talking to an animal
    // gives false.
    return bothHuman(spk, lsn) && (human(spk)->IsStudent() || human(lsn)->IsStudent());
}

// ---- Date kinds ----

bool TalkCondition::chkNotPairOption15(AnimalData* spk, AnimalData* lsn) { return !chkPairOption15(spk, lsn); }
// Depends on the speaker's kind of date alone. Its negation in the next slot is also true for a
// speaker that is not human.
bool TalkCondition::chkPairOption05(AnimalData* spk, AnimalData*) { return dateIs(spk, {DateType::Home}); }
bool TalkCondition::chkNotPairOption05(AnimalData* spk, AnimalData* lsn) { return !chkPairOption05(spk, lsn); }
bool TalkCondition::chkDateOpt6(AnimalData* spk, AnimalData*) { return dateIs(spk, {DateType::AtriumGarden}); }
bool TalkCondition::chkNotDateOpt6(AnimalData* spk, AnimalData* lsn) { return !chkDateOpt6(spk, lsn); }

// Both must be free of dates today. This is stricter than chkNotDateYou, which only rules out a
// date with this particular listener.
bool TalkCondition::chkNotDatePromiss(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && !human(spk)->TodayDate() && !human(lsn)->TodayDate();
}

// Takes a variable number of date kinds, because some slots accept several. The commas of
// __VA_ARGS__ land inside the braces and so become the entries of the list that arrival()
// searches.
#define KINGDOM_TALK_ARRIVAL(name, ...)                                                                 \
    bool TalkCondition::name(AnimalData* spk, AnimalData* lsn) { return arrival(spk, lsn, {__VA_ARGS__}); }
// Each row accepts the meeting only for the kinds it names. chkArrivalDateLover, for instance, is
// true for Lover, Fiance or Husband, so a leader whose DateMode is Friend fails it and passes
// chkArrivalDateFriend instead. A kind that appears in no row satisfies only the general
// chkArrivalDateSpot.
KINGDOM_TALK_ARRIVAL(chkArrivalDateFishing, DateType::DateFishing)
KINGDOM_TALK_ARRIVAL(chkArrivalDatePlant, DateType::DatePlant)
KINGDOM_TALK_ARRIVAL(chkArrivalDateMine, DateType::DateMine)
KINGDOM_TALK_ARRIVAL(chkArrivalDateHerb, DateType::DateHerb)
KINGDOM_TALK_ARRIVAL(chkArrivalDateLover, DateType::Lover, DateType::Fiance, DateType::Husband)
KINGDOM_TALK_ARRIVAL(chkArrivalDateFriend, DateType::Friend, DateType::BestFriend, DateType::Child)
KINGDOM_TALK_ARRIVAL(chkArrivalDateMaster, DateType::PriestMaster, DateType::MikoMaster)
KINGDOM_TALK_ARRIVAL(chkArrivalDateSlave, DateType::PriestSlave, DateType::MikoSlave)
KINGDOM_TALK_ARRIVAL(chkArrivalDateWaterfall, DateType::Waterfall)
KINGDOM_TALK_ARRIVAL(chkArrivalDateBar, DateType::Bar)
KINGDOM_TALK_ARRIVAL(chkArrivalDateRanch, DateType::Ranch)
KINGDOM_TALK_ARRIVAL(chkArrivalDateNiveRock, DateType::NiveRock)
KINGDOM_TALK_ARRIVAL(chkArrivalDatePublicSpa, DateType::PublicSpa)
KINGDOM_TALK_ARRIVAL(chkArrivalDateLuckTower, DateType::LuckTower)
KINGDOM_TALK_ARRIVAL(chkArrivalDateSchool, DateType::School)
KINGDOM_TALK_ARRIVAL(chkArrivalDateClassroom, DateType::Classroom)
KINGDOM_TALK_ARRIVAL(chkArrivalDateRiverCollect, DateType::RiverCollect)
#undef KINGDOM_TALK_ARRIVAL

} // namespace kingdom
