// Tests of the kingdom's growth in the morning: who may conceive and who does, engagements of old lovers, a settling traveller, and the birthday glasses.
#include "world/calendar/DailyAngel.h"
#include "society/CompanyTraveler.h"
#include "world/areas/AreaData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/Random.h"
#include "society/FriendInfo.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::daily_angel_people_test {
namespace {

using HumanPtr = std::shared_ptr<HumanData>;
using Hour = GameDate::Hour;

class KingdomGrowth : public testing::KinTree {
protected:
    void SetUp() override
    {
        KinTree::SetUp();
        SetDay(12);
        // Eight free homes: a couple may have up to six children.
        WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(8, AreaName::area_castletown_1_1_1F));
    }

    // An empty world on that day of the year, for each case of a table.
    void FreshWorld(int32_t day)
    {
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(8, AreaName::area_castletown_1_1_1F));
        SetDay(day);
    }

    void SetDay(int32_t day) { Info().Today()->Set(GameDate(200, day, Hour::Morning, GameDate::Koku::First).Value(), 0); }

    // A married couple in household id with that many children, both with years of life left.
    HumanPtr Wife(uint32_t id, int children = 0)
    {
        HumanPtr husband = Person("Hus" + std::to_string(id), M, 8, 0);
        HumanPtr wife = Person("Wif" + std::to_string(id), F, 8, 0);
        std::vector<uint32_t> kids;
        for (int i = 0; i < children; ++i) {
            HumanPtr kid = Person("Kid" + std::to_string(id) + std::to_string(i), F, 3, id);
            HumanDataTestAccess::life(*kid) = 300;
            kids.push_back(Id(kid));
        }
        House(id, Id(husband), Id(wife), kids);
        MarryInto(husband, id);
        MarryInto(wife, id);
        HumanDataTestAccess::life(*husband) = 300;
        HumanDataTestAccess::life(*wife) = 300;
        return wife;
    }

    static uint32_t MotherOf(uint32_t baby)
    {
        const HumanPtr child = WorldData::FindHuman(baby);
        const std::shared_ptr<ProfileData> mum = child && child->Profile() ? child->Profile()->Mother() : nullptr;
        return mum ? mum->ProfileId() : 0;
    }

    static void Lovers(const HumanPtr& a, const HumanPtr& b, FriendRank rank)
    {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            FriendInfo info(to->ManId());
            info.setRank(rank);
            AnimalDataTestAccess::SetFriends(*from, std::vector<FriendInfo>{info});
        }
    }

    DailyAngel angel;
};

TEST_F(KingdomGrowth, TheFirstChildlessWifeConceivesAndOnlyOneChildADay)
{
    HumanPtr first = Wife(1);
    HumanPtr second = Wife(2);
    HumanPtr mother = Wife(3, 1);
    angel.census(Info().Today()->AddDay(1));
    ASSERT_EQ(angel.ListNoChildCouple(), (DailyAngel::HumanList{first, second}));
    ASSERT_EQ(angel.MinChildMama(), mother);
    ASSERT_TRUE(angel.addNewBaby());
    EXPECT_EQ(MotherOf(Info().TodayBaby()), Id(first));
    EXPECT_EQ(angel.MinChildMama(), mother) << "the mother with children is not asked";
    EXPECT_FALSE(angel.addNewBaby()) << "one conception a day";
    EXPECT_TRUE(first->IsPregnancy());
}

// A mother with children conceives in a crowded kingdom only on a holiday.
TEST_F(KingdomGrowth, AMotherWithChildrenInACrowdedKingdom)
{
    for (int32_t day : {12, 15}) {
        SCOPED_TRACE(day);
        FreshWorld(day);
        HumanPtr mother = Wife(1, 1);
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        ASSERT_EQ(fresh.MinChildMama(), mother);
        while (WorldData::AnimalsCount() < 350) {
            AddBeing<HumanData>();
        }
        EXPECT_EQ(fresh.addNewBaby(), day == 15);
        EXPECT_EQ(mother->IsPregnancy(), day == 15);
    }
}

