// TalkCondition slots 200 to 261 and 416: temple juniors, lovers, travel-gift prices, free houses, times of day, money, arenas, introductions, kin, what the listener may be handed, strikers, diligence and date kinds.
#include "people/family/BloodData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using talkparty::human;
using talkparty::bothHuman;
using talkparty::partyDungeon;
using talkparty::record;
using talkparty::strikers;
using KinGroup = HumanData::Group;
using Flags = MasterItem::Flags;

namespace {

bool templeJunior(AnimalData* a)
{
    const HumanData* h = human(a);
    const auto& companys = WorldData::Companys();
    // The register of companies and its Temples entry may each be empty, so both are tested before
    // use. The person must be marked as temple and also be known there as junior, by ManId.
    return h && h->IsTemple() && companys && companys->Temples && companys->Temples->IsSlave(h->ManId());
}

bool isLeader(AnimalData* a)
{
    HumanData* h = human(a);
    // The local st holds what strikers() gives through the whole test; if there is none, nobody is
    // a leader.
    const auto st = strikers();
    return h && st && st->IsLeader(h);
}

bool isSuccessor(AnimalData* a)
{
    HumanData* h = human(a);
    const auto st = strikers();
    return h && st && st->IsSuccessor(h);
}

// Someone who is no citizen has -1, which a bare test for less than a limit would take for a poor
// person. The callers below therefore ask human first.
int32_t money(AnimalData* a)
{
    const HumanData* h = human(a);
    return h ? h->Money() : -1;
}

// Kept from a free date in working hours: students, temple members and the leaders.
bool boundByDuty(HumanData* h)
{
    const auto& companys = WorldData::Companys();
    // h is used without a null test, so callers must check it before. Without a register of
    // companies or leaders only the first two grounds remain.
    return h->IsStudent() || h->IsTemple() || (companys && companys->Leaders && companys->Leaders->IsMember(h));
}

// A range test that leans on the order of the Relation values: everything from Mother to
// GreatGrandChild counts, both ends included. A new value placed between them would become near
// kin here without further change.
bool nearKin(BloodData::Relation rel)
{
    return rel >= BloodData::Relation::Mother && rel <= BloodData::Relation::GreatGrandChild;
}

bool dateType(AnimalData* a, HumanData::DateType type) { return TalkCondition::testDateType(human(a), type); }

// Both may go into a dungeon: neither a baby, unborn, or a child who is not a student.
bool dungeonAge(HumanData* h) { return !h->IsBaby() && !h->IsFetus() && (!h->IsChild() || h->IsStudent()); }

} // namespace

// The limit is strict: a Happy of 114 passes and 115 does not. An imu can pass too, since no
// citizen is asked for.
bool TalkCondition::chkMyUnHappy100(AnimalData* spk, AnimalData*) { return spk && spk->Happy() < 115; }
bool TalkCondition::chkYouSlaveTemple(AnimalData*, AnimalData* lsn) { return templeJunior(lsn); }
bool TalkCondition::chkMySlaveTemple(AnimalData* spk, AnimalData*) { return templeJunior(spk); }

bool TalkCondition::chkYouFreeTemple(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    return l && !l->IsWantMarryFlag();
}

// Tests where the speaker is now, not where the speaker lives, and is open to every AnimalData.
bool TalkCondition::chkMyAtriumGarden(AnimalData* spk, AnimalData*)
{
    return spk && spk->NowArea() == AreaName::area_garden_p;
}

bool TalkCondition::chkYouLover1_3(AnimalData* spk, AnimalData* lsn)
{
    // record is called before the citizen test, so it also receives pairs that are not both
    // citizens; what it gives counts only once both are.
    const FriendInfo info = record(spk, lsn);
    return bothHuman(spk, lsn) && info.IsExist() && info.IsLover1_3();
}

bool TalkCondition::chkYouHaveFishMaster(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsFishMaster();
}

bool TalkCondition::chkSpkPeople(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    return s && s->IsAdult() && !s->IsTraveler();
}

bool TalkCondition::chkSpkSaleTravelGiftH(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsSaleTravelGiftHigh();
}

bool TalkCondition::chkSpkSaleTravelGiftR(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsSaleTravelGiftRegular();
}

bool TalkCondition::chkSpkSaleTravelGiftL(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsSaleTravelGiftLow();
}

// Neither of the two matters; eight or more free houses are needed, as seven still fails.
bool TalkCondition::chkFreeTraveler(AnimalData*, AnimalData*) { return WorldData::CountFreeHouseNormal() > 7; }
// Together with chkDateTimeNG this leaves part 0 of the day uncovered: there both answer no.
// chkTimeMorningA further down takes parts 0 and 1, so it overlaps with this one in part 1.
bool TalkCondition::chkAfternoonDateTime(AnimalData*, AnimalData*) { return PartOfDay() == 1 || PartOfDay() == 2; }
bool TalkCondition::chkDateTimeNG(AnimalData*, AnimalData*) { return PartOfDay() == 3; }

