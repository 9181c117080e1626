// TalkCondition slots of the citizens' errands: dungeon teams, travel gifts, introductions, the end of a love, friend limits, and food carried to offer.
#include <algorithm>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"
#include "talk/TalkEffect.h"
#include "talk/TalkErrands.h"

namespace kingdom {

using talkparty::bothHuman;
using talkparty::human;

namespace {

// Reads the pointer without a null test, so both callers place it after bothHuman in their &&
// chain. Keep that order.
bool inEvent(const AnimalData* a) { return a->IsEvent(); }

// The index counts from 0, so the slot named Gift1 asks for index 0 and Gift3 for index 2. A
// speaker that is not human has no gift.
bool hasGift(AnimalData* spk, int32_t index)
{
    HumanData* s = human(spk);
    return s && talkerrand::TravelGift(s, index) != nullptr;
}

bool limit(AnimalData* spk, int32_t rank)
{
    HumanData* s = human(spk);
    return s && talkerrand::OverLimitFriends(s, rank);
}
// Not the plain negation of limit: a speaker that is not human makes both answer false, so neither
// line of talk is chosen for it.
bool notLimit(AnimalData* spk, int32_t rank)
{
    HumanData* s = human(spk);
    return s && !talkerrand::OverLimitFriends(s, rank);
}
// Both sides must be human before ChangeFriendByCharm runs. The rank is the same 0, 1 or 2 that
// the limit tests use for friend, good friend and best friend.
bool charm(AnimalData* spk, AnimalData* lsn, int32_t rank)
{
    return bothHuman(spk, lsn) && talkerrand::ChangeFriendByCharm(human(spk), human(lsn), rank);
}

// Only the speaker has to be human. The listener is passed on as human() returns it, which may be
// null, so PickupFood cannot count on having one.
bool food(AnimalData* spk, AnimalData* lsn, int32_t index)
{
    HumanData* s = human(spk);
    return s && talkerrand::PickupFood(s, index, human(lsn)) != nullptr;
}
bool lunch(AnimalData* spk, AnimalData* lsn, int32_t index)
{
    HumanData* s = human(spk);
    return s && talkerrand::PickupLunch(s, index, human(lsn)) != nullptr;
}
bool sweets(AnimalData* spk, int32_t index)
{
    HumanData* s = human(spk);
    return s && talkerrand::PickupSweets(s, index) != nullptr;
}

} // namespace

// True when the man is free today: no date partner is set and the schedule holds no reservation
// for him. A null man is never free.
bool TalkCondition::testSchedule(const HumanData* man)
{
    if (!man || man->TodayDateWho() != 0) {
        return false;
    }
    GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    // Without a schedule manager there is nothing to clash with, so the man counts as free. The
    // answer inverts TestReserve, which is true for a man already booked.
    return !schedule || !schedule->TestReserve(man, AreaName::unknown);
}

bool TalkCondition::testIntroduceIndex(AnimalData* spk, AnimalData* lsn, int32_t index)
{
    return bothHuman(spk, lsn) && talkerrand::IntroduceIndex(human(spk), human(lsn), index) != nullptr;
}

// ---- Dungeon teams ----

bool TalkCondition::chkYouJoinDungeon(AnimalData* spk, AnimalData* lsn)
{
    // Here it is the listener's day that must be free, while chkCanJoinDungeon tests the
    // speaker's. The schedule comes last, so it is asked only once the team test has passed.
    return bothHuman(spk, lsn) && !inEvent(spk) && !inEvent(lsn) && talkerrand::JoinDungeon(human(spk), human(lsn), true) &&
           testSchedule(human(lsn));
}

bool TalkCondition::chkCanJoinDungeon(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && !inEvent(spk) && !inEvent(lsn) && talkerrand::CanJoinDungeon(human(spk)) &&
           testSchedule(human(spk));
}

// ---- Travel gifts ----

bool TalkCondition::chkSpkHaveTravelGift1(AnimalData* spk, AnimalData*) { return hasGift(spk, 0); }
bool TalkCondition::chkSpkHaveTravelGift2(AnimalData* spk, AnimalData*) { return hasGift(spk, 1); }
bool TalkCondition::chkSpkHaveTravelGift3(AnimalData* spk, AnimalData*) { return hasGift(spk, 2); }

// The gifts belong to the listener and the money to the speaker. The speaker must be able to pay
// well for the dearest of up to three gifts, not for their sum.
bool TalkCondition::chkSpkBuyTravelGift(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    // A player skips BuysTravelGift and is judged on money alone; other speakers must pass it
    // first.
    if (!s || !l || (!s->IsPlayer() && !talkerrand::BuysTravelGift(s))) {
        return false;
    }
    // Zero also stands for no gift found, since the final test needs a price above 0. Prices 100,
    // 250 and 80 leave 250 here.
    int32_t highest = 0;
    for (int32_t i = 0; i < 3; ++i) {
        if (const MasterItem* gift = talkerrand::TravelGift(l, i)) {
            highest = std::max(highest, gift->Price());
        }
    }
    const float dear = static_cast<float>(highest) * TalkEffect::GiftHighPrice;
    // The comparison is strict: if GiftHighPrice were 2, a dearest gift of 250 would need more
    // than 500, and exactly 500 would fail.
    return highest > 0 && EngineUtility::FloatToInt(dear) < s->Money();
}

// ---- Introductions and love ----

bool TalkCondition::chkIntroduce1st(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    // The speaker's friend list must exist because the last step searches it for the listener.
    if (!s || !l || !s->ListFriends()) {
        return false;
    }
    // Only an adult with neither spouse nor lover can be offered an introduction.
    if (!l->IsAdult() || l->IsMarriaged() || l->GetAllLover()) {
        return false;
    }
    // Index 0 is the first candidate; without it there is nobody to introduce.
    if (!talkerrand::IntroduceIndex(s, l, 0)) {
        return false;
    }
    // An introduction already recorded for the listener blocks a new one. A listener without a
    // friend list passes, as FindIntroduce is then not called.
    if (l->ListFriends() && l->FindIntroduce().IsExist()) {
        return false;
    }
    // Index 0 is a valid find, so the test is >= 0; a negative result means the listener is not
    // among the speaker's friends.
    return s->FindFriendIndex(l->AnimalId()) >= 0;
}

bool TalkCondition::chkIntroduce1(AnimalData* s, AnimalData* l) { return testIntroduceIndex(s, l, 0); }
bool TalkCondition::chkIntroduce2(AnimalData* s, AnimalData* l) { return testIntroduceIndex(s, l, 1); }
bool TalkCondition::chkIntroduce3(AnimalData* s, AnimalData* l) { return testIntroduceIndex(s, l, 2); }

// The listener plays no part; the answer is what ChangeLover returns for the speaker.
bool TalkCondition::chkMeEndLove(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    return s && talkerrand::ChangeLover(s);
}

// ---- Friend limits ----

bool TalkCondition::chkMyLimitFriends(AnimalData* s, AnimalData*) { return limit(s, 0); }
bool TalkCondition::chkMyNotLimitFriends(AnimalData* s, AnimalData*) { return notLimit(s, 0); }
bool TalkCondition::chkOverriteFriend(AnimalData* s, AnimalData* l) { return charm(s, l, 0); }
// A true negation of charm, so it also holds when either side is not human, unlike the NotLimit
// slots, which then answer false.
bool TalkCondition::chkNotOverriteFriend(AnimalData* s, AnimalData* l) { return !charm(s, l, 0); }
bool TalkCondition::chkMyLimitGoodFriend(AnimalData* s, AnimalData*) { return limit(s, 1); }
bool TalkCondition::chkMyNotLimitGoodFriend(AnimalData* s, AnimalData*) { return notLimit(s, 1); }
bool TalkCondition::chkOverriteGoodFriend(AnimalData* s, AnimalData* l) { return charm(s, l, 1); }
bool TalkCondition::chkNotOverriteGoodFriend(AnimalData* s, AnimalData* l) { return !charm(s, l, 1); }
bool TalkCondition::chkMyLimitBestFriend(AnimalData* s, AnimalData*) { return limit(s, 2); }
bool TalkCondition::chkMyNotLimitBestFriend(AnimalData* s, AnimalData*) { return notLimit(s, 2); }
bool TalkCondition::chkOverriteBestFriend(AnimalData* s, AnimalData* l) { return charm(s, l, 2); }
bool TalkCondition::chkNotOverriteBestFriend(AnimalData* s, AnimalData* l) { return !charm(s, l, 2); }

// ---- Food carried to offer ----

bool TalkCondition::chkMeHaveFood(AnimalData* s, AnimalData* l) { return food(s, l, 0); }
// Negates the whole test, so a speaker that is not human counts as having no food.
// chkMeNotHaveLunch and notHaveSweetsBag work the same way.
bool TalkCondition::chkMeNotHaveFood(AnimalData* s, AnimalData* l) { return !chkMeHaveFood(s, l); }
bool TalkCondition::chkMeHaveLunch(AnimalData* s, AnimalData* l) { return lunch(s, l, 0); }
bool TalkCondition::chkMeNotHaveLunch(AnimalData* s, AnimalData* l) { return !chkMeHaveLunch(s, l); }
// Index 0 again, so this gives the same answer as chkMeHaveFood; the second and third slots ask
// for further items.
bool TalkCondition::chkMeHaveFood1(AnimalData* s, AnimalData* l) { return food(s, l, 0); }
bool TalkCondition::chkMeHaveFood2(AnimalData* s, AnimalData* l) { return food(s, l, 1); }
bool TalkCondition::chkMeHaveFood3(AnimalData* s, AnimalData* l) { return food(s, l, 2); }
bool TalkCondition::chkMeHaveLunch1(AnimalData* s, AnimalData* l) { return lunch(s, l, 0); }
bool TalkCondition::chkMeHaveLunch2(AnimalData* s, AnimalData* l) { return lunch(s, l, 1); }
bool TalkCondition::chkMeHaveLunch3(AnimalData* s, AnimalData* l) { return lunch(s, l, 2); }
// The bag counts as present once the first sweet is found, which makes this the same test as
// haveSweets1.
bool TalkCondition::haveSweetsBag(AnimalData* s, AnimalData*) { return sweets(s, 0); }
bool TalkCondition::notHaveSweetsBag(AnimalData* s, AnimalData* l) { return !haveSweetsBag(s, l); }
bool TalkCondition::haveSweets1(AnimalData* s, AnimalData*) { return sweets(s, 0); }
bool TalkCondition::haveSweets2(AnimalData* s, AnimalData*) { return sweets(s, 1); }
bool TalkCondition::haveSweets3(AnimalData* s, AnimalData*) { return sweets(s, 2); }

} // namespace kingdom
