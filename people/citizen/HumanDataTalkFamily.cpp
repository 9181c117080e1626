// HumanData: whom a citizen walks up to within its family and its love life (spouse, children, lover, parents, brothers and sisters, the last date, the star day), fetching the family home at night, and the test of leaving a lover.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "economy/ItemLabel.h"
#include "economy/ShopData.h"
#include "master/MasterItem.h"
#include "people/family/BloodData.h"
#include "people/profile/PersonalityData.h"
#include "people/profile/ProfileData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr uint32_t FlowerShopId = 5;
constexpr int32_t GiftBuyingAge = 15;
constexpr uint32_t StarChildGiftMin = 1600;
constexpr uint32_t StarChildGiftMax = 1699;

GameDate::Hour hour()
{
    const GameDate* now = WorldData::Today();
    // Without a current date the time counts as morning, so familyIsNight is false and the morning
    // rules apply.
    return now ? now->ValueHour() : GameDate::Hour::Morning;
}

bool familyIsNight() { return hour() == GameDate::Hour::Night; }

// A draw below chance in 100.
bool draw(int32_t chance) { return EngineUtility::Random() % 100 < chance; }

int32_t ageOf(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& profile = man.Profile();
    // A citizen without a profile has age 0 and so stays below GiftBuyingAge in talkToLover.
    return profile ? profile->Age() : 0;
}

// The ids of a profile list from its last element to its first.
std::vector<uint32_t> lastFirst(const std::optional<std::vector<uint32_t>>& ids)
{
    // A missing list becomes an empty one, so callers can loop without a test. The reversal lets
    // the entry added last to a profile list be tried first.
    std::vector<uint32_t> out = ids.value_or(std::vector<uint32_t>{});
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<uint32_t> childrenOf(const HumanData& man)
{
    const std::shared_ptr<ProfileData>& profile = man.Profile();
    return profile ? lastFirst(profile->Children()) : std::vector<uint32_t>{};
}

bool familyIsStarFace(uint32_t id)
{
    return std::find(HumanData::starFaces.begin(), HumanData::starFaces.end(), id) != HumanData::starFaces.end();
}

// A relative that may be walked to: living, passing the traffic test, born, shown in the world
// and sharing the home area.
std::shared_ptr<HumanData> homeRelative(const HumanData& me, uint32_t id)
{
    // The sleeping and talked-to states are not looked at here; talkToChild and talkToBrother test
    // what they need themselves.
    const std::shared_ptr<HumanData> you = HumanData::CheckTrafficTalk(WorldData::FindLifeHuman(id));
    if (!you || you->IsFetus() || you->IsHide() || you->HomeArea() != me.HomeArea()) {
        return nullptr;
    }
    return you;
}

} // namespace

bool HumanData::isHaveStarFace() const
{
    // The count is tested as well as the id, so a bag entry with nothing left in it does not count
    // as having one.
    return FindBagItem([](const ItemData& item) { return item.Count() > 0 && familyIsStarFace(item.Id()); }).IsExist();
}

bool HumanData::talkToHusband()
{
    if (!IsMarriaged()) {
        return false;
    }
    const std::shared_ptr<HumanData> spouse = CheckTrafficTalk(GetHusband());
    if (!spouse || !spouse->IsLiving()) {
        return false;
    }
    const GameDate* now = WorldData::Today();
    const GameDate::Hour h = hour();
    // At night the spouse must be at home. The next test covers mornings and afternoons of working
    // days, when both must be at home; on holidays that limit falls away.
    if (h == GameDate::Hour::Night && !spouse->IsArrivedHome()) {
        return false;
    }
    if (now && !now->IsHoliday() && (h == GameDate::Hour::Morning || h == GameDate::Hour::Afternoon) &&
        !(IsArrivedHome() && spouse->IsArrivedHome())) {
        return false;
    }
    int32_t chance = 70;
    if (IsAlreadyTalk(spouse.get(), false)) {
        if (spouse->NowArea() == NowArea()) {
            return false;
        }
        // A spouse already talked to today in the same area is left alone. One in another area may
        // still be visited, but only on the strength of character, since the base drops to 0.
        chance = 0;
    }
    // The two traits add 10 to 30 to the base. A first talk of the day has 70 + 15 + 15 = 100 for
    // a positive and gentle citizen and 70 + 5 + 5 = 80 for a passive and cruel one; a repeated
    // visit has 10 to 30.
    chance += IsPositive() ? 15 : (IsPassive() ? 5 : 10);
    chance += IsGentle() ? 15 : (IsCruel() ? 5 : 10);
    return draw(chance) && StartTalkMove(spouse.get());
}

