// TalkCondition slots 97 to 199: fixed days, acquaintance, marriage rules, held items, dungeons, dates, family news, school days, strikers, fighters, hunger and happiness.
#include <algorithm>

#include "economy/ItemLabel.h"
#include "master/MasterCostume.h"
#include "people/looks/AccessoryData.h"
#include "people/family/BloodData.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using talkparty::human;
using talkparty::bothHuman;
using talkparty::partyDungeon;
using talkparty::record;
using talkparty::strikers;
using EventsGroup = HumanData::Group;
using Flags = MasterItem::Flags;

namespace {

// Days count from 0, so day 18 here is the 19th in the slot names.
bool isDay(int32_t day) { return TalkCondition::Day() == day; }

// The held item's master record; null when nothing is held.
const MasterItem* handRow(HumanData* man)
{
    // A null man is treated as empty-handed, so callers need only one null test on the result to
    // cover both cases.
    const ItemData hand = man ? man->HandItem() : ItemData::None();
    return hand.IsExist() ? hand.Item() : nullptr;
}

// A costume that is not a licence costume for the wearer's sex (none counts as not a licence).
bool notLicence(uint32_t itemId, ProfileData::SexCode sex)
{
    const MasterCostume* costume = MasterCostume::CvtItem2Costume(itemId, sex);
    return costume == nullptr || !costume->IsLicence();
}

// The mother-to-be is not waiting for the baby born today.
bool pregnancyAfter(AnimalData* a)
{
    HumanData* h = human(a);
    // A woman who is not pregnant gives false, not true, so the negated search below only ever
    // speaks of a real pregnancy.
    if (!h || !h->IsFemale() || !h->IsPregnancy()) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Zero means that no baby was born today, and missing save data is read the same way.
    const uint32_t baby = info ? info->TodayBaby() : 0;
    if (baby == 0) {
        return true;
    }
    // The family may be missing; an empty child list then stands in and the baby is taken to be
    // someone else's.
    const std::shared_ptr<FamilyData> family = h->Familys();
    const std::vector<uint32_t> children = family ? family->GetChildrenID() : std::vector<uint32_t>{};
    // Reaching the end means today's baby is not hers. With baby 57 and children 12 and 57 the
    // search stops early and the answer is false; with children 12 and 30 it is true.
    return std::find(children.begin(), children.end(), baby) == children.end();
}

// How near the birth must be is decided by TestNearBorn; no day count is kept here.
bool bornLeft5(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsFemale() && h->TestNearBorn();
}

bool kitokuLeft5(AnimalData* a)
{
    const HumanData* h = human(a);
    // A Life() of 5 passes and 6 does not. There is no lower bound, so 0 passes too.
    return h && h->Life() < 6;
}

// People are matched by ManId rather than by pointer, and empty entries in the list are skipped. A
// null man is never listed.
bool listed(const std::vector<std::shared_ptr<HumanData>>& list, const HumanData* man)
{
    return man && std::any_of(list.begin(), list.end(), [man](const auto& h) { return h && h->ManId() == man->ManId(); });
}

// One of the children the school admits this year.
bool isAdmitted(const HumanData* man) { return listed(CompanySchool::Kindergarten(), man); }

// One of the living third-year students.
bool isThirdYear(const HumanData* man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The company registry and the school are tested in turn before the student list is read; if
    // either is missing, nobody counts as a third-year.
    return companys && companys->School && listed(companys->School->Student3rd(), man);
}

// The child comes first and the other party second, so the My and You slots share this test by
// swapping their arguments. Day parts 0 and 1 both qualify, and the cheap calendar tests run
// before the list search.
bool admission(AnimalData* child, AnimalData* other)
{
    return TalkCondition::Day() == GameDate::AdmissionDay && TalkCondition::PartOfDay() <= 1 &&
           bothHuman(child, other) && isAdmitted(human(child));
}

// Takes the student first, like admission, but holds only in day part 0.
bool graduation(AnimalData* student, AnimalData* other)
{
    return TalkCondition::Day() == GameDate::GraduationDay && TalkCondition::PartOfDay() == 0 &&
           bothHuman(student, other) && isThirdYear(human(student));
}

} // namespace