TEST_F(KingdomGrowth, PlayersNeverConceiveHere)
{
    for (bool husbandPlays : {false, true}) {
        SCOPED_TRACE(husbandPlays);
        FreshWorld(12);
        HumanPtr wife = Wife(1);
        HumanData::SetPlayerId(husbandPlays ? Id(wife->GetHusband()) : Id(wife));
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        EXPECT_TRUE(fresh.ListNoChildCouple().empty());
        EXPECT_FALSE(fresh.addNewBaby());
        EXPECT_FALSE(wife->IsPregnancy());
    }
}

TEST_F(KingdomGrowth, TwoSinglesBecomeLoversButNeverThePlayer)
{
    engine::Random::InitState(7);
    HumanPtr he = Person("He", M, 10, 0);
    HumanPtr she = Person("She", F, 10, 0);
    HumanPtr pc = Person("Pc", F, 10, 0);
    for (const HumanPtr& man : {he, she, pc}) {
        HumanDataTestAccess::life(*man) = 300;
        man->SetCompany(HumanData::Group::People);
    }
    House(1, Id(he));
    House(2, Id(she));
    House(3, Id(pc));
    HumanData::SetPlayerId(Id(pc));
    angel.census(Info().Today()->AddDay(1));
    ASSERT_TRUE(angel.makeCouple(ProfileData::AgeAdult + 3));
    EXPECT_EQ(he->FindFriendRank(Id(she)), FriendRank::FreshLover);
    EXPECT_EQ(she->FindFriendRank(Id(he)), FriendRank::FreshLover);
    EXPECT_NE(pc->FindFriendRank(Id(he)), FriendRank::FreshLover);
    EXPECT_FALSE(angel.makeCouple(ProfileData::AgeAdult + 3)) << "nobody free is left";
}

// With three women and no man who can pair, two of them are drawn at most.
TEST_F(KingdomGrowth, ThePairingDrawTakesAboutHalfTheWomen)
{
    engine::Random::InitState(3);
    HumanPtr taken = Person("Tak", M, 10, 0);
    HumanPtr lover = Person("Lov", F, 10, 0);
    Lovers(taken, lover, FriendRank::FreshLover);
    DailyAngel::HumanList women;
    for (int i = 0; i < 3; ++i) {
        women.push_back(Person("W" + std::to_string(i), F, 10, 0));
    }
    const DailyAngel::HumanList men{taken};
    EXPECT_FALSE(angel.makeNewCouple(0, &men, &women));
    EXPECT_EQ(women.size(), 1u) << "one woman was never drawn";
    const DailyAngel::HumanList nobody;
    EXPECT_FALSE(angel.makeNewCouple(0, &nobody, &women));
    EXPECT_FALSE(angel.makeNewCouple(0, &men, nullptr));
}

// More than 60 living citizens: nobody moves in and the call answers false, so the supplement
// stops after one call; with 60 a new adult moves in and the supplement goes on.
TEST_F(KingdomGrowth, ACrowdedKingdomTakesNoNewAdult)
{
    for (int32_t citizens : {60, 61}) {
        SCOPED_TRACE(citizens);
        FreshWorld(12);
        engine::Random::InitState(5);
        for (int32_t i = 0; i < citizens; ++i) {
            HumanPtr kid = Person("Kid" + std::to_string(i), i % 2 ? M : F, 3, 0);
            HumanDataTestAccess::life(*kid) = 300;
        }
        const int32_t before = WorldData::AnimalsCount();
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        EXPECT_EQ(fresh.appendPeople(), citizens == 60);
        EXPECT_EQ(WorldData::AnimalsCount() > before, citizens == 60);
    }
}

