// HumanData: the morning reset of a citizen, its life and mourning days, leaving a planned dungeon party and the star-day face.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "economy/ItemLabel.h"
#include "economy/KitchenData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/family/BloodData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Relation = BloodData::Relation;

// Real pregnancies keep the mother alive at least four years.
constexpr int16_t PregnancyLifeDays = 120;
// Below half a year of life a member of a short institution gains a year.
constexpr int16_t ShortLifeDays = 15;
// Used for a mourner who shares the dead's home and for close kin wherever they live.
constexpr int32_t MourningHome = 30;
constexpr int32_t MourningFar = 5;

// Id 0 stands for an empty slot or hand here, so it is turned away before the list is searched.
bool isStarFace(uint32_t id)
{
    return id != 0 && std::find(HumanData::starFaces.begin(), HumanData::starFaces.end(), id) != HumanData::starFaces.end();
}

// Mourning days for a death by what the dead is to the mourner.
int32_t mourningDays(Relation relation)
{
    // The ranges below compare the numeric values of Relation, so its order matters: moving an
    // entry, or adding one inside a range, changes who mourns and for how long.
    const auto value = static_cast<int32_t>(relation);
    if (value >= static_cast<int32_t>(Relation::Mother) && value <= static_cast<int32_t>(Relation::GrandSon)) {
        return MourningHome;
    }
    // Three separate blocks of the enum share the short mourning. A relation outside them and
    // outside the close-kin range gives 0, as a cousin does.
    const bool far = (value >= static_cast<int32_t>(Relation::GreatGrandMother) &&
                      value <= static_cast<int32_t>(Relation::GreatGrandChild)) ||
                     (value >= static_cast<int32_t>(Relation::BigSisterInLaw) &&
                      value <= static_cast<int32_t>(Relation::SonInLaw)) ||
                     (value >= static_cast<int32_t>(Relation::Fiance) && value <= static_cast<int32_t>(Relation::BestFriend));
    return far ? MourningFar : 0;
}

// The member list without man; none when nobody is left.
void dropMember(std::optional<std::vector<std::optional<ManID>>>& members, uint32_t man)
{
    if (!members) {
        return;
    }
    // Entries that hold no id are kept, so a list with such an entry left does not count as empty
    // below.
    members->erase(std::remove_if(members->begin(), members->end(),
                                  [man](const std::optional<ManID>& m) { return m && m->Who() == man; }),
                   members->end());
    // An empty list becomes no list at all, because CancelTogetherDungeon tests the optional
    // itself to see whether the party is over.
    if (members->empty()) {
        members.reset();
    }
}

} // namespace

