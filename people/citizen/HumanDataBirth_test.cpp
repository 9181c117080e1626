// Tests of new grown citizens and babies, conception, birth, the life stages, the new year's points and the royal repairs.
#include "people/citizen/HumanData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "society/CompanyData.h"
#include "society/FriendInfo.h"
#include "society/PlayersLogData.h"
#include "testing/MasterRows.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"

namespace kingdom::human_data_birth_test {
namespace {

using G = HumanData::Group;
using Job = JobTitle::Index;
using Code = AnimalData::ParamCode;
using Flags = HumanData::humanFlags;
using Talent = NativeAbility::Talent;

// Clock values count periods, 16 to a day, and a year has 30 days. The conception clock below is
// therefore (192 * 30 + 10) * 16 + 6 = 92326, six periods after the start of day 5770.
constexpr int32_t PeriodsPerDay = 16;
// Year 192, day 10, afternoon, third period.
constexpr int32_t ConceptionClock = 92326;

// Builds on the kin tree fixture with a movable clock and a ready couple. Moving the clock ages
// nobody and starts no birth: a test that needs those effects calls IncDay or the stage changes
// itself. Tests that only compare dates just set the clock.
class BirthTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        // The world is set up first and Master second; TearDown goes the other way round. Master
        // is reached through static calls, so rows added by one test, such as the starting kits,
        // must not reach the next one.
        KinTree::SetUp();
        Master::Initialize();
    }

    void TearDown() override
    {
        Master::Initialize();
        KinTree::TearDown();
    }

    // Changes the shared date object in place and takes a raw period count, so any multiple of 16
    // is the start of a day.
    void SetClock(int32_t value) { Info().Today()->Set(value, 0.0f); }

    static Job JobOf(const HumanData& man) { return static_cast<Job>(man.CurrentJob()); }

    // The age is handed on as it is, so that a test can see how NewGrown limits it. The last null
    // means that no talents are given.
    std::shared_ptr<HumanData> Grown(int32_t age, ProfileData::SexCode sex = M)
    {
        return HumanData::NewGrown("Ann", "Stone", Info().Today().get(), sex, age, nullptr, nullptr,
                                   AreaName::area_castletown_1_1_1F, nullptr);
    }

    // A married couple in household 1 (a home with an upper floor) with the given children.
    void Couple(std::vector<uint32_t> children = {})
    {
        // Both partners must exist before the household, because MakeFamily takes their ids. The
        // father is entered as leader and the mother as partner, which later decides the order of
        // a baby's parents.
        mother = Person("Mia", F, 9, 0);
        father = Person("Tom", M, 10, 0);
        std::shared_ptr<FamilyData> family =
            MakeFamily(1, "Stone", Id(father), Id(mother), std::move(children));
        family->ChangeHome(AreaName::area_castletown_1_1_1F);
        WorldData::ListFamilys().push_back(family);
        MarryInto(mother, 1);
        MarryInto(father, 1);
        // 400 days lie above the limits checked in WhoMayConceiveToday (210 for a wife, 90 for a
        // husband), so the couple may conceive unless a test lowers the values.
        HumanDataTestAccess::life(*mother) = 400;
        HumanDataTestAccess::life(*father) = 400;
    }

    // Sets the bare mark without the steps that normally go with it, so a woman can be marked
    // pregnant here without any child existing.
    static void SetFlag(HumanData& man, Flags flag) { man.setHumanFlags(static_cast<uint32_t>(flag)); }

    std::shared_ptr<HumanData> mother, father;
};

// ---- Grown citizens ----

