// TalkCondition slots of friends, lovers and kin: couples and households, acquaintances and strangers, and the owners of imus.
#include "people/family/BloodData.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"

namespace kingdom {

using talkparty::bothHuman;
using talkparty::human;
using talkparty::record;

namespace {

// who may be empty, as it is for a person without a fiance or husband, and then the answer is no.
// People are matched by id, ManId against AnimalId, not by address.
bool sameId(const std::shared_ptr<HumanData>& who, const AnimalData* other)
{
    return who && other && who->ManId() == other->AnimalId();
}

// The speaker's record of the listener is missing or of rank Friends or lower, and the two are
// not near friends.
bool lowFriend(AnimalData* spk, AnimalData* lsn)
{
    // Near friends drop out before the record is read, so a low rank in the record cannot outvote
    // that test.
    if (!bothHuman(spk, lsn) || TalkCondition::chkYouNearFriend(spk, lsn)) {
        return false;
    }
    const FriendInfo info = record(spk, lsn);
    // A missing record counts as low. IsExist is asked before Rank, so no rank is read from an
    // empty record.
    return !info.IsExist() || info.Rank() <= FriendRank::Friends;
}

// The record is one-sided: what keeper holds about other. The rank must equal Friends exactly, so
// any other rank fails. The callers below pick whose side is asked by the order of the arguments.
bool ownerFriend(AnimalData* keeper, AnimalData* other)
{
    const FriendInfo info = record(keeper, other);
    return info.IsExist() && info.Rank() == FriendRank::Friends;
}

bool noPartner(const HumanData& h) { return !h.GetHusband() && !h.GetFiance() && !h.GetLover(); }

bool living(const std::shared_ptr<HumanData>& h) { return h && h->IsLiving(); }

} // namespace

// ---- Lovers, couples and households ----

bool TalkCondition::chkGoHomeTogether(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!s || !l || s->IsBaby() || s->IsFetus() || l->IsBaby() || l->IsFetus()) {
        return false;
    }
    // Mutual good friendship is enough only between two children; a child and an adult need one of
    // the bonds below. Children who fail here go on to those tests too.
    if (s->IsChild() && l->IsChild() && s->IsGoodFriend(l) && l->IsGoodFriend(s)) {
        return true;
    }
    // Lovers, fiances and best friends must name each other, so a one-sided bond does not count. A
    // shared home area is enough alone.
    return (s->IsLover(l) && l->IsLover(s)) || (s->IsFiance(l) && l->IsFiance(s)) ||
           (s->IsBestFriend(l) && l->IsBestFriend(s)) || s->HomeArea() == l->HomeArea();
}

bool TalkCondition::chkOkMeByeByeLover(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    if (!s || !human(lsn)) {
        return false;
    }
    // The person weighed is the speaker's own top record, not the listener, who only has to be a
    // citizen.
    const FriendInfo top = s->GetTopGoodFriendIsei();
    // other keeps the person alive until the return, so the raw pointer f stays valid. Without a
    // top record it is null, and so is f.
    const std::shared_ptr<AnimalData> other = top.IsExist() ? top.Data() : nullptr;
    HumanData* f = human(other.get());
    return f && s->TestLoveNextStep(f, true) && f->IsAdult() && noPartner(*f) && BloodData::IsCanMarriage(false, s, f);
}

bool TalkCondition::chkYouHaveLover(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && l->GetLover();
}

// Not the plain inverse of chkYouHaveLover: for a listener who is no citizen both answer no.
bool TalkCondition::chkYouNotHaveLover(AnimalData*, AnimalData* lsn)
{
    const HumanData* l = human(lsn);
    return l && !l->GetLover();
}

bool TalkCondition::chkMeNotEndLove(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    return s && !s->IsGentle0();
}

bool TalkCondition::chkPairAdultPeople(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && s->IsAdult() && l->IsAdult() && !s->IsTraveler() && !l->IsTraveler();
}

// Fiance and husband are read from the speaker's side alone, while being lovers has to be mutual.
bool TalkCondition::chkCoupleKiss(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && (sameId(s->GetFiance(), l) || sameId(s->GetHusband(), l) || (s->IsLover(l) && l->IsLover(s)));
}

// Also true when either one is no citizen, so a true answer does not prove that two people are
// talking.
bool TalkCondition::chkNotCoupleKiss(AnimalData* spk, AnimalData* lsn) { return !chkCoupleKiss(spk, lsn); }

// The first partner found decides, in the order husband, fiance, lover. If the husband is not
// living the answer is no even with a living lover, because the later ones are not looked at.
bool TalkCondition::chkMeLoverAndFamily(AnimalData* spk, AnimalData*)
{
    const HumanData* s = human(spk);
    if (!s) {
        return false;
    }
    if (const std::shared_ptr<HumanData> spouse = s->GetHusband()) {
        return spouse->IsLiving();
    }
    if (const std::shared_ptr<HumanData> fiance = s->GetFiance()) {
        return fiance->IsLiving();
    }
    return living(s->GetLover());
}

bool TalkCondition::chkYouNotLover(AnimalData* spk, AnimalData* lsn) { return !chkLover15(spk, lsn); }
// True for a speaker without a partner, for one whose deciding partner is not living, and for one
// who is no citizen.
bool TalkCondition::chkMyFreeLove(AnimalData* spk, AnimalData* lsn) { return !chkMeLoverAndFamily(spk, lsn); }

// Reads the listener's record of the speaker; what the speaker records about the listener plays no
// part.
bool TalkCondition::chkLoverYou(AnimalData* spk, AnimalData* lsn)
{
    const FriendInfo info = record(lsn, spk);
    return info.IsExist() && info.IsLover();
}

