// TalkCondition slots of life and health: fights today, fatigue, fullness, mood, smell, births and critical illness, years of life, age, pregnancy news, children and weddings.
#include "people/family/FamilyData.h"
#include "talk/TalkEffect.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"

namespace kingdom {

using talkparty::bothHuman;
using talkparty::human;

namespace {

// True from part of day 2 on, when the first party is among today's fighters. The second party
// only has to be human and its own fights are not looked at, so the order of the arguments decides
// whose fight is asked. At part 1 the answer is false even on a fight day.
bool fightsEvening(AnimalData* fighter, AnimalData* other)
{
    return bothHuman(fighter, other) && TalkCondition::PartOfDay() >= 2 && human(fighter)->IsTodayFight();
}

// A null or non-human party gives false here, so a slot that negates this helper is true for such
// a party.
bool bornToday(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsHaveBaby();
}

// Same shape as bornToday: false for a party that is not human, which the negating slots below
// turn into true.
bool critical(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsCriticalCondition();
}

// Not the plain negation of lifeOver2. Both helpers answer false for a party that is not human, so
// a human passes exactly one of them and any other being passes neither.
bool lifeLow2(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && !h->IsLifeOver2Year();
}

bool lifeOver2(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsLifeOver2Year();
}

// Adds IsLiving to the year test. lifeLow2 and lifeOver2 do not ask it, so a human that is not
// living can still pass one of those but not this one.
bool livingLifeOver6(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsLiving() && h->IsLifeOver6Year();
}

bool livingLifeRange(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsLiving() && h->IsLifeRange2and6();
}

// The human test comes first, so an animal or a null party is not reported as "not old"; it simply
// fails.
bool notOld(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && !h->IsOld();
}

bool weddingToday(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsTodayWedding();
}

bool weddingTomorrow(AnimalData* a)
{
    const HumanData* h = human(a);
    return h && h->IsTomorrowWedding();
}

// Dereferences h at once, so the caller must have checked it. A citizen without a family counts as
// having 0 children, which makes chkMeEmptyChild true and chkMeNotEmptyChild false for it.
int32_t childCount(const HumanData* h)
{
    const std::shared_ptr<FamilyData> family = h->Familys();
    return family ? family->CountChildren() : 0;
}

} // namespace

// ---- Fights and outings ----

bool TalkCondition::chkMyFight(AnimalData* spk, AnimalData* lsn) { return fightsEvening(spk, lsn); }
// Swapping the parties makes the listener the fighter. When both fight today, this slot and
// chkMyFight are true together.
bool TalkCondition::chkYouFight(AnimalData* spk, AnimalData* lsn) { return fightsEvening(lsn, spk); }

bool TalkCondition::chkNotExploreDungeon(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && !s->IsOutNowDungeon();
}

// True whenever the enemy test fails for whatever reason, including a listener that is not human
// or a speaker without an enemy today.
bool TalkCondition::chkNotYouTodayEnemy(AnimalData* spk, AnimalData* lsn) { return !chkYouTodayEnemy(spk, lsn); }
bool TalkCondition::chkMeNotBattleToday(AnimalData* spk, AnimalData* lsn) { return !chkTodayFighter(spk, lsn); }
// Passes the parties the other way round, because chkTodayFighter takes the one it asks about as
// its first argument.
bool TalkCondition::chkYouBattleToday(AnimalData* spk, AnimalData* lsn) { return chkTodayFighter(lsn, spk); }
bool TalkCondition::chkYouNotBattleToday(AnimalData* spk, AnimalData* lsn) { return !chkYouBattleToday(spk, lsn); }

// A fight tomorrow counts at every part of today, a fight today only in parts 0 and 1. With a
// fight today and none tomorrow, part 1 gives true and part 2 gives false; from then on
// chkYouFight can take over.
bool TalkCondition::chkYouBeforeBattle(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && (l->IsTomorrowFight() || (l->IsTodayFight() && PartOfDay() <= 1));
}

// ---- Posture ----

bool TalkCondition::chkMeStanding(AnimalData* spk, AnimalData*) { return spk && spk->IsStanding(); }
// The posture slots ask any kind of being, not only humans. The null test guards the call and
// makes a missing party fail.
bool TalkCondition::chkYouStanding(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsStanding(); }
bool TalkCondition::chkMeSitting(AnimalData* spk, AnimalData*) { return spk && spk->IsSitting(); }
bool TalkCondition::chkYouSitting(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsSitting(); }
bool TalkCondition::chkMeSleeping(AnimalData* spk, AnimalData*) { return spk && spk->IsSleeping(); }
bool TalkCondition::chkYouSleeping(AnimalData*, AnimalData* lsn) { return lsn && lsn->IsSleeping(); }
// These six negate the whole slot, null test included. With no speaker, chkNotMeStanding,
// chkNotMeSitting and chkNotMeSleeping are therefore all true at the same time.
bool TalkCondition::chkNotMeStanding(AnimalData* spk, AnimalData* lsn) { return !chkMeStanding(spk, lsn); }
bool TalkCondition::chkNotYouStanding(AnimalData* spk, AnimalData* lsn) { return !chkYouStanding(spk, lsn); }
bool TalkCondition::chkNotMeSitting(AnimalData* spk, AnimalData* lsn) { return !chkMeSitting(spk, lsn); }
bool TalkCondition::chkNotYouSitting(AnimalData* spk, AnimalData* lsn) { return !chkYouSitting(spk, lsn); }
bool TalkCondition::chkNotMeSleeping(AnimalData* spk, AnimalData* lsn) { return !chkMeSleeping(spk, lsn); }
bool TalkCondition::chkNotYouSleeping(AnimalData* spk, AnimalData* lsn) { return !chkYouSleeping(spk, lsn); }

// ---- Health, fatigue, fullness, mood and smell ----

bool TalkCondition::chkEnableAutoMove(AnimalData* spk, AnimalData* lsn)
{
    // The human test cannot be dropped as redundant: critical and bornToday answer false for other
    // beings, so without it two animals would pass all four negated checks.
    return bothHuman(spk, lsn) && !critical(spk) && !bornToday(spk) && !critical(lsn) && !bornToday(lsn);
}

// The limit itself does not pass: Life 5 gives false, Life 6 gives true.
bool TalkCondition::chkNotKitoku5(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->Life() > 5;
}

bool TalkCondition::chkMeFatigueOver50(AnimalData* spk, AnimalData*) { return spk && spk->IsFatigueHalf(); }
// Being a negation, this is also true when there is no speaker.
bool TalkCondition::chkMeFatigueLow(AnimalData* spk, AnimalData* lsn) { return !chkMeFatigueOver50(spk, lsn); }

bool TalkCondition::chkYouBadSmell(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->IsStinking();
}

// human() is used only as a filter for null and for other beings; the mood is then read from the
// being itself. chkYouHappyLow115 below has no such filter, so it also answers for animals.
bool TalkCondition::chkYouHappyM115(AnimalData*, AnimalData* lsn) { return human(lsn) && !lsn->IsUnHappy(); }
// This slot and the next split human speakers at 7: Hungry() of 7 passes here, 6 passes there. A
// speaker that is not human fails both, so neither can be replaced by negating the other.
bool TalkCondition::chkMeManpuku8over(AnimalData* spk, AnimalData*) { return human(spk) && spk->Hungry() >= 7; }
bool TalkCondition::chkMeManpuku8lower(AnimalData* spk, AnimalData*) { return human(spk) && spk->Hungry() < 7; }
// Takes any being as listener, and 2 itself passes. chkMyHungry2up applies the same limit to the
// speaker.
bool TalkCondition::chkYouHungry2Upper(AnimalData*, AnimalData* lsn) { return lsn && lsn->Hungry() >= 2; }
// Strictly below the limit: 114 passes, 115 does not.
bool TalkCondition::chkYouHappyLow115(AnimalData*, AnimalData* lsn) { return lsn && lsn->Happy() < 115; }

// Written out instead of negating chkYouBadSmell, so a listener that is not human fails both
// slots.
bool TalkCondition::chkYouNotBadSmell(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && !l->IsStinking();
}

bool TalkCondition::chkMyHungry2up(AnimalData* spk, AnimalData*) { return spk && spk->Hungry() >= 2; }

// ---- Births today, critical illness and new citizens ----

bool TalkCondition::chkMeNewPeople(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && s->TestNewPeople3Days();
}

bool TalkCondition::chkMeBoneToday(AnimalData* spk, AnimalData*) { return bornToday(spk); }
bool TalkCondition::chkMeKitokuToday(AnimalData* spk, AnimalData*) { return critical(spk); }
bool TalkCondition::chkYouBoneToday(AnimalData*, AnimalData* lsn) { return bornToday(lsn); }
bool TalkCondition::chkYouKitokuToday(AnimalData*, AnimalData* lsn) { return critical(lsn); }
// This slot and the three after it negate the whole helper, unlike chkYouNotBadSmell. A party that
// is null or not human therefore passes them; a talk that needs a citizen has to demand that
// through another slot.
bool TalkCondition::chkYouNotBornToday(AnimalData*, AnimalData* lsn) { return !bornToday(lsn); }
bool TalkCondition::chkYouNotKitokuToday(AnimalData*, AnimalData* lsn) { return !critical(lsn); }
bool TalkCondition::chkMeNotBornToday(AnimalData* spk, AnimalData*) { return !bornToday(spk); }
bool TalkCondition::chkMeNotKitokuToday(AnimalData* spk, AnimalData*) { return !critical(spk); }

bool TalkCondition::chkNewMama(AnimalData*, AnimalData* lsn)
{
    // Only today's mother has babies of today; hidden children are never among them.
    const HumanData* l = human(lsn);
    return l && !l->GetTodayBabys(false).empty();
}

// ---- Years of life left and age ----

bool TalkCondition::chkCoupleLeft2Life(AnimalData* spk, AnimalData* lsn)
{
    const HumanData* s = human(spk);
    const HumanData* l = human(lsn);
    // Both must be over the two-year limit and at least one over the six-year limit. If one is
    // over six and the other only over two, the pair passes; if neither is over six, it fails,
    // however well both pass the lower limit.
    return s && l && s->IsLifeOver2Year() && l->IsLifeOver2Year() && (s->IsLifeOver6Year() || l->IsLifeOver6Year());
}

bool TalkCondition::chkMeLifeLow2Year(AnimalData* spk, AnimalData*) { return lifeLow2(spk); }

// Both parties have to be in the range. Unlike chkMyLifeRange2and6 and chkYouLifeRange2and6, it
// does not ask whether they are living.
bool TalkCondition::chkLifeLeft2to6(AnimalData* spk, AnimalData* lsn)
{
    const HumanData* s = human(spk);
    const HumanData* l = human(lsn);
    return s && l && s->IsLifeRange2and6() && l->IsLifeRange2and6();
}

bool TalkCondition::chkYouLowLeft2Year(AnimalData*, AnimalData* lsn) { return lifeLow2(lsn); }
bool TalkCondition::chkMyLeftLifeUpper2(AnimalData* spk, AnimalData*) { return lifeOver2(spk); }
bool TalkCondition::chkYouLeftLifeUpper2(AnimalData*, AnimalData* lsn) { return lifeOver2(lsn); }
bool TalkCondition::chkMyLifeOver6(AnimalData* spk, AnimalData*) { return livingLifeOver6(spk); }
bool TalkCondition::chkYouLifeOver6(AnimalData*, AnimalData* lsn) { return livingLifeOver6(lsn); }
bool TalkCondition::chkMyLifeRange2and6(AnimalData* spk, AnimalData*) { return livingLifeRange(spk); }
bool TalkCondition::chkYouLifeRange2and6(AnimalData*, AnimalData* lsn) { return livingLifeRange(lsn); }

bool TalkCondition::chkAgeUpper25(AnimalData* spk, AnimalData* lsn)
{
    // bothHuman must come first, since it guarantees that the human() results dereferenced after
    // it are not null. 25 itself passes, so ages 25 and 40 give true.
    return bothHuman(spk, lsn) && human(spk)->Age() >= 25 && human(lsn)->Age() >= 25;
}

// One party under 25 is enough: ages 24 and 40 pass here and fail chkAgeUpper25. Two humans pass
// exactly one of these slots; a pair with another kind of being passes neither.
bool TalkCondition::chkAgeLower25(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && (human(spk)->Age() < 25 || human(lsn)->Age() < 25);
}

bool TalkCondition::chkMeNotOldman(AnimalData* spk, AnimalData*) { return notOld(spk); }
bool TalkCondition::chkYouNotOldman(AnimalData*, AnimalData* lsn) { return notOld(lsn); }

// ---- Children, pregnancy news and weddings ----

bool TalkCondition::chkEndEffect52(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    // One pregnancy in the pair is enough, but the report must hold in both directions. If the
    // speaker's side says it is reported and the listener's does not, the slot stays false.
    return s && l && (s->IsPregnancy() || l->IsPregnancy()) && s->IsAlreadyReportPregnancy(l, true) &&
           l->IsAlreadyReportPregnancy(s, true);
}

bool TalkCondition::chkMeNotEmptyChild(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && childCount(s) > 0;
}

// Not a negation of chkMeNotEmptyChild: a speaker that is not human fails both.
bool TalkCondition::chkMeEmptyChild(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && childCount(s) == 0;
}

bool TalkCondition::chkOkMakeChild(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!s || !l || !s->IsHusband(l)) {
        return false;
    }
    // The speaker is looked at first and the listener only if the speaker is not female, so the
    // test below gets the same woman whichever of the couple speaks.
    const HumanData* mama = s->IsFemale() ? s : (l->IsFemale() ? l : nullptr);
    if (!TalkEffect::TestLastChild(mama)) {
        return false;
    }
    // Passes when neither is pregnant, or when a pregnancy exists that neither has reported to the
    // other. A single report in either direction closes the second way. As chkEndEffect52 needs
    // both reports, the same state of a couple cannot satisfy both slots.
    return (!s->IsPregnancy() && !l->IsPregnancy()) ||
           (!s->IsAlreadyReportPregnancy(l, true) && !l->IsAlreadyReportPregnancy(s, true));
}