TEST_F(BirthTest, AGrownCitizenIsMadeWithinTheAdultAgesAndTheFirstOneIsThePlayer)
{
    SetClock(GameDate::beginDateValue + 5 * PeriodsPerDay);
    // Pairs the age asked for with the age made: 3 is raised to 6, 30 is lowered to 17, and 10
    // lies inside the range and stays.
    struct Case {
        int32_t age;
        int32_t made;
    };
    bool first = true;
    for (const Case& c : {Case{3, 6}, Case{30, 17}, Case{10, 10}}) {
        // The world is not reset between the cases, so the household count is taken anew before
        // each citizen and must then grow by exactly one.
        const uint32_t families = static_cast<uint32_t>(WorldData::ListFamilys().size());
        std::shared_ptr<HumanData> man = Grown(c.age);
        ASSERT_NE(man, nullptr);
        EXPECT_EQ(man->Age(), c.made) << c.age;
        EXPECT_EQ(HumanData::PlayerId() == man->ManId(), first) << "only the first one made becomes the player";
        first = false;
        // The birthday may fall anywhere in the year that gives this age. For age 17 that is 510
        // to 539 days back, hence the inclusive lower and exclusive upper bound.
        const int32_t daysBack = GameDate::DiffDay(*man->BirthDay(), *Info().Today());
        EXPECT_GE(daysBack, c.made * 30) << c.age;
        EXPECT_LT(daysBack, c.made * 30 + 30) << c.age;
        // A life span of 600..899 days less 30 a year.
        EXPECT_GE(man->Life(), GameDate::GuaranteedMinimumLifeDay - c.made * 30) << c.age;
        // For age 17 the two bounds leave 90 to 389 days, for age 6 they leave 420 to 719.
        EXPECT_LT(man->Life(), GameDate::LimitLifeDay + 150 - c.made * 30) << c.age;
        const std::shared_ptr<ProfileData>& prof = man->Profile();
        ASSERT_NE(prof, nullptr);
        EXPECT_EQ(WorldData::FindProfile(man->ManId()), prof);
        // Both low bits are compared at once. A grown citizen skips the school stages, so NewGrown
        // has to set the marks that a child gets on its way through them.
        EXPECT_EQ(prof->profileFlags() & 3, 3) << "admitted and graduated";
        ASSERT_EQ(WorldData::ListFamilys().size(), families + 1);
        const std::shared_ptr<FamilyData> family = man->Familys();
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->Leader(), man->ManId());
        EXPECT_EQ(family->Name(), "Stone");
        EXPECT_EQ(family->HomeArea(), AreaName::area_castletown_1_1_1F);
        EXPECT_EQ(JobOf(*man), Job::People);
        EXPECT_EQ(man->Company(), G::People);
        // School points exist here although this citizen was never a pupil; a newborn has none
        // until it becomes a student.
        EXPECT_TRUE(man->JobPoint() && man->ExplorePoint() && man->SchoolPoint());
        EXPECT_TRUE(man->MatchPointLocal() && man->MatchPointTotal());
        EXPECT_TRUE(man->TalentsData() && man->Personality() && man->GetAccessoryData() && man->Quests());
        EXPECT_FALSE(man->IsHide());
        EXPECT_EQ(man->Money(), 0);
    }
}

// The deduction is 30 days for each year with a floor of 30. For 30 years, 500 - 900 would be
// negative, so 30 remains; for 6 years, 700 - 180 gives 520.
TEST_F(BirthTest, DecLifeYearTakesThirtyDaysAYearButLeavesThirty)
{
    auto man = Person("Old", M, 20, 0);
    man->SetLife(500);
    man->DecLifeYear(30);
    EXPECT_EQ(man->Life(), 30);
    man->SetLife(700);
    man->DecLifeYear(6);
    EXPECT_EQ(man->Life(), 520);
}

TEST_F(BirthTest, GivenTalentsAreCopiedAndTheAbilitiesGrowWithAge)
{
    const NativeAbility lucky(Talent::Lucky, Talent::Lucky);
    auto man = HumanData::NewGrown("Bo", "Reed", Info().Today().get(), F, 12, nullptr, nullptr, AreaName::unknown, &lucky);
    ASSERT_NE(man, nullptr);
    EXPECT_TRUE(man->IsLucky());
    // The citizen must own a separate object, since the talents passed in are a local variable
    // that ends with this test.
    EXPECT_NE(man->TalentsData().get(), &lucky);
    // Without an experience table the gains stay as experience: (12 - 6) * 12000 + 150000..449999.
    for (Code code : AnimalData::ParamCodes) {
        EXPECT_GE(man->GetParam(code).Exp, 72000 + 150000);
        EXPECT_LT(man->GetParam(code).Exp, 72000 + 450000);
    }
}

// With the id counter at its maximum no household id can be given out. The failed call must leave
// nothing behind: no player, no profile and no household.
TEST_F(BirthTest, WithoutAHouseholdIdNoGrownCitizenIsMade)
{
    Info().SetNextFamilyId(std::numeric_limits<uint32_t>::max());
    const size_t profiles = WorldData::DicProfiles().size();
    EXPECT_EQ(Grown(8), nullptr);
    EXPECT_EQ(HumanData::PlayerId(), 0u) << "nobody became the player";
    EXPECT_EQ(WorldData::DicProfiles().size(), profiles);
    EXPECT_TRUE(WorldData::ListFamilys().empty());
}

