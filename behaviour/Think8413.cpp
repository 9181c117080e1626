// Think8413: the adult's working hours, work, farming and battle rules.
#include "behaviour/Think8413.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "economy/ItemLabel.h"
#include "economy/KitchenData.h"
#include "master/ItemType.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using A = AreaName;
using Hour = GameDate::Hour;

// Chances are given in thousandths: chance(250) passes for draws from 0 to 249.
bool chance(int32_t n) { return EngineUtility::RangeRandom(0, 1000) < n; }

int32_t kokuOf(const GameDate& today) { return static_cast<int32_t>(today.ValueKoku()); }

bool isFighterGroup(const HumanData* man) { return man->IsKnight() || man->IsStriker() || man->IsGunner(); }

bool isRankGroup12(const HumanData* man)
{
    const FusionRank rank = man->RankGroup();
    return rank == FusionRank::A || rank == FusionRank::B;
}

bool isTired(const HumanData* man) { return man->IsFatigueHalf(); }

// The closing step of the group's work.
bool closingWork(HumanData* man, bool pickup)
{
    // A tired citizen starts nothing here, so a group rule that falls through to this step ends
    // with false for them.
    if (isTired(man)) {
        return false;
    }
    return pickup ? man->StartPickupFree(A::unknown) : man->StartFishingMove(A::unknown);
}

bool knightWork(HumanData* man, const GameDate& today)
{
    // Holidays skip the craft work altogether: gathering on the second shift, fishing otherwise.
    // The striker and gunner rules do the same.
    if (today.IsHoliday()) {
        return closingWork(man, Think8413::IsSecondShift(man, today));
    }
    const bool tired = isTired(man);
    if (tired && Think8413::knightDelivery(man)) {
        return true;
    }
    const bool craft = man->NowArea() == AreaData::CraftKnightArea();
    // On the first shift, fatigue reverses the choice. At the craft area a tired knight shears and
    // a rested one weaves; elsewhere the tired one weaves and the rested one shears. Only the
    // rested knight has fishing to fall back on.
    if (!Think8413::IsSecondShift(man, today)) {
        if (tired) {
            return craft ? man->StartShearing(A::unknown) : man->StartLoom();
        }
        if (craft ? man->StartLoom() : man->StartShearing(A::unknown)) {
            return true;
        }
        return man->StartFishingMove(A::unknown);
    }
    // On the second shift a rested knight at the craft area tries the loom and then shearing,
    // while a tired one there goes straight to shearing. Away from it, the loom is the only craft
    // tried.
    if (craft && !tired && man->StartLoom()) {
        return true;
    }
    if (craft ? man->StartShearing(A::unknown) : man->StartLoom()) {
        return true;
    }
    return closingWork(man, true);
}

bool strikerWork(HumanData* man, const GameDate& today)
{
    const bool second = Think8413::IsSecondShift(man, today);
    if (today.IsHoliday()) {
        return closingWork(man, second);
    }
    // What the striker carries is dealt with first, even when tired. If the matching delivery or
    // craft can't start, the choice goes on below as if the hands were empty.
    const int32_t metal = man->TestHandMetal();
    if (metal == 1) {
        if (man->goDelivery()) {
            return true;
        }
    } else if (metal == 2) {
        if (man->StartMakeCraft()) {
            return true;
        }
    } else if (KitchenData::TestHandMakedItem(man, FusionPlace::Craft) && man->goDelivery()) {
        return true;
    }
    const bool tired = isTired(man);
    const bool workshop = man->NowArea() == A::area_workshop_s;
    if (tired) {
        // Stocking is tried only when the striker has something to deliver for the blast furnace.
        if (man->GetItemDeliveryList(WorldData::Tag::BlastFurnace) && man->StartStockCraft()) {
            return true;
        }
        if (second) {
            if (workshop) {
                return man->StartGetMine(A::unknown);
            }
            return closingWork(man, true);
        }
    } else {
        if (man->StartGetMine(A::unknown)) {
            return true;
        }
        if (second) {
            if (man->StartGetMine(A::unknown)) {
                return true;
            }
            if (workshop) {
                return man->StartMakeCraft() || man->StartPickupFree(A::unknown);
            }
            return closingWork(man, true);
        }
        if (man->StartMakeCraft()) {
            return true;
        }
    }
    // Only first-shift strikers get this far, because both branches above return for the second
    // shift. A tired one away from the workshop may still craft, while a tired one already there
    // stops.
    if (!workshop) {
        if (tired) {
            return man->StartMakeCraft();
        }
        if (man->StartGetMine(A::unknown)) {
            return true;
        }
    } else if (tired) {
        return false;
    }
    return man->StartFishingMove(A::unknown);
}