bool HumanData::talkToChild()
{
    if (!IsMarriaged()) {
        return false;
    }
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // A cruel parent turns to the children in the morning only once its eating event is over.
    if (IsCruel() && hour() == GameDate::Hour::Morning && info && !info->IsEndEatEvent(this)) {
        return false;
    }
    // Children are tried one by one, and a child that is skipped or loses its draw only passes the
    // turn to the next. The chance is drawn anew for each, so more children make some talk more
    // likely.
    for (uint32_t id : childrenOf(*this)) {
        const std::shared_ptr<HumanData> child = homeRelative(*this, id);
        if (!child) {
            continue;
        }
        const bool same = child->NowArea() == NowArea();
        int32_t chance = 0;
        if (IsAlreadyTalk(child.get(), false)) {
            // Only babies are visited again on the same day, more often by a mother and more often
            // in the same area.
            if (!child->IsBaby()) {
                continue;
            }
            chance = IsFemale() ? (same ? 30 : 10) : (same ? 15 : 5);
        } else {
            // The first talk of the day depends on age: 90 for a baby, 70 for a child, 50 for an
            // older one, each halved at midnight, so 45, 35 and 25. A sleeper at home who is no
            // baby gets a flat 5 in place of that. A child out of the home is reached only in the
            // same area.
            chance = child->IsBaby() ? 90 : (child->IsChild() ? 70 : 50);
            if (now && now->IsMidNight()) {
                chance /= 2;
            }
            if (child->IsArrivedHome()) {
                if (!child->IsBaby() && child->IsSleeping()) {
                    chance = 5;
                }
            } else if (!same) {
                continue;
            }
        }
        if (!draw(chance)) {
            continue;
        }
        if (child->IsBaby()) {
            // What the parent carries is settled before the walk starts. A hungry baby gets milk
            // even when the bag holds none, since one is then added without being bought.
            if (child->IsHungry()) {
                if (!FindBagItem(ItemLabel::BabyMilk).IsExist()) {
                    AddItem(ItemLabel::BabyMilk, 1);
                }
                SetHandItem(ItemLabel::BabyMilk, true);
            }
        } else if (now && (now->IsStarDay() || now->IsBeforeStar()) && !child->isHaveStarFace()) {
            // A star face already in the bag is used first; a new one is added only when there is
            // none. A child that has one is passed over by the test above and gets a plain talk.
            ItemData face = FindBagItem([](const ItemData& item) { return item.Count() > 0 && familyIsStarFace(item.Id()); });
            if (!face.IsExist()) {
                const auto pick = static_cast<size_t>(EngineUtility::RangeRandom(1, static_cast<int32_t>(starFaces.size())));
                AddItem(starFaces[pick], 1);
                face = FindBagItem(starFaces[pick]);
            }
            SetHandItem(face, true);
        }
        if (StartTalkMove(child.get())) {
            return true;
        }
    }
    return false;
}