TEST_F(BirthTest, TheStartingItemsComeFromThePlayersKitOrADrawnOne)
{
    // Kit c (1..17) holds one piece of item 8000 + c.
    for (uint32_t c = 1; c <= 17; ++c) {
        // The item rows go in together with the kits that refer to them. Each kit has its own
        // item, so the item found in a bag tells which kit was handed out.
        testing::AddBagItemRow(8000 + c, {});
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                          {{"id", std::to_string(c)}, {"category_id", std::to_string(c)},
                                           {"article_type", "Item"}, {"article_id", std::to_string(8000 + c)},
                                           {"num", "1"}, {"date", "2024-01-01 00:00:00"}}));
    }
    // The player id is set before the items are given, because AddInitialItem chooses the kit by
    // it: the player gets kit 17 and so item 8017.
    auto player = Person("Pc", M, 20, 0);
    HumanData::SetPlayerId(Id(player));
    player->AddInitialItem();
    EXPECT_EQ(player->CountItem(8017), 1);
    EXPECT_EQ(player->BagItemsCount(), 1);
    // The kit of other citizens is drawn, so a single round would show little. The bag count is
    // asserted first, because an empty bag would also hold no item 8017.
    for (int i = 0; i < 20; ++i) {
        auto man = Person("Npc", M, 20, 0);
        man->AddInitialItem();
        ASSERT_EQ(man->BagItemsCount(), 1);
        EXPECT_EQ(man->CountItem(8017), 0) << "never the player's kit";
    }
}

// ---- Babies ----

TEST_F(BirthTest, ABabyIsBornTwentyFiveDaysAfterTheMorningOfItsConception)
{
    Couple();
    SetClock(ConceptionClock);
    // Both talents of both parents are Lucky, so the baby must be lucky whichever talent it takes
    // from each of them.
    HumanDataTestAccess::talentsData(*mother) = std::make_shared<NativeAbility>(Talent::Lucky, Talent::Lucky);
    HumanDataTestAccess::talentsData(*father) = std::make_shared<NativeAbility>(Talent::Lucky, Talent::Lucky);
    AnimalDataTestAccess::SetParam(*mother, Code::Strength, AnimalData::Param(150, 160, 0, 0, 0));
    AnimalDataTestAccess::SetParam(*father, Code::Strength, AnimalData::Param(120, 140, 0, 0, 0));

    auto baby = HumanData::NewBaby(*mother, "Lia", Info().Today().get(), F, false);
    ASSERT_NE(baby, nullptr);
    // The count starts at the morning of the conception day, not at the hour of conception: 92320
    // + 25 * 16 = 92720.
    EXPECT_EQ(baby->BirthDay()->Value(), 92720);
    EXPECT_TRUE(baby->IsFetus());
    EXPECT_TRUE(baby->IsHide());
    EXPECT_TRUE(mother->IsPregnancy());
    // Besides the mother's own mark, the conception takes the single place of the day, which
    // blocks every other couple until ResetDailyPregnancy.
    EXPECT_EQ(Info().PregnancyTodayID(), Id(mother));
    EXPECT_TRUE(baby->IsLucky()) << "one Lucky talent from each parent";
    // The maximum is that of one parent plus 5: 160 + 5 = 165 from the mother or 140 + 5 = 145
    // from the father. The test does not fix which parent is taken, so both values pass.
    const uint16_t max = baby->GetParam(Code::Strength).Max;
    EXPECT_TRUE(max == 165 || max == 145) << max;
    EXPECT_EQ(baby->Profile()->CurrentFamilyId(), 1u);
    // The household and the profile register know the child at once, but the child is not yet
    // among the world's animals; the caller adds it with AddAnimal.
    EXPECT_EQ(WorldData::FindFamily(1)->GetLastChildID(), baby->ManId());
    ASSERT_TRUE(baby->Profile()->Parents());
    EXPECT_EQ(*baby->Profile()->Parents(), (std::vector<uint32_t>{Id(father), Id(mother)}));
    EXPECT_EQ(JobOf(*baby), Job::Baby);
    EXPECT_EQ(baby->Company(), G::Unknown);
    EXPECT_EQ(baby->SchoolPoint(), nullptr);
    EXPECT_TRUE(baby->JobPoint() && baby->MatchPointLocal());
    EXPECT_EQ(WorldData::FindProfile(baby->ManId()), baby->Profile());

    // The same conception a day late: one day less.
    HumanData::ResetDailyPregnancy();
    // The last argument set to true shortens the wait by 16 periods, from 92720 to 92704. The
    // mother still carries the mark of the first pregnancy, so NewBaby does not check it; that
    // question belongs to IsEnablePregnancy.
    auto late = HumanData::NewBaby(*mother, "Lou", Info().Today().get(), M, true);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->BirthDay()->Value(), 92704);
}

