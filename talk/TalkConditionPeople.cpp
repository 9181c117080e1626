// TalkCondition slots 0 to 96: sex, relations both ways, feelings, dates, temple posts, home, marriage, the player, areas, institutions, looks, contests and age stages.
#include <algorithm>

#include "people/looks/AccessoryData.h"
#include "people/family/BloodData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using talkparty::human;
using talkparty::bothHuman;
using talkparty::record;
using PeopleGroup = HumanData::Group;

namespace {

// Returned by value, so the caller's copy keeps the temple alive during its test. Null when the
// registry or its temple is missing, which is why the post slots test t before using it.
std::shared_ptr<CompanyTemple> temple()
{
    const auto& companys = WorldData::Companys();
    return companys ? companys->Temples : nullptr;
}

// Tells whether today is a contest day and, if so, on which side of the contest the clock stands.
// The parties play no part in it.
bool contestDay(bool beforeBattle)
{
    const int32_t day = TalkCondition::Day();
    // Must come before the table lookup, which knows nothing of the year. In a cup year day 18 and
    // every day from 21 on are ruled out even if listed, while days 19 and 20 still depend on the
    // table.
    if (TalkCondition::IsDDCupYear() && (day == 18 || day > 20)) {
        return false;
    }
    if (std::find(TalkCondition::battleDays.begin(), TalkCondition::battleDays.end(), day) ==
        TalkCondition::battleDays.end()) {
        return false;
    }
    // Parts 0 and 1 are before the contest, later parts after it. On other days the function has
    // already returned false for both values of the flag, so chkBeforeBattle and chkAfterBattle
    // are not negations of each other.
    return beforeBattle ? TalkCondition::PartOfDay() <= 1 : TalkCondition::PartOfDay() > 1;
}

// steward() gives null for a null listener and for any being that is not a steward, so the tavern
// and library slots fail for ordinary citizens.
bool stewardOf(AnimalData* lsn, StewardData::Group group)
{
    StewardData* st = talkparty::steward(lsn);
    return st && st->Company() == group;
}

// Dereferences the party without a test; callers check spk first.
AreaData::AreaType areaType(AnimalData* a) { return AreaData::GetAreaType(a->NowArea()); }

} // namespace

// Ignores both parties, so it holds even when one is missing.
bool TalkCondition::chkTrue(AnimalData*, AnimalData*) { return true; }
// The four sex slots accept any being. A missing party is neither female nor male, so the male
// slot cannot stand in for the negated female one.
bool TalkCondition::chkSpkFemale(AnimalData* spk, AnimalData*) { return spk && spk->IsFemale(); }
bool TalkCondition::chkSpkMale(AnimalData* spk, AnimalData*) { return spk && spk->IsMale(); }
bool TalkCondition::chkLsnFemale(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsFemale(); }
bool TalkCondition::chkLsnMale(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsMale(); }

bool TalkCondition::chkOtherSex(AnimalData* spk, AnimalData* lsn)
{
    // Compares the listener's Sex with the speaker's Isei, so the question is put from the
    // speaker's side. bothHuman keeps the dereferenced pointers from being null.
    return bothHuman(spk, lsn) && human(lsn)->Sex() == human(spk)->Isei();
}

// Asks the speaker only; whether the listener also holds the speaker as a lover is not looked at.
bool TalkCondition::chkSimpleLover(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->IsLover(lsn);
}

bool TalkCondition::chkNewLover(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    // Each condition that concerns feelings is checked both ways: no engagement on either side, no
    // existing love on either side, and the good friend slot together with its reverse. A
    // friendship that holds in only one direction is not enough. Blood ties and isRoyalMarryNgPair
    // can still veto a pair that passes all of that.
    return s && l && !s->IsEngaged() && !l->IsEngaged() && !s->IsLover(l) && !l->IsLover(s) &&
           BloodData::IsCanLover(s, l) && chkGoodFriend(spk, lsn) && chkRevGoodFriend(spk, lsn) &&
           !isRoyalMarryNgPair(s, l);
}