// The number in each slot name is one higher than the day tested, because days count from 0.
bool TalkCondition::chkDayStar19(AnimalData*, AnimalData*) { return isDay(18); }
bool TalkCondition::chkDayStar20(AnimalData*, AnimalData*) { return isDay(19); }
bool TalkCondition::chkDayStar21(AnimalData*, AnimalData*) { return isDay(20); }
bool TalkCondition::chkDayFestival07(AnimalData*, AnimalData*) { return isDay(6); }
bool TalkCondition::chkDayFestival08(AnimalData*, AnimalData*) { return isDay(7); }
bool TalkCondition::chkDayFestival09(AnimalData*, AnimalData*) { return isDay(8); }
bool TalkCondition::chkDayNewYear30(AnimalData*, AnimalData*) { return isDay(29); }
// The first day of the month is 0; chkDayNewYear30 tests 29 by the same rule.
bool TalkCondition::chkDayNewYear01(AnimalData*, AnimalData*) { return isDay(0); }
bool TalkCondition::chkDayNewYear02(AnimalData*, AnimalData*) { return isDay(1); }
bool TalkCondition::chkDayWheat04(AnimalData*, AnimalData*) { return isDay(3); }
bool TalkCondition::chkDayWheat05(AnimalData*, AnimalData*) { return isDay(4); }
bool TalkCondition::chkDayWheat06(AnimalData*, AnimalData*) { return isDay(5); }
// The same day as chkDayStar21: only the day number is compared, so the month or season in a
// slot's name is not checked here.
bool TalkCondition::chkDayFruit21(AnimalData*, AnimalData*) { return isDay(20); }
bool TalkCondition::chkDayFruit22(AnimalData*, AnimalData*) { return isDay(21); }
bool TalkCondition::chkDayFruit23(AnimalData*, AnimalData*) { return isDay(22); }
// Splits day 19 in two: part 0 is before and any other part is after. On that day exactly one of
// this pair holds, and on other days neither does.
bool TalkCondition::chkDayBeforeEnacon(AnimalData*, AnimalData*) { return isDay(19) && PartOfDay() == 0; }
bool TalkCondition::chkDayAfterEnacon(AnimalData*, AnimalData*) { return isDay(19) && PartOfDay() != 0; }
bool TalkCondition::chkBeforeInori(AnimalData*, AnimalData*) { return isDay(7) && PartOfDay() == 0; }
bool TalkCondition::chkAfterInori(AnimalData*, AnimalData*) { return isDay(7) && PartOfDay() != 0; }

// The rank is read from speaker to listener; chkMeKnown swaps the two. Keep the argument order, as
// it is the only difference between these slots.
bool TalkCondition::chkYouKnown(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && checkFriendRankEqu(spk, lsn, FriendRank::Acquaintance);
}

bool TalkCondition::chkMeKnown(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && checkFriendRankEqu(lsn, spk, FriendRank::Acquaintance);
}

bool TalkCondition::chkErrorKingMarry(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && s->IsAdult() && l->IsAdult() && isRoyalMarryNgPair(s, l);
}

// True when the couple is made up of the leader of the gunners and the leader of the knights,
// whichever of them is speaking.
bool TalkCondition::chkErrorKnightMarry(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    const auto& companys = WorldData::Companys();
    // Both companies must exist before their leaders are asked for.
    if (!s || !l || !s->IsAdult() || !l->IsAdult() || !companys || !companys->Gunners || !companys->Knights) {
        return false;
    }
    const std::shared_ptr<HumanData> gunner = companys->Gunners->Leader();
    const std::shared_ptr<HumanData> knight = companys->Knights->Leader();
    // Dereferences its argument without a null test, so the return below checks both leaders
    // before calling it.
    const auto isOne = [s, l](const std::shared_ptr<HumanData>& who) {
        return who->ManId() == s->ManId() || who->ManId() == l->ManId();
    };
    // With gunner leader 10 and knight leader 20, the pair 20 and 10 gives true, while 10 and 30
    // fails on the knight.
    return gunner && knight && isOne(gunner) && isOne(knight);
}

bool TalkCondition::chkEnableMarry(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && BloodData::IsCanMarriage(true, human(spk), human(lsn));
}

bool TalkCondition::chkYouHandItem(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    return l && l->HandItem().IsExist();
}