TEST_F(BirthTest, NoBabyWithoutASpouseOrWithSixChildren)
{
    Couple();
    auto single = Person("Sue", F, 9, 0);
    // A partner id of 0 stands for no spouse, so this woman leads a household alone.
    House(2, Id(single), 0, {});
    MarryInto(single, 2);
    // Six children fill the household. The couple itself is otherwise fit, so the refusal can only
    // come from their number.
    std::vector<uint32_t> six;
    for (int i = 0; i < 6; ++i) {
        six.push_back(Id(Person("Kid" + std::to_string(i), M, 1, 3)));
    }
    auto busy = Person("Ada", F, 12, 0);
    auto busyHusband = Person("Abe", M, 12, 0);
    House(3, Id(busyHusband), Id(busy), six);
    MarryInto(busy, 3);
    MarryInto(busyHusband, 3);

    // Remembered to show that the refusal comes before an id is drawn. A refused conception must
    // neither use up an id nor mark the mother or the day.
    const uint32_t nextId = Info().LastAnimalId();
    for (const auto& woman : {single, busy}) {
        EXPECT_FALSE(HumanData::IsEnableBabySlot(*woman));
        EXPECT_EQ(HumanData::NewBaby(*woman, "No", Info().Today().get(), F, false), nullptr);
        EXPECT_FALSE(woman->IsPregnancy());
    }
    EXPECT_EQ(Info().PregnancyTodayID(), 0u);
    EXPECT_EQ(Info().LastAnimalId(), nextId) << "no being id was taken";
    // The counter-check: a married woman without children has a free slot, so the two refusals
    // above are not the general answer.
    EXPECT_TRUE(HumanData::IsEnableBabySlot(*mother));
}

TEST_F(BirthTest, WhoMayConceiveToday)
{
    // The lives are days left, set right at and just below each limit. A wife needs 210 and a
    // husband 90, while a king's wife needs only 90.
    struct Case {
        const char* what;
        int16_t woman;
        int16_t man;
        bool king;
        bool enabled;
    };
    const Case cases[] = {
        {"woman 210 days, man 90", 210, 90, false, true},
        {"woman 209 days", 209, 90, false, false},
        {"man 89 days", 210, 89, false, false},
        {"a king's wife with 90 days", 90, 90, true, true},
        {"a king's wife with 89 days", 89, 400, true, false},
    };
    for (const Case& c : cases) {
        // The qualified call runs only the base fixture's clean-up, and the virtual SetUp then
        // builds everything again. Each case thus starts without the crown, the marks and the
        // household of the one before.
        WorldFixture::TearDown();
        SetUp();
        Couple();
        HumanDataTestAccess::life(*mother) = c.woman;
        HumanDataTestAccess::life(*father) = c.man;
        if (c.king) {
            Crown(father);
        }
        // Either partner may be asked and must give the same answer, even when it is the other
        // one's life that is too short.
        EXPECT_EQ(mother->IsEnablePregnancy(), c.enabled) << c.what;
        EXPECT_EQ(father->IsEnablePregnancy(), c.enabled) << c.what;
    }

    // After any conception today nobody may conceive, until the morning resets it.
    WorldFixture::TearDown();
    SetUp();
    Couple();
    HumanDataTestAccess::life(*mother) = 400;
    auto other = Person("Eve", F, 9, 0);
    // The woman who conceived has nothing to do with this couple; the mark of the day alone blocks
    // them.
    Info().SetPregnancyTodayID(Id(other));
    EXPECT_FALSE(mother->IsEnablePregnancy());
    EXPECT_FALSE(father->IsEnablePregnancy());
    HumanData::ResetDailyPregnancy();
    EXPECT_TRUE(mother->IsEnablePregnancy());
    SetFlag(*mother, Flags::Pregnant);
    EXPECT_FALSE(mother->IsEnablePregnancy()) << "already pregnant";
    // The pregnancy mark is taken off again, so that the husband's illness is the only reason left
    // for the next refusal.
    mother->clrHumanFlags(static_cast<uint32_t>(Flags::Pregnant));
    SetFlag(*father, Flags::Dangerously);
    EXPECT_FALSE(mother->IsEnablePregnancy()) << "the husband is critically ill";
}