// Each use defines two slots around one rank. The first passes the speaker then the listener, the
// second swaps them, so the pair differs only in whose side of the relation is checked. Both names
// must be declared in TalkCondition.
#define KINGDOM_TALK_RANK_SLOTS(name, revName, rank)                                                     \
    bool TalkCondition::name(AnimalData* spk, AnimalData* lsn) { return checkFriendRankEqu(spk, lsn, rank); } \
    bool TalkCondition::revName(AnimalData* spk, AnimalData* lsn) { return checkFriendRankEqu(lsn, spk, rank); }
// This row, for example, makes chkDontLike(spk, lsn) call checkFriendRankEqu(spk, lsn,
// FriendRank::DontLike), while chkRevDontLike calls it with (lsn, spk).
KINGDOM_TALK_RANK_SLOTS(chkDontLike, chkRevDontLike, FriendRank::DontLike)
KINGDOM_TALK_RANK_SLOTS(chkFriend, chkRevFriend, FriendRank::Friends)
KINGDOM_TALK_RANK_SLOTS(chkDisagreeable, chkRevDisagreeable, FriendRank::Disagreeable)
KINGDOM_TALK_RANK_SLOTS(chkGoodFriend, chkRevGoodFriend, FriendRank::GoodFriend)
KINGDOM_TALK_RANK_SLOTS(chkRival, chkRevRival, FriendRank::Rival)
KINGDOM_TALK_RANK_SLOTS(chkBestFriend, chkRevBestFriend, FriendRank::BestFriend)
KINGDOM_TALK_RANK_SLOTS(chkFreshLover, chkRevFreshLover, FriendRank::FreshLover)
KINGDOM_TALK_RANK_SLOTS(chkHandLover, chkRevHandLover, FriendRank::HandLover)
KINGDOM_TALK_RANK_SLOTS(chkKissLover, chkRevKissLover, FriendRank::KissLover)
KINGDOM_TALK_RANK_SLOTS(chkOldLover, chkRevOldLover, FriendRank::OldLover)
#undef KINGDOM_TALK_RANK_SLOTS

bool TalkCondition::chkFiance(AnimalData* spk, AnimalData* lsn)
{
    if (!bothHuman(spk, lsn)) {
        return false;
    }
    const std::shared_ptr<HumanData> mine = human(spk)->GetFiance();
    const std::shared_ptr<HumanData> yours = human(lsn)->GetFiance();
    // The engagement must be mutual. If the speaker's fiance is the listener but the listener's is
    // a third person, the ids do not both match and the slot is false.
    return mine && yours && mine->ManId() == lsn->AnimalId() && yours->ManId() == spk->AnimalId();
}

bool TalkCondition::chkHusband(AnimalData* spk, AnimalData* lsn)
{
    if (!bothHuman(spk, lsn)) {
        return false;
    }
    const std::shared_ptr<HumanData> spouse = human(spk)->GetHusband();
    // Unlike chkFiance, this reads the speaker's side only; the listener's spouse is not compared.
    // A speaker without a spouse yields false through the null test.
    return spouse && spouse->ManId() == lsn->AnimalId();
}

bool TalkCondition::chkLover15(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    // record() hands back the empty record when a party is missing, so IsExist has to be asked
    // before the rank means anything. Both ends of the range count, and the range rests on the
    // order of FriendRank: a rank inserted between FreshLover and Fiance would be accepted too.
    return info.IsExist() && talkparty::isRank(info.Rank(), FriendRank::FreshLover, FriendRank::Fiance);
}

// Reads the speaker's record of the listener alone, so it can be true while the listener feels
// otherwise. chkVeryHate works the same way.
bool TalkCondition::chkVeryLike(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return info.IsExist() && info.IsVeryLike();
}

bool TalkCondition::chkVeryHate(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return info.IsExist() && info.IsVeryHate();
}

bool TalkCondition::chkDateTomorrowOK(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->TomorrowDate();
}