// Runs one citizen's morning in order: yesterday's marks and dates are closed, life and mourning
// move on a day, the fixed days of the year apply, and then school, food, looks and equipment are
// brought up to date. The later steps read the state the earlier ones leave, so a pupil made an
// adult by the school step is tested as one in the steps after it.
void HumanData::ToZeroImpression()
{
    // Must stay ahead of everything else, the base class reset included, so that an arena opponent
    // keeps its life, flags and dates.
    if (IsEnemyPvP()) {
        return;
    }
    aloneCheckLevel = 0;
    clrHumanFlags(static_cast<uint32_t>(humanFlags::EndPray));
    AnimalData::ToZeroImpression();
    if (peopleDays > 0) {
        --peopleDays;
    }
    if (IsMigrantFlag()) {
        SetIsMigrantTodayFlag(false);
    }
    // A date mark ends with the day even when its reservation is gone (removed, or the partner
    // died during the date): otherwise the citizen would count as on a date for ever.
    if (IsDateLeader()) {
        EndDateMarkLeader(0);
    } else if (IsDateChaser()) {
        EndDateMarkChaser(0);
    }
    countFarmWork = 0;
    countLover = -1;
    // Yesterday's reservation gives way to tomorrow's. The local shared pointer keeps the date
    // alive while it is handed over as a raw pointer and the old slot is cleared.
    const std::shared_ptr<CoupleDate> tomorrow = tomorrowDate;
    SetTodayDate(tomorrow.get());
    SetTomorrowDate(nullptr);
    decLife1day();
    decMotyuCount();

    MarkChanged();
    if (personality) {
        personality->Reset();
    }
    SetIsFinishedVoteM(false);
    SetIsFinishedVoteF(false);

    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    // Without a save or a date the day is -1, which matches none of the fixed days below.
    const int32_t day = today ? today->ValueDay() : -1;
    if (day == 19) {
        clearVoskChild();
    } else if (day == 4) {
        if (IsAdult() && !IsPlayer() && !IsTraveler()) {
            AddItem(ItemLabel::Barley, 1);
        }
    } else if (day == 0) {
        // Unlike the barley above, this does not spare travellers: they lose their wheat seeds
        // too.
        if (!IsPlayer()) {
            if (const int32_t seeds = CountItem(ItemLabel::WheatSeed); seeds > 0) {
                AddItem(ItemLabel::WheatSeed, -seeds);
            }
        }
    }
    // With clean set the first argument is not read. This clears the citizen's own party data and
    // leaves the records of the others alone.
    CancelTogetherDungeon(nullptr, true);

    // A birth missed while the citizen stayed hidden happens now.
    const std::shared_ptr<GameDate> birth = BirthDay();
    if (IsBaby() && IsHide() && birth && today && birth->Value() < today->Value()) {
        // Somebody already past infancy is merely shown again; ChangeToBaby would set them back to
        // a newborn.
        if (IsAdult() || IsStudent()) {
            SetIsHide(false);
        } else {
            ChangeToBaby();
        }
    }
    // The today check is needed as well, since the -1 used for a missing date also differs from
    // GraduationDay.
    if (day != GameDate::GraduationDay && today) {
        const std::shared_ptr<ProfileData>& prof = Profile();
        const int32_t age = Age();
        const bool admitted = prof && (prof->profileFlags() & static_cast<uint8_t>(ProfileData::profFlags::Admission)) != 0;
        if (age >= ProfileData::AgeAdult && Company() == Group::School && IsStudent()) {
            // Asks for both the school group and the student state, so an adult in another group
            // is not moved. The branch below skips a child whose admission flag is already set.
            ChangeToAdult();
        } else if (age >= ProfileData::AgeStudent && age < ProfileData::AgeAdult && Company() == Group::Unknown &&
                   !admitted) {
            ChangeToStudent();
        }
    }
    if (IsAdult() && !IsPlayer()) {
        updateFaceStar();
        if (!IsActive()) {
            stockTableFoodHide();
        }
        if (IsMarriaged()) {
            KitchenData::MakeMaterialCook(this);
        }
    }
    if ((IsAdult() || IsStudent()) && !IsPlayer()) {
        const bool noWeapon = EquipWeapon().WeaponId() == 0;
        // A missing skill list counts as too short, so the citizen goes through the job
        // distribution just as one without a weapon does.
        if (noWeapon || !skills || skills->size() <= 2) {
            if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
                companys->DistributionByNewJob(selfShared(), true, false, false);
            }
        }
    }
    if (!IsPlayer() && IsDungeon()) {
        ChangeCurrentArea(HomeArea(), true);
    }
}

// Gives a hungry citizen something to eat when the bag holds no table food. ToZeroImpression calls
// it for inactive adults other than the player.
void HumanData::stockTableFoodHide()
{
    if (!IsTalkHungry() || FindBagItem([](const ItemData& item) { return item.Count() >= 1 && item.IsTableFood(); }).IsExist()) {
        return;
    }
    std::vector<const MasterItem*> foods;
    for (const std::shared_ptr<MasterItem>& row : Master::Item()) {
        if (row && row->IsTableFood() && row->IsAdult() && !row->IsEvent()) {
            foods.push_back(row.get());
        }
    }
    if (foods.empty()) {
        return;
    }
    // The bag is cleaned only once there is something to draw from, so an empty food table leaves
    // it as it was.
    CleanBagNPC();
    const ItemData drawn = KitchenData::PickupRandomHide(this, foods);
    if (drawn.Id() != 0) {
        AddItem(drawn.Id(), IsZeroHungry() ? 3 : 2);
    }
}

// Takes one day of life, then corrects the result for adults who are not in critical condition.
// Short institutions can add a year, a real pregnancy sets a floor, and a stale pregnancy mark is
// cleared and may cost life.
void HumanData::decLife1day()
{
    // The subtraction is done in 32 bits and clamped, so a life of -32768 stays there instead of
    // wrapping to a large positive number.
    SetLife(static_cast<int16_t>(std::max(int32_t{life} - 1, -32768)));
    if (!IsAdult() || IsCriticalCondition()) {
        return;
    }
    const int32_t age = Age();
    if (!IsPregnancy()) {
        if (age > GameDate::BaseLimitAge) {
            return;
        }
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // Tested after the day is taken: 15 becomes 14, is below the limit and rises by LimitDay
        // (30) to 44, while 16 becomes 15 and stays.
        if (life < ShortLifeDays && companys && companys->TestCountPeople(Company())) {
            SetLife(static_cast<int16_t>(life + GameDate::LimitDay));
        }
        return;
    }
    if (testSafePregnancyLife()) {
        if (life < PregnancyLifeDays) {
            SetLife(PregnancyLifeDays);
        }
        return;
    }
    CleanPregnancyFlag();
    // At BaseLimitAge itself the penalty already applies, while the bonus above still includes
    // that age. A life of 100 drops to 99 and then halves to 49 up to age 29; from 30 it becomes
    // 0.
    if (age >= GameDate::BaseLimitAge) {
        SetLife(age <= 29 ? static_cast<int16_t>(life / 2) : int16_t{0});
    }
}