TEST_F(BirthTest, TheEndOfAPregnancyClearsWhatOthersWereTold)
{
    Couple();
    auto friendly = Person("Pia", F, 9, 0);
    auto expecting = Person("Ema", F, 9, 0);
    SetFlag(*expecting, Flags::Pregnant);
    // Makes a friend entry whose owner already knows of that person's pregnancy. Each side of a
    // pair has its own entry, so both directions need one.
    auto told = [](uint32_t who) {
        FriendInfo info(who);
        info.SetIsKnownPregnancy(true);
        return info;
    };
    // Three pairs are set up in both directions: with the husband, with a friend who is not
    // pregnant and with one who is. Only the first two pairs may be cleared.
    AnimalDataTestAccess::SetFriends(*mother, std::vector<FriendInfo>{told(Id(father)), told(Id(friendly)), told(Id(expecting))});
    AnimalDataTestAccess::SetFriends(*father, std::vector<FriendInfo>{told(Id(mother))});
    AnimalDataTestAccess::SetFriends(*friendly, std::vector<FriendInfo>{told(Id(mother))});
    AnimalDataTestAccess::SetFriends(*expecting, std::vector<FriendInfo>{told(Id(mother))});
    SetFlag(*mother, Flags::Pregnant);
    SetFlag(*mother, Flags::HaveBaby);

    mother->CleanPregnancyFlag();
    EXPECT_FALSE(mother->IsPregnancy());
    EXPECT_FALSE(mother->IsHaveBaby());
    EXPECT_FALSE(mother->FindFriend(Id(father)).IsKnownPregnancy());
    EXPECT_FALSE(father->FindFriend(Id(mother)).IsKnownPregnancy());
    EXPECT_FALSE(mother->FindFriend(Id(friendly)).IsKnownPregnancy());
    EXPECT_FALSE(friendly->FindFriend(Id(mother)).IsKnownPregnancy());
    EXPECT_TRUE(mother->FindFriend(Id(expecting)).IsKnownPregnancy()) << "another expecting woman keeps hers";
    // The pair with the expecting friend is left alone in both directions, so she also keeps her
    // knowledge about the mother.
    EXPECT_TRUE(expecting->FindFriend(Id(mother)).IsKnownPregnancy());

    // A null partner and the citizen itself are accepted as arguments. Nothing is checked
    // afterwards; the calls only have to return.
    mother->cleanReportPregnancy(nullptr);
    friendly->cleanReportPregnancy(friendly.get());
}

TEST_F(BirthTest, TheMarksOfTheDayOfABirth)
{
    Couple();
    mother->SetHaveBaby();
    EXPECT_TRUE(mother->IsHaveBaby());
    ASSERT_TRUE(Info().TodayBorn());
    // The record of the day names the mother, not the child.
    EXPECT_EQ(Info().TodayBorn()->Who(), Id(mother));
    mother->ClrHaveBaby();
    EXPECT_FALSE(mother->IsHaveBaby());
}

TEST_F(BirthTest, ARealPregnancyNeedsTheLastChildAsARecordOfAgeZero)
{
    Couple();
    SetClock(ConceptionClock);
    EXPECT_FALSE(mother->testSafePregnancyLife()) << "no child";
    auto baby = HumanData::NewBaby(*mother, "Lia", Info().Today().get(), F, false);
    ASSERT_NE(baby, nullptr);
    // The household already lists the child's id, but no animal with that id can be found until
    // AddAnimal has run.
    EXPECT_FALSE(mother->testSafePregnancyLife()) << "the unborn child is not registered yet";
    WorldData::AddAnimal(baby);
    EXPECT_TRUE(mother->testSafePregnancyLife());
    // The child is found through the common household, so the father gets the same answer as the
    // mother.
    EXPECT_TRUE(father->testSafePregnancyLife());

    // The lost mark comes back while the child is unborn, and only then.
    mother->clrHumanFlags(static_cast<uint32_t>(Flags::Pregnant));
    mother->RecoverPregnant3619();
    EXPECT_TRUE(mother->IsPregnancy());
    mother->clrHumanFlags(static_cast<uint32_t>(Flags::Pregnant));
    // The clock is set to the exact birth moment, the first value at which the child counts as
    // born and the lost mark must stay away.
    SetClock(baby->BirthDay()->Value());
    mother->RecoverPregnant3619();
    EXPECT_FALSE(mother->IsPregnancy()) << "the child is born";
}

TEST_F(BirthTest, IsBabyOfHiddenAndArenaCitizens)
{
    Couple();
    SetClock(ConceptionClock);
    auto baby = HumanData::NewBaby(*mother, "Lia", Info().Today().get(), F, false);
    ASSERT_NE(baby, nullptr);
    EXPECT_FALSE(baby->IsBaby()) << "hidden and unborn";
    // 40 * 16 * 30 = 19200 periods, which is 40 years after the birth, far beyond any age at which
    // a visible citizen is a baby.
    SetClock(baby->BirthDay()->Value() + 40 * PeriodsPerDay * 30);
    // IncDay brings the age up to the moved clock; one call is enough, however many days were
    // skipped.
    baby->IncDay();
    ASSERT_GT(baby->Age(), 0);
    EXPECT_TRUE(baby->IsBaby()) << "hidden and born counts as a baby at any age";
    baby->SetIsHide(false);
    EXPECT_FALSE(baby->IsBaby());
    auto opponent = Person("Opp", M, 0, 0);
    EXPECT_TRUE(opponent->IsBaby());
    // At age 0 the visible citizen is a baby, but the mark of an arena opponent overrules the age.
    opponent->SetIsEnemyPvP(true);
    EXPECT_FALSE(opponent->IsBaby());
}