// Old lovers on both sides book a wedding and get engaged; a refused engagement cancels the booking.
TEST_F(KingdomGrowth, OldLoversGetEngaged)
{
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        FreshWorld(12);
        HumanPtr he = Person("He", M, 12, 0);
        HumanPtr she = Person("She", F, 12, 0);
        for (const HumanPtr& man : {he, she}) {
            HumanDataTestAccess::life(*man) = 300;
            man->SetCompany(HumanData::Group::People);
        }
        House(1, Id(he));
        House(2, Id(she));
        if (refused) {
            // A traveller may not get engaged.
            HumanDataTestAccess::hcg(*she) = static_cast<uint8_t>(HumanData::Group::Traveler);
        }
        Lovers(he, she, FriendRank::OldLover);
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        EXPECT_TRUE(fresh.stepupLover(ProfileData::AgeAdult + 3));
        const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
        EXPECT_EQ(weddings->Find(he.get()) != nullptr, !refused);
        EXPECT_EQ(he->IsFiance(she.get()), !refused);
    }
}

TEST_F(KingdomGrowth, BirthdayGlassesGoToTheFirstFitCitizen)
{
    // Birthdays today: ages 6, 3 and 11 after the census; a player aged 18.
    std::vector<HumanPtr> people;
    for (uint8_t age : {5, 2, 10, 17}) {
        HumanPtr man = Person("Age" + std::to_string(age), M, age, 0);
        man->Profile()->BirthDay()->Set(GameDate(200 - (age + 1), 12, Hour::Morning, GameDate::Koku::First).Value(), 0);
        HumanDataTestAccess::life(*man) = 300;
        people.push_back(man);
    }
    HumanData::SetPlayerId(Id(people[3]));
    angel.census(Info().Today()->AddDay(1));
    ASSERT_EQ(angel.ListBirthday().size(), 4u);
    int32_t given = 0;
    for (int32_t seed = 0; seed < 200 && given == 0; ++seed) {
        engine::Random::InitState(seed);
        angel.giveBirthdayGlasses();
        for (const HumanPtr& man : people) {
            given += man->IsEquipGlass();
        }
    }
    ASSERT_EQ(given, 1) << "one gift";
    EXPECT_FALSE(people[3]->IsEquipGlass()) << "never the player";
    // The lowest positive minus diligence value among the others, the first of equals.
    HumanPtr expected;
    const auto value = [](const HumanPtr& man) { return man->PositiveValue() - man->DiligenceValue(); };
    for (size_t i = 0; i < 3; ++i) {
        if (!expected || value(people[i]) < value(expected)) {
            expected = people[i];
        }
    }
    EXPECT_TRUE(expected->IsEquipGlass());
}


// A traveller who chose to stay settles in the morning's people supplement, and nobody new is made
// that round; with only seven free houses the traveller stays a traveller.
TEST_F(KingdomGrowth, ASettlingTravellerTakesTheRoundOfANewAdult)
{
    for (const size_t houses : {size_t{8}, size_t{7}}) {
        SCOPED_TRACE(houses);
        FreshWorld(12);
        engine::Random::InitState(154);
        WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(houses, AreaName::area_castletown_1_1_1F));
        HumanData::SetPlayerId(Id(Person("Player", M, 8, 0)));
        const std::vector<AreaName> homes = AreaData::TravelerHomes();
        ASSERT_FALSE(homes.empty());
        HumanPtr guest = WorldData::CreateTraveler(homes.front(), F, 8, nullptr, nullptr, std::nullopt, std::nullopt,
                                                   nullptr, nullptr);
        ASSERT_NE(guest, nullptr);
        guest->SetIsNewPeople(true);
        WorldData::Companys()->Traveler->setLeftTravel(guest, 5);
        const int32_t before = WorldData::AnimalsCount();
        DailyAngel fresh;
        fresh.census(Info().Today()->AddDay(1));
        const bool more = fresh.appendPeople();
        if (houses == 8) {
            EXPECT_FALSE(guest->IsTraveler()) << "she settled";
            EXPECT_EQ(WorldData::Companys()->Traveler->DebugCountMeibo(), 0);
            EXPECT_FALSE(more) << "the round ends with her";
            EXPECT_EQ(WorldData::AnimalsCount(), before) << "no new adult";
        } else {
            EXPECT_TRUE(guest->IsTraveler());
            EXPECT_EQ(WorldData::Companys()->Traveler->DebugCountMeibo(), 1);
        }
    }
}

} // namespace
} // namespace kingdom::daily_angel_people_test