void HumanData::decMotyuCount()
{
    // The passing day is counted before the new death, so a mourning that starts now keeps its
    // full length.
    if (leftMotyuDays > 0) {
        --leftMotyuDays;
        MarkChanged();
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<HumanData> dead = info && info->TomorrowDead() ? info->TomorrowDead()->Data() : nullptr;
    if (!dead) {
        return;
    }
    int32_t days = 0;
    const AreaName home = HomeArea();
    // A shared home outweighs kinship. The IsEnable test keeps two citizens without a valid home
    // from counting as housemates.
    if (AreaNameExt::IsEnable(home) && home == dead->HomeArea()) {
        days = MourningHome;
    } else {
        days = mourningDays(BloodData::GetRelation(Profile(), dead->Profile()));
    }
    // A death can lengthen the mourning but not shorten it, and happiness falls only when it does
    // lengthen: 19 days left stay 19 against a new 5, while 3 become 5.
    if (leftMotyuDays < days) {
        leftMotyuDays = static_cast<uint8_t>(days);
        MarkChanged();
        SetHappy(MinHappyValue);
    }
}

// Breaks the link between this citizen and man from either side. A member's dungeonLeader and the
// leader's dungeonMember list must change together, and the leader's wantDungeon is cleared when
// the last member goes.
void HumanData::CancelTogetherDungeon(HumanData* man, bool clean)
{
    if (clean) {
        wantDungeon = 0;
        dungeonMember.reset();
        dungeonLeader.reset();
        MarkChanged();
        setDisableSimleSavePC();
        return;
    }
    if (!man) {
        return;
    }
    // This citizen is a member here, and man must be the very leader it follows. A leader id of 0
    // counts as having none.
    if (dungeonLeader && dungeonLeader->Who() != 0) {
        if (dungeonLeader->Who() != man->ManId()) {
            return;
        }
        dungeonLeader.reset();
        dropMember(man->dungeonMember, ManId());
        if (!man->dungeonMember) {
            man->wantDungeon = 0;
        }
        MarkChanged();
        man->setDisableSimleSavePC();
        return;
    }
    // This citizen is the leader here. Man must name it as leader, otherwise neither side is
    // touched.
    if (!dungeonMember || !man->dungeonLeader || man->dungeonLeader->Who() != ManId()) {
        return;
    }
    man->dungeonLeader.reset();
    dropMember(dungeonMember, man->ManId());
    if (!dungeonMember) {
        wantDungeon = 0;
    }
    MarkChanged();
    man->setDisableSimleSavePC();
}

// Tells whether a star face is in the hand. With remove set it takes every copy of that item out
// of the bag, not just the held one.
bool HumanData::IsHandFaces(bool remove)
{
    const ItemData hand = HandItem();
    if (!hand.IsExist() || !isStarFace(hand.Id())) {
        return false;
    }
    if (remove) {
        if (const int32_t count = CountItem(hand.Id()); count > 0) {
            AddItem(hand.Id(), -count);
        }
    }
    return true;
}

// Puts a star face on a child around the star day and takes it off in all other cases. Returns
// true when something was put on or removed.
bool HumanData::updateFaceStar()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const uint32_t worn = GetCurrentAccessory(AccessoryType::Glass);
    if (today && IsChild() && (today->IsStarDay() || today->IsBeforeStar())) {
        if (isStarFace(worn)) {
            return false;
        }
        ItemData face = FindBagItem([](const ItemData& item) { return item.Count() > 0 && isStarFace(item.Id()); });
        // A new face is handed out on the star day itself; on the day before, a child can wear
        // only one it already has.
        if (!face.IsExist() && today->IsStarDay() && AddItem(starFaces[0], 1) > 0) {
            face = FindBagItem(starFaces[0]);
        }
        if (!face.IsExist()) {
            return false;
        }
        SetAccessory(AccessoryType::Glass, face.Id(), true);
        return true;
    }
    // Reached by adults on any day and by children outside the two star days. The id in worn was
    // read earlier, so it is still known after the slot is emptied.
    if (isStarFace(worn)) {
        RemoveAccessory(AccessoryType::Glass);
        AddItem(worn, -1);
        IsHandFaces(true);
        // Face masks are left out, so the replacement is a real pair of glasses; with none in the
        // bag the slot stays empty.
        const std::vector<ItemData> glasses = FindBagItems([](const ItemData& item) {
            return item.Count() > 0 && item.IsGlass() && !item.IsFaceMask();
        });
        if (!glasses.empty()) {
            const ItemData& pick = glasses[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(glasses.size())))];
            UseItem(pick.Id(), true);
        }
        return true;
    }
    // Nothing is worn, but a star face may still be held in the hand.
    return IsHandFaces(true);
}

} // namespace kingdom