// The held item must be food and also carry the Lunch flag. The listener may be null here, since
// only the speaker is required to be human.
bool TalkCondition::chkMeHandBento(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    return s && testHandItemType(s, ItemType::Food, true) && testHandItemFlag(s, Flags::Lunch, human(lsn));
}

bool TalkCondition::chkMeHandPerfume(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemType(human(spk), ItemType::Perfume, false);
}

// The licence lookup takes the speaker's own sex, because a costume record is found by item and
// sex together.
bool TalkCondition::chkMeHandCostume(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    return s && testHandItemType(s, ItemType::Costume, false) && notLicence(s->HandItemId(), s->Sex());
}

// Items that IsHandFaces accepts are ruled out first, so they do not reach the accessory test.
bool TalkCondition::chkMeHandAccessory(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    return s && !s->IsHandFaces(false) && testHandItemType(s, ItemType::Accessory, false);
}

// The listener may be any animal, while the speaker must be human.
bool TalkCondition::chkYouEquipCostume(AnimalData* spk, AnimalData* lsn)
{
    if (!human(spk) || !lsn) {
        return false;
    }
    // Zero means that no costume is worn.
    const uint32_t costume = lsn->CurrentCostumeItemId();
    if (costume == 0) {
        return false;
    }
    const HumanData* l = human(lsn);
    // The licence test needs a sex from HumanData, so a listener that is not human passes with any
    // costume on.
    return !l || notLicence(costume, l->Sex());
}

bool TalkCondition::chkYouEquipGlass(AnimalData*, AnimalData* lsn)
{
    return lsn && lsn->GetCurrentAccessory(AccessoryType::Glass) != 0;
}

// Holding dye is not enough: IsUseItem is asked of the listener, the one whose hair would be
// coloured, about the item in the speaker's hand.
bool TalkCondition::chkMeHandHairColor(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemType(human(spk), ItemType::Dye, true) &&
           human(lsn)->IsUseItem(human(spk)->HandItemId(), false);
}

bool TalkCondition::chkMeHandHairStyle(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemType(human(spk), ItemType::Barber, true);
}

// Goes by the Ingredient flag on the master record, not by ItemType::Food, which is what
// chkMeHandCook and chkMeHandBento use.
bool TalkCondition::chkMeHandFood(AnimalData* spk, AnimalData* lsn)
{
    if (!bothHuman(spk, lsn)) {
        return false;
    }
    const MasterItem* row = handRow(human(spk));
    return row && row->TestFlag(Flags::Ingredient);
}

bool TalkCondition::chkMeHandCook(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    if (!s || !testHandItemType(s, ItemType::Food, true)) {
        return false;
    }
    // Food with the Lunch flag belongs to chkMeHandBento, so the two slots do not both hold for
    // the same item.
    if (const MasterItem* row = handRow(s); !row || row->TestFlag(Flags::Lunch)) {
        return false;
    }
    // The item is weighed against the listener only when that listener is human; otherwise the
    // speaker's side alone decides.
    return !human(lsn) || testHandItemFlag(s, Flags::None, human(lsn));
}

bool TalkCondition::chkMeHandAmulet(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemType(human(spk), ItemType::Amulet, false);
}

bool TalkCondition::chkMeHandRing(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemType(human(spk), ItemType::Engage, true);
}

// Three separate routes lead to true, tried in order: a shared home area, a close enough rank,
// then a family tie.
bool TalkCondition::chkYouNearFriend(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!s || !l) {
        return false;
    }
    if (s->HomeArea() == l->HomeArea()) {
        return true;
    }
    const FriendInfo info = record(s, l);
    // The span from FreshLover to Husband does not take in BestFriend, so that rank is named
    // separately. The record must exist before its rank is read.
    if (info.IsExist() && (talkparty::isRank(info.Rank(), FriendRank::FreshLover, FriendRank::Husband) ||
                           info.Rank() == FriendRank::BestFriend)) {
        return true;
    }
    return BloodData::TestSpeakRelation3(s, l);
}

// The record is fetched before bothHuman is tested, so record has to cope with any pair given to
// it.
bool TalkCondition::chkYouOverFriend(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return bothHuman(spk, lsn) && info.IsExist() && info.IsOverFriend();
}