bool gunnerWork(HumanData* man, const GameDate& today)
{
    const bool second = Think8413::IsSecondShift(man, today);
    if (today.IsHoliday()) {
        return closingWork(man, second);
    }
    const bool tired = isTired(man);
    if (tired && man->goDelivery()) {
        return true;
    }
    const A now = man->NowArea();
    // At the gunners' craft area a tired gunner leaves for herbs, and a rested one makes medicine
    // only if some recipe can be made now. If the start fails, the general rules below still
    // apply.
    if (now == AreaData::CraftGunnerArea()) {
        if (tired) {
            if (man->StartGetHerb(A::unknown)) {
                return true;
            }
        } else if (!KitchenData::ListOK(FusionPlace::Medicine, man).empty() && man->StartMakeMedicine()) {
            return true;
        }
    }
    // In a herb area the roles turn round: a tired gunner goes to make medicine and a rested one
    // keeps gathering. Tired gunners return either here or in the branch below, so the rest of the
    // method handles rested ones only.
    if (AreaData::IsContainsArea(&AreaData::HerbAreas(), now)) {
        if (tired) {
            return man->StartMakeMedicine();
        }
        if (man->StartGetHerb(A::unknown)) {
            return true;
        }
    } else if (tired) {
        return false;
    }
    // Gathering herbs is for the first shift outside ranks A and B. A gunner of rank A makes
    // medicine on either shift.
    const bool started = (!second && !isRankGroup12(man)) ? man->StartGetHerb(A::unknown) : man->StartMakeMedicine();
    if (started) {
        return true;
    }
    return second ? man->StartPickupFree(A::unknown) : man->StartFishingMove(A::unknown);
}

// Ranch and cheese work in either order; c becomes true when ranch work came first.
bool farmPair(HumanData* man, bool ladaFirst, bool& c)
{
    // The flag is set before either start is tried, so it stays true when both fail, and
    // farmerWork then closes with gathering instead of fishing. In the other order the caller's
    // value is left as it was.
    if (ladaFirst) {
        c = true;
        return man->StartFarmLadaMove() || man->StartFarmCheeseMove();
    }
    return man->StartFarmCheeseMove() || man->StartFarmLadaMove();
}

bool farmerWork(HumanData* man, const GameDate& today, bool repeat)
{
    const bool second = Think8413::IsSecondShift(man, today);
    const bool tired = isTired(man);
    bool c = second;
    const A now = man->NowArea();
    // A repeat only carries on from where the farmer stands. It returns within this block and
    // never reaches the crop-day rules or the closing work.
    if (repeat) {
        if (second && man->StartCleanCurrentPoo()) {
            return true;
        }
        // At the cheese area a tired farmer changes over to the ranch and a rested one stays with
        // cheese. If that fails, the ranch test below usually ends the repeat, unless the area is
        // on that list too.
        if (now == AreaData::CraftCheeseArea()) {
            if (tired ? man->StartFarmLadaMove() : man->StartFarmCheeseMove()) {
                return true;
            }
        }
        const AreaData::AreaList ranch = AreaData::LadaRanch();
        if (now != AreaData::LadaHouse() && !AreaData::IsContainsArea(&ranch, now)) {
            return false;
        }
        // Fatigue or a load of 4 milk sends the farmer from the ranch to cheese making; until then
        // the ranch work goes on.
        if (tired || man->IsHandLadaMilk(4)) {
            return man->StartFarmCheeseMove();
        }
        return man->StartFarmLadaMove();
    }
    // Cheese or milk in hand is worked up first, whatever the day, shift or fatigue.
    if ((man->IsHandCheese(1) || man->IsHandLadaMilk(4)) && man->StartFarmCheeseMove()) {
        return true;
    }
    const bool eventDay = today.IsWheatCropDay() || today.IsFruitCropDay() || today.IsWheatPlantDay();
    const bool afternoon = today.ValueHour() == Hour::Afternoon;
    // On crop and planting days fatigue is not checked before the ranch and cheese work. The
    // diligent always try it, others in the afternoon or on a 250 draw. For an inactive farmer the
    // order is reversed: on the second shift, true != true gives false, so cheese comes first.
    if (eventDay) {
        if (man->IsDiligence()) {
            if (farmPair(man, second, c)) {
                return true;
            }
        } else if (afternoon || chance(250)) {
            if (farmPair(man, second != man->IsInactive(), c)) {
                return true;
            }
        }
        // On such a day an afternoon without ranch or cheese work ends here, so closing work can't
        // take the farmer away.
        if (afternoon) {
            return false;
        }
    } else if (man->IsDiligence()) {
        // On ordinary days a rested diligent farmer tries at 900 in a thousand and other rested
        // ones at 500. Ranks A and B that are not diligent skip both the draw and the fatigue
        // check.
        if (!tired && chance(900) && farmPair(man, second, c)) {
            return true;
        }
    } else if (isRankGroup12(man) || (!tired && chance(500))) {
        if (farmPair(man, second, c)) {
            return true;
        }
    }
    return closingWork(man, c);
}