bool HumanData::talkToLover(bool isNewLover, bool low30p)
{
    if (IsMarriaged() || familyIsNight()) {
        return false;
    }
    std::shared_ptr<HumanData> partner = GetLover();
    // A fiance is looked up only when there is no lover. Only when both are missing does the
    // search for a new lover below begin.
    if (!partner) {
        partner = GetFiance();
    }
    if (partner) {
        int32_t chance = 0;
        if (!partner->IsLiving() || partner->IsDungeon()) {
            return false;
        }
        if (IsAlreadyTalk(partner.get(), false)) {
            if (partner->NowArea() == NowArea()) {
                return false;
            }
            chance = 20;
        } else {
            // On the first talk of a morning, only a positive or a gentle citizen sets out at all.
            if (hour() == GameDate::Hour::Morning && !IsPositive() && !IsGentle()) {
                return false;
            }
            chance = 70;
        }
        // Character moves the chance by up to 10 either way and age only lowers it. From 70, a
        // positive and gentle citizen who is neither prime nor old has 80, while a passive, cruel
        // and old one has 70 - 5 - 5 - 20 = 40.
        chance += IsPositive() ? 5 : (IsPassive() ? -5 : 0);
        chance += IsGentle() ? 5 : (IsCruel() ? -5 : 0);
        chance -= IsPrime() ? 10 : (IsOld() ? 20 : 0);
        if (chance < 1 || !draw(chance)) {
            return false;
        }
    } else {
        if (!isNewLover) {
            return false;
        }
        partner = NewLoverInFriends();
        // With low30p set, draws below 8000 out of 10000 refuse, so about one try in five goes on,
        // and only toward somebody not talked to today.
        if (partner && low30p &&
            (IsAlreadyTalk(partner.get(), false) || EngineUtility::RangeRandom(0, 10000) < 8000)) {
            return false;
        }
    }
    partner = CheckTrafficTalk(partner);
    if (!partner || IsAlreadyTalk(partner.get(), false)) {
        return false;
    }
    const bool grown = ageOf(*this) >= GiftBuyingAge;
    // Both the daily gift to this partner and the money for a present are settled here, once for
    // both branches below.
    const bool canBuy = !isGifyDaily(partner.get()) && ShopData::IsHavePresentMoney(this);
    if (TestLoveNextStep(partner.get(), true)) {
        // The hand is emptied first so that the later test of HandItemId tells whether the shop
        // visit put something into it.
        RemoveHandItem(true);
        // The ring matters only when both count each other as old lovers. One from the bag goes
        // first, then a purchase, and if the hand is still empty a grown citizen receives an
        // engagement ring without paying.
        if (IsOldLover(partner.get()) && partner->IsOldLover(this)) {
            const ItemData ring = FindBagItem([](const ItemData& item) {
                const MasterItem* row = item.Item();
                return item.Count() > 0 && row && row->IsEngage();
            });
            if (ring.IsExist()) {
                SetHandItem(ring, true);
            } else {
                if (canBuy) {
                    ShopData::ChoiceRandomAndBuy(this, FlowerShopId, 1);
                }
                if (HandItemId() == 0 && grown) {
                    AddItem(ItemLabel::EngageRing, 1);
                    SetHandItem(ItemLabel::EngageRing, true);
                }
            }
        }
    } else {
        // Outside a next step the gift must be one for adults and must not be an engagement item,
        // so a ring in the bag is not given away by chance.
        const ItemData gift = FindBagItem([](const ItemData& item) {
            const MasterItem* row = item.Item();
            return item.Count() > 0 && row && row->IsGift() && row->IsAdult() && !row->IsEngage();
        });
        if (gift.IsExist()) {
            SetHandItem(gift, true);
        } else if (grown && canBuy) {
            ShopData::ChoiceRandomAndBuy(this, FlowerShopId, 1);
        }
    }
    return StartTalkMove(partner.get());
}