bool TalkCondition::chkInfertility(AnimalData* spk, AnimalData* lsn)
{
    const HumanData* s = human(spk);
    const HumanData* l = human(lsn);
    if (!s || !l) {
        return false;
    }
    const HumanData* mama = s->IsFemale() ? s : (l->IsFemale() ? l : nullptr);
    // A pair without a woman gives false before TestInfertility is asked.
    return mama && TalkEffect::TestInfertility(mama, true);
}

// Also true when a party is not human or the pair has no woman, so it does not show that a couple
// was actually tested.
bool TalkCondition::chkNotInfertility(AnimalData* spk, AnimalData* lsn) { return !chkInfertility(spk, lsn); }

// The four wedding slots look at one party each and do not ask whom it marries. Two people with
// different weddings on the same day both pass.
bool TalkCondition::chkMeWeddingToday(AnimalData* spk, AnimalData*) { return weddingToday(spk); }
bool TalkCondition::chkYouWeddingToday(AnimalData*, AnimalData* lsn) { return weddingToday(lsn); }
bool TalkCondition::chkMeWeddingTomorrow(AnimalData* spk, AnimalData*) { return weddingTomorrow(spk); }
bool TalkCondition::chkYouWeddingTomorrow(AnimalData*, AnimalData* lsn) { return weddingTomorrow(lsn); }

} // namespace kingdom