// Written out rather than negating chkDateTomorrowOK, so that a speaker who is not human fails
// both.
bool TalkCondition::chkDateTomorrowNO(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && !s->TomorrowDate();
}

bool TalkCondition::chkDateTodayDate(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->TodayDate();
}

bool TalkCondition::chkDateYou(AnimalData* spk, AnimalData* lsn)
{
    // The partner's id is compared only once TodayDate says there is a date, and bothHuman has
    // already ruled out a null listener.
    return bothHuman(spk, lsn) && human(spk)->TodayDate() && human(spk)->TodayDateWho() == lsn->AnimalId();
}

// Also true when the speaker has no date today, so it does not mean a date with somebody else.
bool TalkCondition::chkNotDateYou(AnimalData* spk, AnimalData* lsn) { return !chkDateYou(spk, lsn); }

bool TalkCondition::chkDateWaitArea(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    // Standing at the rendezvous counts only on the day of the date; without one today the stored
    // place is not consulted.
    return s && s->TodayDate() && s->NowArea() == s->TodayDateRendezvous();
}

bool TalkCondition::chkNotDateWaitArea(AnimalData* spk, AnimalData* lsn) { return !chkDateWaitArea(spk, lsn); }

// The roles are fixed: the speaker must lead the date and the listener must follow. With the same
// couple in the reverse order the slot is false. The arrival slots for the single kinds of date
// build on this one.
bool TalkCondition::chkArrivalDateSpot(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!s || !l || !s->IsDateLeader() || !l->IsDateChaser()) {
        return false;
    }
    const std::shared_ptr<HumanData> couple = s->GetActiveCouple();
    // Leader and chaser could belong to two different couples, so the speaker's active partner is
    // matched with the listener by id.
    return couple && couple->ManId() == l->ManId();
}

// This slot and the next three pass the listener straight to CompanyTemple with no check of their
// own.
bool TalkCondition::chkYouPriestMasterCandidate(AnimalData*, AnimalData* lis)
{
    return CompanyTemple::TestPriestMasterCandidate(lis);
}

bool TalkCondition::chkYouMikoMasterCandidate(AnimalData*, AnimalData* lis)
{
    return CompanyTemple::TestMikoMasterCandidate(lis);
}

bool TalkCondition::chkYouPriestSlaveCandidate(AnimalData*, AnimalData* lis)
{
    return CompanyTemple::TestPriestSlaveCandidate(lis);
}

bool TalkCondition::chkYouMikoSlaveCandidate(AnimalData*, AnimalData* lis)
{
    return CompanyTemple::TestMikoSlaveCandidate(lis);
}

bool TalkCondition::chkPriestMaster(AnimalData* spk, AnimalData*)
{
    const auto t = temple();
    // Compares ids, so the speaker need not be cast to a human. The other three post slots follow
    // the same pattern with their own holder.
    return spk && t && t->WhoPriestMaster() == spk->AnimalId();
}

bool TalkCondition::chkMikoMaster(AnimalData* spk, AnimalData*)
{
    const auto t = temple();
    return spk && t && t->WhoMikoMaster() == spk->AnimalId();
}

bool TalkCondition::chkPriestSlave(AnimalData* spk, AnimalData*)
{
    const auto t = temple();
    return spk && t && t->WhoPriestSlave() == spk->AnimalId();
}

bool TalkCondition::chkMikoMaSlave(AnimalData* spk, AnimalData*)
{
    const auto t = temple();
    return spk && t && t->WhoMikoSlave() == spk->AnimalId();
}

bool TalkCondition::chkMyHome(AnimalData* spk, AnimalData*)
{
    if (!spk) {
        return false;
    }
    // Citizens are asked through IsArrivedHome, while other beings count as home only when their
    // home area equals the area they stand in.
    return human(spk) ? spk->IsArrivedHome() : spk->HomeArea() == spk->NowArea();
}

bool TalkCondition::chkYouMaternity(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsPregnancy();
}

bool TalkCondition::chkMeMaternity(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsPregnancy();
}