bool TalkCondition::chkFreeDateTimeOK(AnimalData* spk, AnimalData* lsn)
{
    // Part 3 of the day refuses everyone, whatever their duties, and bothHuman here is what lets
    // boundByDuty use both pointers later.
    if (PartOfDay() == 3 || !bothHuman(spk, lsn)) {
        return false;
    }
    // Duties matter only in a normal morning and in the morning or afternoon of the first day. At
    // other times the answer is yes at once, even for students.
    if (!isNormalMorning() && !is1stDayMorningOrAfternoon()) {
        return true;
    }
    // One bound person is enough to refuse, whether speaker or listener.
    return !boundByDuty(human(spk)) && !boundByDuty(human(lsn));
}

bool TalkCondition::chkNotBattleToday(AnimalData*, AnimalData*)
{
    const int32_t day = Day();
    // The last possible battle day depends on the year. Day 21 is free in a DD Cup year, where 21
    // is above 20, but not in other years, where the limit is 22.
    const int32_t last = IsDDCupYear() ? 20 : 22;
    // Days before 4 are free, and from 7 to 19 every fourth day is a rest. Days 4, 5 and 6 thus
    // give no, 7 gives yes, and 8 to 10 give no again.
    return day < 4 || day > last || day == 7 || day == 11 || day == 15 || day == 19;
}

bool TalkCondition::chkWarrior2(AnimalData* spk, AnimalData* lsn)
{
    return isWarrior(human(spk)) && isWarrior(human(lsn));
}

bool TalkCondition::chkWarrirNotWarrior2(AnimalData* spk, AnimalData* lsn)
{
    return isNormalPeople(human(spk)) && isNormalPeople(human(lsn));
}

// A citizen with exactly GoldArena passes here and fails chkGoldLow500, so one of the two holds
// for each citizen. For someone who is no citizen neither holds. The pair on GoldTraining below
// works alike.
bool TalkCondition::chkGoldOver500(AnimalData* spk, AnimalData*) { return human(spk) && money(spk) >= GoldArena; }
bool TalkCondition::chkGoldLow500(AnimalData* spk, AnimalData*) { return human(spk) && money(spk) < GoldArena; }
bool TalkCondition::chkGoldOver300(AnimalData* spk, AnimalData*) { return human(spk) && money(spk) >= GoldTraining; }
bool TalkCondition::chkGolcLow300(AnimalData* spk, AnimalData*) { return human(spk) && money(spk) < GoldTraining; }
bool TalkCondition::chkArrivedArena1(AnimalData* spk, AnimalData*) { return spk && spk->NowArea() == AreaName::area_arena1; }
bool TalkCondition::chkArrivedArena3(AnimalData* spk, AnimalData*) { return spk && spk->NowArea() == AreaName::area_arena3; }

bool TalkCondition::chkIntroduce2nd(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return bothHuman(spk, lsn) && info.IsExist() && info.IsIntroduce();
}

bool TalkCondition::chkYouPeople(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    return l && l->IsAdult() && !l->IsTraveler();
}

bool TalkCondition::chkYouHuman(AnimalData*, AnimalData* lsn) { return human(lsn) != nullptr; }

bool TalkCondition::chkYouNotBaby(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && !l->IsBaby();
}

bool TalkCondition::chkTimeMorningA(AnimalData*, AnimalData*) { return PartOfDay() < 2; }

bool TalkCondition::chkYouNotNearBlood3(AnimalData* spk, AnimalData* lsn)
{
    // Unlike most slots here, a pair that is not made of two citizens gives yes, since no blood
    // tie can be found between them.
    if (!bothHuman(spk, lsn)) {
        return true;
    }
    return !nearKin(BloodData::GetRelation(human(spk)->Profile(), human(lsn)->Profile()));
}

// Friendship is asked of the speaker only; the listener need not return it. Family passes without
// it.
bool TalkCondition::chkYouBestFriendFam(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && (isFamily(human(spk), human(lsn)) || human(spk)->IsBestFriend(lsn));
}

// The same shape as chkYouBestFriendFam, with the lower bar set by the rank passed to
// TestOverFriend.
bool TalkCondition::chkYouGoodFriendFam(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) &&
           (isFamily(human(spk), human(lsn)) || human(spk)->TestOverFriend(lsn, FriendRank::GoodFriend));
}

bool TalkCondition::chkYouFriendFam(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) &&
           (isFamily(human(spk), human(lsn)) || human(spk)->TestOverFriend(lsn, FriendRank::Friends));
}