bool TalkCondition::chkAreaDungeon(AnimalData* spk, AnimalData*)
{
    return spk && AreaData::GetAreaType(spk->NowArea()) == AreaData::AreaType::AccessDungeon;
}

// Not the negation of chkAfterDungeon: a listener that is not human makes both false.
bool TalkCondition::chkBeforeDungeon(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && !l->IsOutNowDungeon();
}

bool TalkCondition::chkAfterDungeon(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsOutNowDungeon();
}

// testOyako takes the parent first and the child second. The two must also be in the same area
// now, which chkYouChildMeParent does not ask.
bool TalkCondition::chkYouMyBaby(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && s->IsAdult() && l->IsBaby() && s->NowArea() == l->NowArea() && testOyako(s, l);
}

// The date must be mutual: each side has to name the other. If A names B but B names C, the answer
// is false.
bool TalkCondition::chkAfterDate(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->AfterDateMan() == lsn->AnimalId() &&
           human(lsn)->AfterDateMan() == spk->AnimalId();
}

bool TalkCondition::chkMeEngaged(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->IsEngaged();
}

bool TalkCondition::chkEqualSex(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->Sex() == human(lsn)->Sex();
}

// A range over the Group values, both ends included, so it depends on the enum's order; a value
// added between Royal and Gunner would count as elite.
bool TalkCondition::chkMeElite(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->Company() >= EventsGroup::Royal && s->Company() <= EventsGroup::Gunner;
}

bool TalkCondition::chkYouChildMeParent(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && s->IsAdult() && l->IsChild() && testOyako(s, l);
}

bool TalkCondition::chkMeHandMild(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemId(human(spk), ItemLabel::BabyMilk);
}

bool TalkCondition::chkMeHandToy(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemType(human(spk), ItemType::Toy, true);
}

// The flag passed to TestLoveNextStep is all that sets this apart from chkOkMinusNextStep, which
// passes false.
bool TalkCondition::chkOkLoveNextStep(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->TestLoveNextStep(human(lsn), true);
}

bool TalkCondition::chkOkMinusNextStep(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->TestLoveNextStep(human(lsn), false);
}

// Has no bothHuman test of its own and relies on record giving an entry that does not exist for an
// unsuitable pair.
bool TalkCondition::chkYouLover1_4(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return info.IsExist() && info.IsLover();
}

// testOyako is one-way, so it is asked in both directions to accept either side as the parent.
// Babies on either side are excluded.
bool TalkCondition::chkOyako(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && (testOyako(s, l) || testOyako(l, s)) && !s->IsBaby() && !l->IsBaby();
}

bool TalkCondition::chkMyHandFlower(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testHandItemId(human(spk), ItemLabel::TropicalBouquet);
}

// Looks only at the speaker's couple, yet the listener must be human as well.
bool TalkCondition::chkNoTodayDate(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && !human(spk)->GetActiveCouple();
}

bool TalkCondition::chkYouEquipShoulder(AnimalData*, AnimalData* lsn)
{
    return lsn && lsn->GetCurrentAccessory(AccessoryType::Shoulder) != 0;
}

// A full negation, so it is also true when either side is not human.
bool TalkCondition::chkErrLoveNextStep(AnimalData* spk, AnimalData* lsn) { return !chkOkLoveNextStep(spk, lsn); }

// Humans answer through IsArrivedHome; for other animals, being home means that the current area
// equals the home area.
bool TalkCondition::chkListenerHome(AnimalData*, AnimalData* lsn)
{
    if (!lsn) {
        return false;
    }
    if (human(lsn)) {
        return lsn->IsArrivedHome();
    }
    // Unknown areas are ruled out first, since two unknown values would compare equal and place a
    // homeless animal at home.
    return lsn->NowArea() != AreaName::unknown && lsn->HomeArea() != AreaName::unknown &&
           lsn->NowArea() == lsn->HomeArea();
}

bool TalkCondition::chkListenerImu(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsImu(); }
bool TalkCondition::chkSpeakerImu(AnimalData* spk, AnimalData*) { return spk && spk->IsImu(); }
bool TalkCondition::chkListenerLada(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsLada(); }
bool TalkCondition::chkSpeakerLada(AnimalData* spk, AnimalData*) { return spk && spk->IsLada(); }