bool TalkCondition::chkNotAllMaternity(AnimalData* spk, AnimalData* lsn)
{
    // The negation encloses the human test, so a pair with an animal passes even if the human in
    // it is pregnant. For two humans, one pregnancy is enough to make it false.
    return !(bothHuman(spk, lsn) && (human(spk)->IsPregnancy() || human(lsn)->IsPregnancy()));
}

bool TalkCondition::chkMeMarriaged(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->IsMarriaged();
}

bool TalkCondition::chkYouMarriaged(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsMarriaged();
}

// Needs a human speaker, so it is not the negation of chkMeMarriaged; an animal is neither married
// nor single here.
bool TalkCondition::chkMeSingle(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && !s->IsMarriaged();
}

bool TalkCondition::chkYouSingle(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && !l->IsMarriaged();
}

bool TalkCondition::chkMePC(AnimalData* spk, AnimalData*) { return spk && spk->IsPlayer(); }
bool TalkCondition::chkYouPC(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsPlayer(); }
bool TalkCondition::chkAreaFishing(AnimalData* spk, AnimalData*) { return spk && AreaData::IsAreaFishing(spk->NowArea()); }

bool TalkCondition::chkAreaHomeTown(AnimalData* spk, AnimalData*)
{
    return spk && areaType(spk) == AreaData::AreaType::PublicSpace;
}

bool TalkCondition::chkAreaShopStreat(AnimalData* spk, AnimalData*)
{
    return spk && areaType(spk) == AreaData::AreaType::Market;
}

bool TalkCondition::chkAreaTemple(AnimalData* spk, AnimalData*)
{
    return spk && std::find(zone_temples.begin(), zone_temples.end(), spk->NowArea()) != zone_temples.end();
}

bool TalkCondition::chkAreaFarm(AnimalData* spk, AnimalData*)
{
    if (!spk) {
        return false;
    }
    const AreaName area = spk->NowArea();
    // Three ways to count as farmland: the area's type, the suburb street by name, or a place in
    // the span from area_farmstreet to area_farm8, both included. The span compares enum values,
    // so reordering AreaName or inserting an area there changes the result.
    return areaType(spk) == AreaData::AreaType::Farm || area == AreaName::area_suburbstreet ||
           (area >= AreaName::area_farmstreet && area <= AreaName::area_farm8);
}

bool TalkCondition::chkYouFighter(AnimalData*, AnimalData* lsn)
{
    // A listener in any one of the three groups is enough.
    return chkTeam(lsn, PeopleGroup::Knight) || chkTeam(lsn, PeopleGroup::Striker) || chkTeam(lsn, PeopleGroup::Gunner);
}

bool TalkCondition::chkYouTemple(AnimalData*, AnimalData* lsn) { return chkTeam(lsn, PeopleGroup::Temple); }
bool TalkCondition::chkYouKnight(AnimalData*, AnimalData* lsn) { return chkTeam(lsn, PeopleGroup::Knight); }
bool TalkCondition::chkYouStriker(AnimalData*, AnimalData* lsn) { return chkTeam(lsn, PeopleGroup::Striker); }
bool TalkCondition::chkYouGunner(AnimalData*, AnimalData* lsn) { return chkTeam(lsn, PeopleGroup::Gunner); }
bool TalkCondition::chkYouFarm(AnimalData*, AnimalData* lsn) { return chkTeam(lsn, PeopleGroup::Farmer); }
bool TalkCondition::chkYouTraveler(AnimalData*, AnimalData* lsn) { return chkTeam(lsn, PeopleGroup::Traveler); }
bool TalkCondition::chkMeTraveler(AnimalData* spk, AnimalData*) { return chkTeam(spk, PeopleGroup::Traveler); }

bool TalkCondition::chkYouKing(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsKing();
}