bool HumanData::talkToParent(HumanData* parent, bool lunch)
{
    // The raw pointer is turned back into a shared one because CheckTrafficTalk works on shared
    // pointers; the parent must therefore already be owned by one.
    const std::shared_ptr<HumanData> you = parent ? CheckTrafficTalk(std::static_pointer_cast<HumanData>(parent->shared_from_this())) : nullptr;
    if (!you || !you->IsLiving() || you->HomeArea() != HomeArea() || you->IsDungeon()) {
        return false;
    }
    const GameDate* now = WorldData::Today();
    const bool holiday = now && now->IsHoliday();
    const GameDate::Hour h = hour();
    // A parent who is out is not visited at night, nor by a student on the afternoon of a working
    // day.
    if (!you->IsArrivedHome() &&
        (h == GameDate::Hour::Night || (IsStudent() && h == GameDate::Hour::Afternoon && !holiday))) {
        return false;
    }
    const bool talked = IsAlreadyTalk(you.get(), false);
    const bool same = you->NowArea() == NowArea();
    int32_t chance = 0;
    if (talked && same) {
        // The one repeat talk allowed in the same area: a student on a working morning with the
        // lunch request, and a parent who is not the player. The base of 100 then makes the draw
        // certain.
        if (!(lunch && IsStudent() && h == GameDate::Hour::Morning && !holiday && !you->IsPlayer())) {
            return false;
        }
        chance = 100;
    } else if (talked) {
        chance = 0;
    } else if (IsStudent()) {
        // A student on a working morning gets 40 more: 80 in the same area, 50 elsewhere. The
        // traits below add 6 to 18, so a positive and gentle student beside the parent reaches 98.
        // After a talk today with a parent now elsewhere, only those 6 to 18 are left.
        chance = (same ? 40 : 10) + (!holiday && h == GameDate::Hour::Morning ? 40 : 0);
    } else {
        chance = same ? 50 : 20;
    }
    chance += IsPositive() ? 9 : (IsPassive() ? 3 : 6);
    chance += IsGentle() ? 9 : (IsCruel() ? 3 : 6);
    return draw(chance) && StartTalkMove(you.get());
}

bool HumanData::talkToParents(bool lunch)
{
    std::shared_ptr<HumanData> mother;
    std::shared_ptr<HumanData> father;
    const std::shared_ptr<ProfileData>& profile = Profile();
    for (uint32_t id : profile ? profile->Parents().value_or(std::vector<uint32_t>{}) : std::vector<uint32_t>{}) {
        const std::shared_ptr<HumanData> parent = WorldData::FindLifeHuman(id);
        // The first living parent of each sex is kept, whatever the order in the profile.
        if (parent && parent->IsFemale() && !mother) {
            mother = parent;
        } else if (parent && !parent->IsFemale() && !father) {
            father = parent;
        }
    }
    // The mother is tried first, and the father gets his turn only when no walk to her was
    // started. Each has a draw of its own.
    return (mother && talkToParent(mother.get(), lunch)) || (father && talkToParent(father.get(), lunch));
}

bool HumanData::talkToBrother()
{
    const GameDate::Hour h = hour();
    if ((IsCruel() && h == GameDate::Hour::Morning) || !IsChild()) {
        return false;
    }
    const std::shared_ptr<ProfileData>& profile = Profile();
    for (uint32_t id : profile ? lastFirst(profile->Brothers()) : std::vector<uint32_t>{}) {
        const std::shared_ptr<HumanData> you = homeRelative(*this, id);
        if (!you || IsAlreadyTalk(you.get(), false)) {
            continue;
        }
        // In the morning and at night a brother or sister must be in the home area. In the
        // afternoon they may be anywhere, and no chance is drawn at any hour.
        if ((h == GameDate::Hour::Morning || h == GameDate::Hour::Night) && you->NowArea() != HomeArea()) {
            continue;
        }
        if (StartTalkMove(you.get())) {
            return true;
        }
    }
    return false;
}

bool HumanData::talkAfterDate()
{
    if (!AreaNameExt::IsDateSpot(NowArea()) || !friendInfos) {
        return false;
    }
    // The loop runs over a copy, so a change to the friend list made by StartTalkMove cannot
    // invalidate it.
    const std::vector<FriendInfo> infos = *friendInfos;
    for (const FriendInfo& info : infos) {
        if (TestFlag(humanFlags::EndOfDateTalk)) {
            return false;
        }
        const std::shared_ptr<HumanData> you = WorldData::FindLifeHuman(info.Who());
        // The partner must have this citizen stored as its last date, which the EndDateMark
        // methods do. Being a friend in the same date spot is not enough.
        if (!you || you->NowArea() != NowArea() || you->afterDateMan != ManId()) {
            continue;
        }
        const std::shared_ptr<PersonalityData>& mind = you->Personality();
        if (mind && mind->TestDateGentleTalkClear() && StartTalkMove(you.get())) {
            // The flag is set only after a walk has really started, and it holds back further
            // closing talks until ClearOutDungeon lowers it.
            SetFlag(humanFlags::EndOfDateTalk, true);
            return true;
        }
    }
    return false;
}