// ---- Life stages ----

// A conception in the afternoon, the birth on the 25th morning, then toddler, student and adult,
// each morning run in the pipeline's order.
class BirthStory : public BirthTest {
protected:
    // The start of the next day: the Hello phase, the Death phase's births, the Friends phase.
    void Morning()
    {
        // The integer division drops the rest of the day: from 92326 the next morning is (5770 +
        // 1) * 16 = 92336. A call made in the morning still moves on a full day.
        SetClock((Today() / PeriodsPerDay + 1) * PeriodsPerDay);
        // The citizens are collected once, so the later steps do not walk the dictionary while
        // they change its members, and all phases work on the same group.
        std::vector<std::shared_ptr<HumanData>> citizens;
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (HumanData* man = mob->GetHuman()) {
                citizens.push_back(std::static_pointer_cast<HumanData>(mob));
                (void)man;
            }
        }
        for (const auto& man : citizens) {
            if (!man->IsLiving()) {
                continue;
            }
            // Yesterday's mark is cleared in the first phase, ahead of this morning's births in
            // the last loop.
            man->ClrHaveBaby();
            // IncDay stands on the left because it must run every morning, whatever the age. The
            // toddler change needs both its true result and the matching age.
            if (man->IncDay() && man->Age() == ProfileData::AgeTodder) {
                man->ChangeToToddler();
            }
            man->ResetLocalPoint1st();
        }
        // A loop of its own, so that every citizen has finished the first phase before any
        // impression is touched.
        for (const auto& man : citizens) {
            if (man->IsLiving()) {
                man->ToZeroImpression();
            }
        }
        for (const auto& man : citizens) {
            // An unborn child's record stays hidden until its birth moment comes.
            if (man->IsHide() && !man->DeathDay() && man->BirthDay() && man->BirthDay()->Value() <= Today()) {
                man->ChangeToBaby();
            }
        }
        // The place for a conception is freed at the end, after the births of the morning.
        HumanData::ResetDailyPregnancy();
    }

    // The school's admission and graduation (on every day but day 0).
    void School(HumanData& child)
    {
        if (Info().Today()->ValueDay() == GameDate::GraduationDay) {
            return;
        }
        // The branches are exclusive, so a child takes at most one step a day. The group tells the
        // stages apart: a toddler has Unknown, a pupil has School, and a grown citizen matches
        // neither.
        if (child.Age() >= ProfileData::AgeAdult && child.Company() == G::School) {
            child.ChangeToAdult();
        } else if (child.Age() >= ProfileData::AgeStudent && child.Company() == G::Unknown && !child.IsStudent()) {
            child.ChangeToStudent();
        }
    }
};

TEST_F(BirthStory, AChildIsConceivedBornAndGrowsUp)
{
    Couple();
    // The father must be the player before the birth, otherwise the first child would not count
    // for the achievement.
    HumanData::SetPlayerId(Id(father));
    // The story runs for roughly 205 mornings, 25 to the birth and six years of 30 days. 5000 days
    // keep both parents far from the end of their lives.
    HumanDataTestAccess::life(*mother) = 5000;
    HumanDataTestAccess::life(*father) = 5000;
    SetClock(ConceptionClock);
    ASSERT_TRUE(mother->IsEnablePregnancy());
    auto baby = HumanData::NewBaby(*mother, "Lia", Info().Today().get(), F, false);
    ASSERT_NE(baby, nullptr);
    // Without this the unborn child would be missing from DictAnimals, and Morning would never
    // reach its birth.
    WorldData::AddAnimal(baby);
    EXPECT_FALSE(mother->IsEnablePregnancy()) << "one conception a day";

    for (int day = 1; day < 25; ++day) {
        Morning();
    }
    EXPECT_TRUE(baby->IsHide()) << "still unborn after 24 mornings";
    EXPECT_TRUE(mother->IsPregnancy());
    // The 25th morning is (5770 + 25) * 16 = 92720, exactly the birth moment, so the child appears
    // now and not a day earlier.
    Morning();
    EXPECT_FALSE(baby->IsHide());
    EXPECT_TRUE(baby->IsBaby());
    EXPECT_FALSE(mother->IsPregnancy());
    // The family was given the ground floor as its home, yet the baby is placed on the floor
    // above.
    EXPECT_EQ(baby->NowArea(), AreaName::area_castletown_1_1_2F) << "in the mother's bed area";
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstChild)) << "the father is the player";
    EXPECT_EQ(JobOf(*baby), Job::Baby);

    while (baby->Age() < 1) {
        Morning();
    }
    EXPECT_EQ(JobOf(*baby), Job::Toddler);
    EXPECT_EQ(baby->Company(), G::Unknown);
    // The age is raised in Morning before School looks at it, the order in which a day runs. The
    // loop may pass the third birthday by a day, since day 0 admits nobody.
    while (!baby->IsStudent()) {
        Morning();
        School(*baby);
    }
    EXPECT_EQ(baby->Age(), 3);
    EXPECT_EQ(JobOf(*baby), Job::Student);
    EXPECT_EQ(baby->Company(), G::School);
    EXPECT_NE(baby->SchoolPoint(), nullptr);
    while (baby->Company() == G::School) {
        Morning();
        School(*baby);
    }
    EXPECT_EQ(baby->Age(), 6);
    EXPECT_TRUE(baby->IsAdult());
    EXPECT_EQ(JobOf(*baby), Job::People);
    EXPECT_EQ(baby->Company(), G::People);
}