bool TalkCondition::chkYouBar(AnimalData*, AnimalData* lsn) { return stewardOf(lsn, StewardData::Group::Tavern); }
bool TalkCondition::chkYouBook(AnimalData*, AnimalData* lsn) { return stewardOf(lsn, StewardData::Group::Library); }
bool TalkCondition::chkYouLabel(AnimalData*, AnimalData*) { return false; }

// The four change slots for hair, hair colour, costume and beard compare the listener's present
// look with the one kept in the speaker's record. Without a record there is nothing to compare, so
// a first meeting does not count as a change.
bool TalkCondition::chkYouChangeStyle(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return bothHuman(spk, lsn) && info.IsExist() && human(lsn)->HairStyle() != info.Hair();
}

bool TalkCondition::chkYouChangeColor(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    if (!bothHuman(spk, lsn) || !info.IsExist()) {
        return false;
    }
    const HumanData* l = human(lsn);
    // A colour value of 0 counts as a change only while the listener is not old. With 5 in the
    // record and 0 now, a young listener passes and an old one does not; an old listener who now
    // has 7 passes.
    return l->CustomHairColor() != info.HairCol() && (l->CustomHairColor() != 0 || !l->IsOld());
}

bool TalkCondition::chkYouChangeCostume(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return bothHuman(spk, lsn) && info.IsExist() && lsn->CurrentCostumeItemId() != info.Costume();
}

bool TalkCondition::chkYouChangeBeard(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    if (!bothHuman(spk, lsn) || !info.IsExist()) {
        return false;
    }
    HumanData* l = human(lsn);
    // Women and children fail before the beard is compared, whatever the record holds.
    return l->IsAdult() && l->IsMale() && l->CurrentBeard() != info.Beard();
}

bool TalkCondition::chkYouChangeAccessory(AnimalData*, AnimalData*) { return false; }
bool TalkCondition::chkYouEquipRareWeapon(AnimalData*, AnimalData*) { return false; }
bool TalkCondition::chkYouEquipRareCostume(AnimalData*, AnimalData*) { return false; }
bool TalkCondition::chkYouWinBattle(AnimalData*, AnimalData* lsn) { return isTodayWinner(human(lsn)); }
bool TalkCondition::chkYouLoseBattle(AnimalData*, AnimalData* lsn) { return !isTodayWinner(human(lsn)); }
bool TalkCondition::chkMeWinBattle(AnimalData* spk, AnimalData*) { return isTodayWinner(human(spk)); }
bool TalkCondition::chkMeLoseBattle(AnimalData* spk, AnimalData*) { return !isTodayWinner(human(spk)); }

bool TalkCondition::chkYouTodayEnemy(AnimalData* spk, AnimalData* lsn)
{
    // Checked first because lsn is dereferenced below; it also means an animal cannot be today's
    // enemy.
    if (!human(lsn)) {
        return false;
    }
    const std::shared_ptr<HumanData> enemy = getEnemy(human(spk));
    return enemy && enemy->ManId() == lsn->AnimalId();
}

// Both parties are ignored: this is about the contest calendar, not about whether either of the
// two fights.
bool TalkCondition::chkBeforeBattle(AnimalData*, AnimalData*) { return contestDay(true); }
bool TalkCondition::chkAfterBattle(AnimalData*, AnimalData*) { return contestDay(false); }

bool TalkCondition::chkYouAdult(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    return l && l->IsAdult();
}

bool TalkCondition::chkMeAdult(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    return s && s->IsAdult();
}

bool TalkCondition::chkYouChild(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    // Babies are taken out of the children, so a baby passes chkYoubaby and fails here even if
    // IsChild is true for it.
    return l && l->IsChild() && !l->IsBaby();
}

bool TalkCondition::chkMeChild(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    // The same split for the speaker: a baby is not treated as a child who can use these lines.
    return s && s->IsChild() && !s->IsBaby();
}

bool TalkCondition::chkYouStudent(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    return l && l->IsStudent();
}

bool TalkCondition::chkMeStudent(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    return s && s->IsStudent();
}

bool TalkCondition::chkYoubaby(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    return l && l->IsBaby();
}

} // namespace kingdom