bool TalkCondition::chkHandStarDayMask(AnimalData* spk, AnimalData* lsn)
{
    if (!bothHuman(spk, lsn)) {
        return false;
    }
    const MasterItem* row = handRow(human(spk));
    return row && row->TestFlag(Flags::FaceMask);
}

bool TalkCondition::chkYouEquipFaceMask(AnimalData*, AnimalData* lsn) { return testEquipFaceMask(lsn); }

// The arguments are swapped so that the listener stands as the parent. Unlike chkYouChildMeParent,
// no age is checked.
bool TalkCondition::chkYouParentMeChild(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && testOyako(human(lsn), human(spk));
}

bool TalkCondition::chkSpeakPregnancyAfter(AnimalData* spk, AnimalData*) { return pregnancyAfter(spk); }
bool TalkCondition::chkYouPregnancyAfter(AnimalData*, AnimalData* lsn) { return pregnancyAfter(lsn); }

// At least one of the two must be pregnant, and a report already made in either direction is
// enough to block the talk.
bool TalkCondition::chkNoReportPregnancy(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && (s->IsPregnancy() || l->IsPregnancy()) && !s->IsAlreadyReportPregnancy(l, true) &&
           !l->IsAlreadyReportPregnancy(s, true);
}

bool TalkCondition::chkMyBornLeft5day(AnimalData* spk, AnimalData*) { return bornLeft5(spk); }
bool TalkCondition::chkYouBornLeft5day(AnimalData*, AnimalData* lsn) { return bornLeft5(lsn); }

// Checks the reports alone, not whether a birth is near; bornLeft5 answers that. A pair with no
// birth ahead and no report therefore gives true.
bool TalkCondition::chkNoReportBorn5day(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && !s->IsAlreadyReportBorn5(l, true) && !l->IsAlreadyReportBorn5(s, true);
}

bool TalkCondition::chkMyKitokuLeft5day(AnimalData* spk, AnimalData*) { return kitokuLeft5(spk); }
bool TalkCondition::chkYouKitokuLeft5day(AnimalData*, AnimalData* lsn) { return kitokuLeft5(lsn); }

// Like chkNoReportBorn5day, this covers only the reports; the low Life() itself is tested by
// kitokuLeft5.
bool TalkCondition::chkNoReportKitoku(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && !s->IsAlreadyReportKitoku5(l, true) && !l->IsAlreadyReportKitoku5(s, true);
}

// True when the listener is the spouse or a child of the person who died today. A parent of the
// dead is not matched.
bool TalkCondition::chkYouIzoku(AnimalData* spk, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!human(spk) || !l || !info || !info->TodayDead()) {
        return false;
    }
    const uint32_t dead = info->TodayDead()->Who();
    // The spouse is compared by id first, which settles the matter without looking up the dead
    // person's record.
    const std::shared_ptr<HumanData> spouse = l->GetHusband();
    if (spouse && spouse->ManId() == dead) {
        return true;
    }
    // Parentage needs the dead person's own data; if FindHuman gives nothing, the answer is false.
    const std::shared_ptr<HumanData> deadMan = WorldData::FindHuman(dead);
    return deadMan && testOyako(deadMan.get(), l);
}

bool TalkCondition::chkYouOverGoodFriend(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(spk, lsn);
    return info.IsExist() && info.IsOverGoodFriend();
}

bool TalkCondition::chkNoOutAccessory(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->Company() == EventsGroup::Temple;
}

bool TalkCondition::chkMyAdmission(AnimalData* spk, AnimalData* lsn) { return admission(spk, lsn); }
// Swaps the pair so that the listener is the one checked against the school's list.
bool TalkCondition::chkYouAdmission(AnimalData* spk, AnimalData* lsn) { return admission(lsn, spk); }
bool TalkCondition::chkMyGraduarion(AnimalData* spk, AnimalData* lsn) { return graduation(spk, lsn); }
bool TalkCondition::chkYouGraduarion(AnimalData* spk, AnimalData* lsn) { return graduation(lsn, spk); }

bool TalkCondition::chkStrikerMaster(AnimalData* spk, AnimalData* lsn)
{
    const auto st = strikers();
    return bothHuman(spk, lsn) && st && human(spk)->IsStriker() && st->IsSuccessor(human(spk));
}