TEST_F(BirthTest, TheFirstParentWithARecordDecidesTheAdultsInstitution)
{
    // Describes the parents' groups and the expected outcome. The last case puts the striker
    // second to show that the partner's group is not used when the first parent has a record.
    struct Case {
        const char* what;
        G leaderGroup;
        G partnerGroup;
        bool leaderIsKing;
        bool elderSibling;
        Job job;
        G group;
    };
    const Case cases[] = {
        {"striker first parent", G::Striker, G::People, false, false, Job::Striker, G::Striker},
        {"king's child without an elder sibling", G::Royal, G::Royal, true, false, Job::KingSuccessor, G::Royal},
        {"king's child with a twin of lower id", G::Royal, G::Royal, true, true, Job::KingChild, G::Royal},
        {"ordinary first parent, striker second", G::People, G::Striker, false, false, Job::People, G::People},
    };
    for (const Case& c : cases) {
        WorldFixture::TearDown();
        SetUp();
        auto dad = Person("Dad", M, 30, 0);
        auto mum = Person("Mum", F, 30, 0);
        HumanDataTestAccess::hcg(*dad) = static_cast<uint8_t>(c.leaderGroup);
        HumanDataTestAccess::hcg(*mum) = static_cast<uint8_t>(c.partnerGroup);
        std::shared_ptr<HumanData> twin;
        if (c.elderSibling) {
            // The twin is created before the child and so gets the lower id, which makes it the
            // elder although both have the same age.
            twin = Person("Twin", M, 6, 1);
        }
        auto child = Person("Kid", M, 6, 1);
        std::vector<uint32_t> children{Id(child)};
        if (twin) {
            // The twin also goes to the front of the household's list, so the list order agrees
            // with the ids.
            children.insert(children.begin(), Id(twin));
        }
        House(1, Id(dad), Id(mum), children);
        MarryInto(dad, 1);
        MarryInto(mum, 1);
        if (c.leaderIsKing) {
            Crown(dad);
        }
        child->ChangeToAdult();
        EXPECT_EQ(JobOf(*child), c.job) << c.what;
        EXPECT_EQ(child->Company(), c.group) << c.what;
        EXPECT_TRUE(child->Profile()->profileFlags() & 2) << c.what;
        // The warrior title comes with the striker's place and must be absent in the other cases.
        EXPECT_EQ(child->TestTitles(static_cast<uint32_t>(HumanData::Titles::Warrior)), c.group == G::Striker) << c.what;
    }
}