std::shared_ptr<HumanData> HumanData::findStarChildTarget() const
{
    if (!friendInfos) {
        return nullptr;
    }
    std::shared_ptr<HumanData> chosen;
    for (const FriendInfo& info : *friendInfos) {
        if (!info.IsExist() || info.IsAlreadyTalk()) {
            continue;
        }
        const std::shared_ptr<HumanData> you = WorldData::FindLifeHuman(info.Who());
        if (!you) {
            continue;
        }
        // The player wins at once, wherever it stands in the list, provided it was not talked to
        // today.
        if (you->IsPlayer()) {
            return you;
        }
        // Among the others the first in list order is kept, and it is replaced only when it has no
        // star gift and a later one has. So the first friend with a gift wins, or simply the first
        // friend if none carries one.
        if (!chosen || (!chosen->FindBagItem(StarChildGiftMin, StarChildGiftMax).IsExist() &&
                        you->FindBagItem(StarChildGiftMin, StarChildGiftMax).IsExist())) {
            chosen = you;
        }
    }
    return chosen;
}

bool HumanData::talkStarDayChild()
{
    const GameDate* now = WorldData::Today();
    // A star day counts only until night falls.
    if (!now || !now->IsStarDay() || now->IsNight()) {
        return false;
    }
    const std::shared_ptr<HumanData> you = CheckTrafficTalk(findStarChildTarget());
    return you && StartTalkMove(you.get());
}

bool HumanData::withGoHomeTalk(HumanData* you)
{
    // Fetching makes sense only for a member of the same home who is neither there nor already on
    // the way.
    if (you == nullptr || you->IsArrivedHome() || you->HomeArea() != HomeArea() || you->IsGoHome()) {
        return false;
    }
    // The other must be in the same area and free: not in a dungeon, not on a date and without a
    // talk partner.
    if (you->NowArea() != NowArea() || you->IsDungeon() || you->IsDate() || you->TalkWho() != 0) {
        return false;
    }
    return StartTalkMove(you);
}

bool HumanData::tryWithGoHome()
{
    // Only a married citizen who is at home at night fetches others, and not one held back by
    // IsHomeRestraint.
    if (IsPlayer() || IsHomeRestraint() || !familyIsNight() || !IsMarriaged() || !IsArrivedHome()) {
        return false;
    }
    // The spouse comes before the children, and the first walk that starts ends the search, so one
    // call fetches at most one person.
    if (const std::shared_ptr<HumanData> spouse = GetHusband(); spouse && withGoHomeTalk(spouse.get())) {
        return true;
    }
    for (uint32_t id : childrenOf(*this)) {
        if (const std::shared_ptr<HumanData> child = WorldData::FindLifeHuman(id); child && withGoHomeTalk(child.get())) {
            return true;
        }
    }
    return false;
}

bool HumanData::TestChangeLover() const
{
    const std::shared_ptr<HumanData> lover = GetLover();
    if (!lover) {
        return false;
    }
    const FriendInfo top = GetTopGoodFriendIsei();
    const std::shared_ptr<HumanData> you = top.IsExist() ? WorldData::FindLifeHuman(top.Who()) : nullptr;
    // The favourite must be free as well as liked: grown, unmarried, without a lover of its own
    // and allowed to marry this citizen by blood.
    if (!you || !you->IsAdult() || you->IsMarriaged() || you->GetAllLover() ||
        !BloodData::IsCanMarriage(false, this, you.get())) {
        return false;
    }
    const FriendInfo* mine = friendRecord(lover.get());
    // The favourite must be liked strictly more. With 80 against 80 the lover is kept, and without
    // a record of the lover there is nothing to compare, so the answer is no.
    return mine && top.Impression() > mine->Impression();
}

} // namespace kingdom