bool timetable(int32_t diligence, const GameDate& today)
{
    const Hour hour = today.ValueHour();
    const int32_t koku = kokuOf(today);
    const int32_t day = today.ValueDay();
    // Diligence 0 works odd days and 1 even days, while 2 and 3 work every day. On day 5 at
    // Morning koku 3, values 0 and 2 pass, 1 fails on the day and 3 fails because its hours end at
    // koku 2.
    switch (std::clamp(diligence, 0, 3)) {
    case 0:
        return day % 2 == 1 && ((hour == Hour::Morning && koku == 3) || (hour == Hour::Afternoon && koku <= 1));
    case 1:
        return day % 2 == 0 && ((hour == Hour::Morning && koku >= 2) || (hour == Hour::Afternoon && koku == 0));
    case 2:
        return hour == Hour::Morning && koku >= 1;
    default:
        return hour == Hour::Morning && koku <= 2;
    }
}

} // namespace

int32_t Think8413::Rate(const std::array<int32_t, 4>& table, int32_t value)
{
    // The clamp keeps the index inside the table: a negative value reads the first entry, and a
    // value of 5 in jobsepdiligenceNormal reads 900.
    return table[std::clamp(value, 0, 3)];
}

bool Think8413::IsSecondShift(const HumanData* man, const GameDate& today)
{
    // The hour alone decides, so in the morning nobody is on the second shift. Id 4 is on it
    // throughout the Afternoon and id 7 throughout the Evening.
    return today.ValueHour() == (man->ManId() % 2 == 0 ? Hour::Afternoon : Hour::Evening);
}