TEST_F(BirthTest, TheNewYearKeepsLastYearsStandingAndStartsThePointsAgain)
{
    auto knight = Person("Kay", M, 20, 0);
    knight->IsAdult();
    ASSERT_NE(knight->MatchPointLocal(), nullptr);
    // A semifinal winner: result 7, 3 wins, 250 explore points this year.
    for (int i = 0; i < 3; ++i) {
        knight->MatchPointLocal()->IncWin();
    }
    knight->MatchPointLocal()->SetResult(static_cast<WinLossRecord::ResultCode>(7));
    // The first number counts for this year, the second for the whole life. The new year may clear
    // only the first.
    HumanDataTestAccess::explorePoint(*knight) = EarnedPoints(250, 900);
    HumanDataTestAccess::jobPoint(*knight) = EarnedPoints(40, 100);
    const int32_t standing = knight->TournamentWinPoint();
    // The standing packs three values into one number: 7 * 10000000 for the result, 3 * 100000 for
    // the wins and 250 explore points, together 70300250.
    ASSERT_EQ(standing, 70300250);

    SetClock(GameDate(193, 1, GameDate::Hour::Morning, GameDate::Koku::First).Value());
    knight->ResetLocalPoint1st();
    EXPECT_EQ(WorldData::PeekLocalMatchOld(Id(knight)), 0) << "day 1 changes nothing";
    EXPECT_EQ(knight->ExplorePointLocal(), 250);

    // The clock steps back from day 1 to day 0. Day 1 had to be tried first, because the reset
    // wipes the points that it must leave alone.
    SetClock(GameDate(193, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value());
    knight->ResetLocalPoint1st();
    // The old standing is stored before the points are cleared; in the other order it would be 0.
    EXPECT_EQ(WorldData::PeekLocalMatchOld(Id(knight)), 70300250);
    EXPECT_EQ(knight->ExplorePointLocal(), 0);
    EXPECT_EQ(knight->ExplorePointTotal(), 900);
    EXPECT_EQ(knight->JobPointLocal(), 0);
    EXPECT_EQ(knight->MatchPointLocal()->Win(), 0);
}

// ---- Royal family ----

class RoyalRepairTest : public BirthTest {
protected:
    // The king and queen in the king's home with their son, who married out.
    void Royals()
    {
        king = Person("King", M, 40, 0);
        queen = Person("Queen", F, 40, 0);
        prince = Person("Prince", M, 20, 1);
        // The prince stays listed as a child of the king's household, although he leads household
        // 2. This link is what still shows his descent.
        House(1, Id(king), Id(queen), {Id(prince)})->ChangeHome(AreaData::KingHomes());
        MarryInto(king, 1);
        MarryInto(queen, 1);
        princess = Person("Princess", F, 20, 0);
        House(2, Id(prince), Id(princess));
        MarryInto(prince, 2);
        MarryInto(princess, 2);
        Crown(king);
        // After the crowning, all four are put back to the plain title and group. The repairs must
        // then find the royal rank from the household ties and the crown alone.
        for (const auto& man : {king, queen, prince, princess}) {
            HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(Job::People);
            HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(G::People);
        }
    }

    std::shared_ptr<HumanData> king, queen, prince, princess;
};

TEST_F(RoyalRepairTest, TheRoyalFamilyIsRecognisedAndTheCommonersAreNot)
{
    Royals();
    ASSERT_NE(AreaData::KingHomes(), AreaName::unknown);
    auto commoner = Person("Joe", M, 20, 0);
    House(3, Id(commoner));
    MarryInto(commoner, 3);

    EXPECT_TRUE(prince->recoverRoyal());
    EXPECT_EQ(JobOf(*prince), Job::KingSuccessor);
    EXPECT_TRUE(queen->recoverRoyal());
    // The queen gets this title too; it is the one for the king's spouse, whatever the sex.
    EXPECT_EQ(JobOf(*queen), Job::KingHusband);
    EXPECT_FALSE(commoner->recoverRoyal());

    // The successor's spouse going back to the people stays royal with the people's title.
    princess->ChangeToPeople(false);
    // Group and title are settled separately: the tie to the successor keeps her in the royal
    // group, while the same call puts the commoner among the people.
    EXPECT_EQ(princess->Company(), G::Royal);
    EXPECT_EQ(JobOf(*princess), Job::People);
    commoner->ChangeToPeople(false);
    EXPECT_EQ(commoner->Company(), G::People);
    EXPECT_EQ(JobOf(*commoner), Job::People);
}

TEST_F(RoyalRepairTest, TheRepairRestoresRoyalsAndRetiresALostSuccession)
{
    Royals();
    auto former = Person("Former", M, 20, 0);
    House(3, Id(former));
    MarryInto(former, 3);
    // An outsider with the successor's title but the group People, as a lost succession leaves
    // behind. No tie leads from his household to the king.
    HumanDataTestAccess::jobTitle(*former) = std::make_shared<JobTitle>(Job::KingSuccessor);
    HumanDataTestAccess::hcg(*former) = static_cast<uint8_t>(G::People);

    // The prince is repaired first, so another successor exists when the former one has his turn.
    prince->RecoverRoyal4595();
    EXPECT_EQ(prince->Company(), G::Royal);
    former->RecoverRoyal4595();
    EXPECT_EQ(JobOf(*former), Job::KingChildOld) << "somebody else is the successor";
    EXPECT_EQ(former->Company(), G::People);

    // Only the group People is repaired.
    HumanDataTestAccess::hcg(*queen) = static_cast<uint8_t>(G::Knight);
    queen->RecoverRoyal4595();
    // She is the king's wife and would qualify by her ties, but another group than People ends the
    // repair before they matter.
    EXPECT_EQ(queen->Company(), G::Knight);
    EXPECT_EQ(JobOf(*queen), Job::People);
}

} // namespace
} // namespace kingdom::human_data_birth_test