bool TalkCondition::chkNotYouHusband(AnimalData* spk, AnimalData* lsn) { return !chkHusband(spk, lsn); }

bool TalkCondition::youFamilyOrLover(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!l || !s) {
        return false;
    }
    if (s->HomeArea() == l->HomeArea() || sameId(l->GetHusband(), s)) {
        return true;
    }
    // Here the speaker's record alone is enough; the listener need not hold the same bond. Blood
    // kin are tried last.
    const FriendInfo info = record(s, l);
    if (info.IsExist() && (info.IsLover() || info.IsFiance())) {
        return true;
    }
    return BloodData::TestSpeakRelation3(s, l);
}

bool TalkCondition::notYouFamilyOrLover(AnimalData* spk, AnimalData* lsn) { return !youFamilyOrLover(spk, lsn); }

// ---- Friends, acquaintances and strangers ----

bool TalkCondition::chkYouOthers(AnimalData* spk, AnimalData* lsn)
{
    if (!bothHuman(spk, lsn)) {
        return false;
    }
    // The speaker's record decides whenever it exists, and the listener's is only a fallback. If
    // the speaker has none and the listener has one of rank Acquaintance, the answer is yes; with
    // Friends on the speaker's side it is no, whatever the listener holds.
    const FriendInfo mine = record(spk, lsn);
    if (mine.IsExist()) {
        return mine.Rank() == FriendRank::Acquaintance;
    }
    const FriendInfo yours = record(lsn, spk);
    return !yours.IsExist() || yours.Rank() == FriendRank::Acquaintance;
}

bool TalkCondition::chkLowImpress(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && human(spk)->TestLowImpression(human(lsn));
}

// A record of whatever rank is enough, even Acquaintance, so this and chkYouOthers can both be
// true for the same pair.
bool TalkCondition::chkNotYouOthers(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && (chkYouNearFriend(spk, lsn) || record(spk, lsn).IsExist());
}

// Unlike chkYouOthers, this is true when one of the two is no citizen.
bool TalkCondition::chkYouOthers2(AnimalData* spk, AnimalData* lsn) { return !chkNotYouOthers(spk, lsn); }
bool TalkCondition::chkYouLowFriend(AnimalData* spk, AnimalData* lsn) { return lowFriend(spk, lsn); }

bool TalkCondition::chkMyNotYourFriend(AnimalData* spk, AnimalData* lsn)
{
    return !checkFriendRankEqu(lsn, spk, FriendRank::Friends);
}

// The swapped arguments ask for the listener's record of the speaker, and the near friend test is
// swapped with it.
bool TalkCondition::chkYouNotMyFriend(AnimalData* spk, AnimalData* lsn) { return lowFriend(lsn, spk); }

bool TalkCondition::chkYouFriendRel3(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    if (!s || !l) {
        return false;
    }
    const FriendInfo info = record(s, l);
    // One of three grounds is enough, so family and kin pass without a record. The rank must lie
    // above DontLike; DontLike itself fails.
    return isFamily(s, l) || (info.IsExist() && info.Rank() > FriendRank::DontLike) || BloodData::TestSpeakRelation3(s, l);
}

// Differs from chkYouFriendRel3 only in the capital letter and the null test, so take care which
// one a call names.
bool TalkCondition::ChkYouFriendRel3(AnimalData* speaker, AnimalData* listener)
{
    return speaker && listener && chkYouFriendRel3(speaker, listener);
}

bool TalkCondition::chkYouRel3(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && (isFamily(s, l) || BloodData::TestSpeakRelation3(s, l));
}

bool TalkCondition::chkYouChangeGlass(AnimalData* spk, AnimalData* lsn)
{
    // The record is fetched before the citizen test, so record is also called for pairs that are
    // not both citizens.
    const FriendInfo info = record(spk, lsn);
    return bothHuman(spk, lsn) && info.IsExist() && info.IsChangeGlass();
}

bool TalkCondition::chkYouChangeHead(AnimalData*, AnimalData*) { return false; }
bool TalkCondition::chkYouChangeBack(AnimalData*, AnimalData*) { return false; }

// ---- Imus and their owners ----

bool TalkCondition::chkOwnerMan(AnimalData* spk, AnimalData* lsn)
{
    return human(spk) && lsn && lsn->IsImu() && ownerFriend(spk, lsn);
}

// Here the imu speaks, and it is the imu's record of the person that must be of rank Friends.
bool TalkCondition::chkOwnerImu(AnimalData* spk, AnimalData* lsn)
{
    return spk && spk->IsImu() && human(lsn) && ownerFriend(spk, lsn);
}

// Also true when the listener is no imu at all, not only when the imu has another owner.
bool TalkCondition::chkNotOwnerMan(AnimalData* spk, AnimalData* lsn) { return !chkOwnerMan(spk, lsn); }
bool TalkCondition::chkNotOwnerImu(AnimalData* spk, AnimalData* lsn) { return !chkOwnerImu(spk, lsn); }

// The speaker is the person, as in chkOwnerMan, but the imu's record is read instead of the
// person's. The two can disagree when only one side holds the rank.
bool TalkCondition::chkYouOwnerMan(AnimalData* spk, AnimalData* lsn)
{
    return lsn && lsn->IsImu() && human(spk) && ownerFriend(lsn, spk);
}

bool TalkCondition::chkNotYouOwnerMan(AnimalData* spk, AnimalData* lsn) { return !chkYouOwnerMan(spk, lsn); }

} // namespace kingdom