// Tells whether the listener is a family candidate of a striker: a child of the leader, or a
// brother or sister of the successor.
bool TalkCondition::chkStrikerChild(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    const auto st = strikers();
    // Both profiles are tested here because the steps below dereference them freely. The listener
    // must also be an unmarried adult.
    if (!s || !l || !st || !s->IsStriker() || !l->IsAdult() || l->IsMarriaged() || !s->Profile() || !l->Profile()) {
        return false;
    }
    // The listener's profile must pass IsElder against the speaker's, and the current leader
    // cannot be a candidate.
    if (!l->Profile()->IsElder(s->Profile().get()) || st->IsLeader(l)) {
        return false;
    }
    std::optional<std::vector<uint32_t>> candidates;
    // The leader's role is tried first, so a speaker who held both roles would be judged by
    // children, not by siblings. Any other striker has no candidates.
    if (st->IsLeader(s)) {
        candidates = s->Profile()->Children();
    } else if (st->IsSuccessor(s)) {
        candidates = s->Profile()->Brothers();
    } else {
        return false;
    }
    // A missing list and an empty one both give false. For a leader with children 4 and 9,
    // listener 9 passes and listener 5 does not.
    return candidates && std::find(candidates->begin(), candidates->end(), l->ManId()) != candidates->end();
}

// IsCanMarryStriker takes the striker first, hence the two mirrored tests. When both are strikers,
// one refusal is enough.
bool TalkCondition::chkNotMarStriker(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l &&
           ((s->IsStriker() && !BloodData::IsCanMarryStriker(s, l)) ||
            (l->IsStriker() && !BloodData::IsCanMarryStriker(l, s)));
}

// Holds in day parts 0 and 1 only, even if the speaker fights today.
bool TalkCondition::chkTodayFighter(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && PartOfDay() <= 1 && human(spk)->IsTodayFight();
}

// partyDungeon gives 0 when no dungeon is set.
bool TalkCondition::chkFixedDungeon(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && partyDungeon(human(spk)) != 0;
}

// The speaker supplies the wished dungeon and the listener must hold the licence for it. A wish of
// 0 means none and is turned away before the cast to AreaName.
bool TalkCondition::chkListenDungen(AnimalData* spk, AnimalData* lsn)
{
    if (!bothHuman(spk, lsn) || human(spk)->WantDungeon() == 0) {
        return false;
    }
    return AreaData::TestDungeonLicense(lsn, static_cast<AreaName>(human(spk)->WantDungeon()), true, false);
}

// One traveler or student on either side is enough.
bool TalkCondition::chkTravelOrChild(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && (s->IsTraveler() || s->IsStudent() || l->IsTraveler() || l->IsStudent());
}

// Negates chkEnableMarry as a whole, so a pair that is not entirely human is also reported as
// unable to marry.
bool TalkCondition::chkNotMarriageJob(AnimalData* spk, AnimalData* lsn) { return !chkEnableMarry(spk, lsn); }
bool TalkCondition::chkYouHungry7(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsTalkHungry(); }
bool TalkCondition::chkMyHungry7(AnimalData* spk, AnimalData*) { return spk && spk->IsTalkHungry(); }
bool TalkCondition::chkMyHungry15(AnimalData* spk, AnimalData*) { return spk && spk->IsFullHungry(); }
// For a given speaker exactly one of this and chkMyHungry15 holds; a null speaker makes both
// false.
bool TalkCondition::chkMyHungry14(AnimalData* spk, AnimalData*) { return spk && !spk->IsFullHungry(); }
// The bound is strict: 114 fails and 115 passes. chkYouUnhappy100 mirrors it, with -115 as the
// first whole value to pass.
bool TalkCondition::chkYouHappy100(AnimalData*, AnimalData* lsn) { return lsn && lsn->Happy() > 114; }
bool TalkCondition::chkYouUnhappy100(AnimalData*, AnimalData* lsn) { return lsn && lsn->Happy() < -114; }
bool TalkCondition::chkMyHappy100(AnimalData* spk, AnimalData*) { return spk && spk->Happy() > 114; }

} // namespace kingdom