// Rules are tried in order of priority, and the first one that starts something ends the step with
// true. Many of them draw random numbers or start actions as they are tested, so moving one
// changes both the priorities and the outcome of a seeded run.
bool Think8413::IsAdultDay8413(HumanData* man, bool opt8647)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* now = info && info->Today() ? info->Today().get() : nullptr;
    if (man == nullptr || now == nullptr || !man->IsAdult() || !IsMorningWorking(man, *now)) {
        return false;
    }
    const GameDate& today = *now;
    const Hour hour = today.ValueHour();
    const int32_t koku = kokuOf(today);
    if (man->ThinkPray()) {
        return true;
    }
    // This false is deliberate: a single with more than 1000 money late in the evening, who is at
    // the tavern, positive or lucky in the draw, gets none of the work, talk or walk rules below.
    if (man->IsSingle() && hour == Hour::Evening && koku >= 2 && man->Money() > 1000 &&
        (man->IsArrivedTavern() || man->IsPositive() || chance(200))) {
        return false;
    }
    // From the farmers' event rule, work of any group comes first. Otherwise only a farmer in view
    // who is diligent or of rank A or B carries on here, as a repeat; everyone else reaches work
    // after the social rules.
    if (opt8647) {
        if (isJobWork(man, today, false)) {
            return true;
        }
    } else if (man->IsFarmer() && man->inView() && (man->IsDiligence() || isRankGroup12(man)) &&
               isJobWork(man, today, true)) {
        return true;
    }
    // Diligence lowers the limit by 100 a step: value 0 passes on draws up to 400, value 3 up to
    // 100.
    if (man->IsArrivedTavern() && EngineUtility::RangeRandom(0, 1000) <= 400 - 100 * man->DiligenceValue() &&
        today.IsDDCupYear() && today.TestDragonDrop() == GameDate::PeriodDD::Subscription && man->thinkGibble(false)) {
        return true;
    }
    if (isEventEntry(man, today)) {
        return true;
    }
    if (((hour == Hour::Afternoon && koku >= 2) || hour == Hour::Evening) && isBattleYell(man)) {
        return true;
    }
    if (isEntryNewFace(man) || (hour != Hour::Evening && isLunch(man, today)) || isWithAction(man) ||
        man->ThinkCandidateGunners() || isFamilyTalk(man)) {
        return true;
    }
    if (hour == Hour::Afternoon && !isFighterGroup(man)) {
        // Temple members and farmers try every afternoon. Others try on days whose parity matches
        // their id, so id 7 tries on day 5 but not on day 6.
        const bool tries = man->IsTemple() || man->IsFarmer() ||
                           static_cast<int32_t>(man->ManId() % 2) == today.ValueDay() % 2;
        if (tries && isJobWork(man, today, false)) {
            return true;
        }
    }
    if (isFarmWork(man, today)) {
        return true;
    }
    if (isEnableJob(man, today)) {
        // The draw sets which side is tried first, with the other as fallback. The exception is a
        // holiday on which ordinary work was drawn: if it can't start, no battle job follows.
        if (isBattleJob(man)) {
            if (isJobBattle(man, today) || isJobWork(man, today, false)) {
                return true;
            }
        } else if (isJobWork(man, today, false) || (!today.IsHoliday() && isJobBattle(man, today))) {
            return true;
        }
    }
    if (isTalk(man) || man->thinkBuyBazaar() || man->ThinkCandidateGunners()) {
        return true;
    }
    if (hour == Hour::Evening && koku == 3 && chance(50)) {
        return false;
    }
    return isRandomWalk(man);
}

// Night is never working time, while Afternoon and Evening always are. Only the Morning depends on
// the person.
bool Think8413::IsMorningWorking(HumanData* man, const GameDate& today)
{
    const GameDate::Hour hour = today.ValueHour();
    if (hour == GameDate::Hour::Night) {
        return false;
    }
    if (hour != GameDate::Hour::Morning) {
        return true;
    }
    // Someone fed and alone at home may start at once, even in koku 0, which is closed to everyone
    // else.
    if (!man->IsHungry() && man->IsArrivedHome() && man->TestHomeAlone()) {
        return true;
    }
    const auto koku = static_cast<int32_t>(today.ValueKoku());
    if (koku == 0) {
        return false;
    }
    if (koku >= 2) {
        return true;
    }
    // In koku 1 the start is staggered by the share f of the period that has passed. At f = 0.15 a
    // married, active citizen who is not diligent still waits, and starts from 0.2. An inactive
    // one who is not diligent waits until 0.3, while a diligent, active one never waits.
    const float f = today.RunSec() / GameDate::KokuSec;
    const bool early = f < 0.1f || (f < 0.2f && !man->IsDiligence()) || (f < 0.3f && man->IsInactive());
    const bool late = man->IsInactive() || ((man->IsMarriaged() || man->IsPassive()) && !man->IsDiligence());
    return !(early && late);
}

bool Think8413::isJobWork(HumanData* man, const GameDate& today, bool repeat)
{
    switch (man->Company()) {
    case HumanData::Group::Royal:
        return man->StartFarmMove("Tropical");
    case HumanData::Group::Temple: {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // Atrium farming is tried only for members on the temple's slave list. If it fails, they
        // go on to perfume and then the garden delivery like the others.
        if (companys && companys->Temples && companys->Temples->IsSlave(man->ManId()) && man->StartFarmMove("Atrium")) {
            return true;
        }
        if (man->StartMakePerfume()) {
            return true;
        }
        return man->StartDelivery(A::area_garden_p);
    }
    case HumanData::Group::Knight:
        return knightWork(man, today);
    case HumanData::Group::Striker:
        return strikerWork(man, today);
    case HumanData::Group::Gunner:
        return gunnerWork(man, today);
    case HumanData::Group::Farmer:
        return farmerWork(man, today, repeat);
    default:
        return closingWork(man, IsSecondShift(man, today));
    }
}