bool TalkCondition::chkYouGoodFriendRel3(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!s || !l) {
        return false;
    }
    const FriendInfo info = record(s, l);
    // The rank must lie above Disagreeable, where chkYouFriendRel3 uses DontLike; the rest of the
    // test is the same. Family and kin pass without a record, so a missing one does not settle the
    // matter.
    return isFamily(s, l) || (info.IsExist() && info.Rank() > FriendRank::Disagreeable) ||
           BloodData::TestSpeakRelation3(s, l);
}

bool TalkCondition::chkYouDungeonMate(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    // Age is checked for both before any bond, so even family cannot bring a baby. A child who is
    // a student gets through dungeonAge, one who is not does not.
    return s && l && dungeonAge(s) && dungeonAge(l) && (isFamily(s, l) || chkYouGoodFriendRel3(spk, lsn));
}

bool TalkCondition::chkOkEquipYouHandMe(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    const ItemData hand = s ? s->HandItem() : ItemData::None();
    // row stays null for an empty hand and for a speaker who is no citizen, so the single test
    // below covers both.
    const MasterItem* row = hand.IsExist() ? hand.Item() : nullptr;
    if (!row || !lsn) {
        return false;
    }
    // None stands for a listener whom nothing fits. It is replaced below for a citizen or an imu,
    // and the return refuses if it is still there.
    Flags need = Flags::None;
    if (const HumanData* l = human(lsn)) {
        const bool costume = row->Type() == ItemType::Costume;
        // Only costumes are checked against the listener's own ability to wear them; an accessory
        // goes straight on to the sex test.
        if (costume && !l->IsCanEquipCostume(hand.Id())) {
            return false;
        }
        // Costumes and accessories can be barred for one sex. Other types of item skip this and
        // depend on the flag alone.
        if ((costume || row->Type() == ItemType::Accessory) && row->TestDisableSex(l->Sex())) {
            return false;
        }
        // The flag comes from the listener, so the same item may suit one citizen and not another.
        need = l->GetItemFlag();
    } else if (lsn->IsImu()) {
        // An imu goes through neither the costume nor the sex test; the Imu flag on the item
        // decides.
        need = Flags::Imu;
    }
    return need != Flags::None && row->TestFlag(need);
}

bool TalkCondition::chkSpeakOverOldman(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsOld();
}

bool TalkCondition::chkListenOverOldman(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsOld();
}

bool TalkCondition::chkSpeakAdult(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsPrime();
}

bool TalkCondition::chkListenAdult(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsPrime();
}

// isFamily gets null here for whoever is no citizen, while the other callers in this code check
// both people first. It must therefore go on accepting null.
bool TalkCondition::chkFamily(AnimalData* spk, AnimalData* lsn) { return isFamily(human(spk), human(lsn)); }

bool TalkCondition::chkSpeakStrikerMaster(AnimalData* spk, AnimalData*)
{
    // The speaker must be marked as a striker as well as be known as leader.
    // chkListenStrikerMaster asks for the second alone, so the two can differ for the same person.
    return human(spk) && human(spk)->IsStriker() && isLeader(spk);
}

bool TalkCondition::chkListenStrikerMaster(AnimalData*, AnimalData* lsn) { return isLeader(lsn); }

bool TalkCondition::chkSpeakStrikerSlave(AnimalData* spk, AnimalData*)
{
    // The same double condition as for the leader, this time with the successor.
    return human(spk) && human(spk)->IsStriker() && isSuccessor(spk);
}

bool TalkCondition::chkListenStrikerSlave(AnimalData*, AnimalData* lsn) { return isSuccessor(lsn); }

bool TalkCondition::chkListenDiligencePos(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsDiligentPos();
}

bool TalkCondition::chkListenDiligenceNeg(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsDiligentNeg();
}

bool TalkCondition::chkSpkEmptyDungeon(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    // A result of 0 from partyDungeon is read as no dungeon, and a speaker who is no citizen gives
    // no rather than yes.
    return s && partyDungeon(s) == 0;
}

// The listener is ignored: only the speaker's date type is compared.
bool TalkCondition::chkPairOption12(AnimalData* spk, AnimalData*) { return dateType(spk, HumanData::DateType::Arena1); }
// Also true when the speaker has a date of another type, so it does not mean that there is no
// date.
bool TalkCondition::chkNotPairOption12(AnimalData* spk, AnimalData* lsn) { return !chkPairOption12(spk, lsn); }
bool TalkCondition::chkPairOption13(AnimalData* spk, AnimalData*) { return dateType(spk, HumanData::DateType::Arena3); }
bool TalkCondition::chkNotPairOption13(AnimalData* spk, AnimalData* lsn) { return !chkPairOption13(spk, lsn); }

bool TalkCondition::chkPairOption15(AnimalData* spk, AnimalData*)
{
    return dateType(spk, HumanData::DateType::InheritStriker);
}

} // namespace kingdom