bool Think8413::isFarmWork(HumanData* man, const GameDate& today)
{
    const Hour hour = today.ValueHour();
    bool useTimetable = true;
    if (isFighterGroup(man)) {
        if (hour != Hour::Evening || man->IsCruel()) {
            return false;
        }
        // Fighters get here only in the Evening, and the timetable has no evening hours, so
        // applying it would shut them out of field work entirely.
        useTimetable = false;
    } else if (!man->IsFarmer()) {
        if (man->IsInactive() || (hour == Hour::Morning && !man->IsDiligence())) {
            return false;
        }
        // Only the diligent among the other groups keep to the timetable. The rest were already
        // turned away in the Morning and may farm at any Afternoon or Evening period.
        useTimetable = man->IsDiligence();
    }
    const HumanData* pc = WorldData::PlayerData();
    // Anyone sharing the player's home area keeps off the fields in the Morning and the first two
    // Afternoon periods. These cover every hour in the timetable, so a farmer of that home never
    // passes both tests.
    if (pc != nullptr && pc->TestHome(man->HomeArea()) &&
        (hour == Hour::Morning || (hour == Hour::Afternoon && kokuOf(today) <= 1))) {
        return false;
    }
    if (useTimetable && !timetable(man->DiligenceValue(), today)) {
        return false;
    }
    return man->TestRetryCountFarmWork() && man->StartFarmMove(std::nullopt);
}

bool Think8413::isJobBattle(HumanData* man, const GameDate& today)
{
    const uint32_t id = man->ManId();
    const auto day = static_cast<uint32_t>(today.ValueDay());
    const Hour hour = today.ValueHour();
    // The remainders spread strikers over the days: id 12 matches day 7, since both leave 2 when
    // divided by 5. The smithing turn below works the same way with 7.
    if (man->IsStriker() && !today.IsHoliday() && id % 5 == day % 5 && man->FindBagItem(ItemType::Mature).IsExist() &&
        man->StartStockCraft()) {
        return true;
    }
    if (id % 7 == day % 7) {
        const bool smith = man->IsDiligence() || (man->IsPositive() && (hour == Hour::Morning || hour == Hour::Afternoon)) ||
                           (hour == Hour::Evening && man->IsCruel() && !man->IsPositive() && !man->IsGentle() &&
                            !man->IsInactive() && !man->IsPassive());
        if (smith && man->StartSmith()) {
            return true;
        }
    }
    // The dungeon is chosen before the pub is considered, so without a dungeon there is no pub
    // visit here either.
    const AreaName dungeon = getRandomDungeon(man, today.IsHoliday());
    if (dungeon == A::unknown) {
        return false;
    }
    if (man->IsSingle() && man->IsPositive() && !man->IsArrivedTavern() && man->isEvening3Koku()) {
        return man->StartFreeMove(AreaData::PubArea());
    }
    return man->StartFreeMove(dungeon);
}

bool Think8413::isBattleJob(HumanData* man)
{
    if (isFighterGroup(man)) {
        // Gentleness lowers the odds: a gentle value of 0 gives a fighter 700 and a value of 3
        // gives 500, but rank A or B takes 900 regardless.
        return chance(isRankGroup12(man) ? 900 : Rate(jobsepgentleratebattle, man->GentleValue()));
    }
    return chance(Rate(jobsepgentleratework, man->GentleValue()));
}

bool Think8413::isEnableJob(HumanData* man, const GameDate& today)
{
    int32_t rate = Rate(today.IsHoliday() ? jobsepdiligenceHoliday : jobsepdiligenceNormal, man->DiligenceValue());
    if (isFighterGroup(man)) {
        // The bonus may push the rate past the draw's range: 900 + 200 = 1100 passes every time.
        rate += isRankGroup12(man) ? 200 : 100;
    }
    return chance(rate);
}

AreaName Think8413::getRandomDungeon(HumanData* man, bool isHoliday)
{
    // A citizen with a date today is given no dungeon, which isJobBattle takes as no trip.
    if (man->TodayDateWho() != 0) {
        return A::unknown;
    }
    return AreaData::ChoiceRandomDungeon(man, isHoliday);
}

bool Think8413::knightDelivery(HumanData* man)
{
    // Either kind of wool is enough. Fatigue isn't checked here; knightWork tests it before
    // calling.
    if (!man->IsHaveItem(ItemLabel::KeoriNormal) && !man->IsHaveItem(ItemLabel::KeoriSpecial)) {
        return false;
    }
    return man->StartDelivery(AreaData::CraftKnightArea());
}

} // namespace kingdom
