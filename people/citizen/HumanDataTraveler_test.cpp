// Tests of travellers and changes of institution: a recycled traveller, settling as a citizen, and joining the farmers or the gunners at a rank.
#include "people/citizen/HumanData.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/family/FamilyData.h"
#include "people/profile/JobTitle.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/FriendInfo.h"
#include "testing/AreaTableFolder.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_traveler_test {
namespace {

using A = AreaName;
using G = HumanData::Group;
using Job = JobTitle::Index;
// The title flags (the enumeration shares its name with the accessor).
constexpr uint32_t MasterFarmer = static_cast<uint32_t>(HumanData::Titles::MasterFarmer);
constexpr uint32_t BestWorker = static_cast<uint32_t>(HumanData::Titles::BestWorker);
constexpr uint32_t GunnerTitle = static_cast<uint32_t>(HumanData::Titles::Gunner);

// Both areas are written as residences in SetUp. Citizens start in ResA, and ResB is where a
// change of home has to lead, so a home that stayed put would show.
constexpr A ResA = A::area_suburb1_1;
constexpr A ResB = A::area_suburb1_2;

// Adds an area table with two residences and a fixed date to the family tree fixture. Every
// citizen made here heads a household of its own, so changing one citizen's home or institution
// does not involve relatives.
class TravelerTest : public testing::KinTree {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the folder exists only inside
        // its lifetime.
        testing::KinTree::SetUp();
        folder.emplace("traveler_test_");
        for (const char* names : {"NameMale_en.txt", "NameFemale_en.txt", "NameFamily_en.txt", "HairColor.txt"}) {
            folder->CopyShipped(names);
        }
        folder->WriteAreas(R"({
            "area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "100"},
            "area_suburb1_2": {"type": "Home", "keyword": "Residence", "price": "100"}})");
        // A fixed date keeps whatever is reckoned from today, such as an age, the same in every
        // run.
        Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    void TearDown() override
    {
        folder.reset();
        testing::KinTree::TearDown();
    }
    // An adult commoner leading a household of its own in that home.
    std::shared_ptr<HumanData> Citizen(const std::string& name, A home)
    {
        // The person takes the current family number and MakeFamily then uses the same number
        // before raising it, so man and family agree: the first citizen gets 100 for both, the
        // next 101.
        auto man = Person(name, M, 20, nextFamily);
        auto family = MakeFamily(nextFamily++, name + "son", man->ManId());
        family->ChangeHome(home);
        WorldData::ListFamilys().push_back(family);
        // Only the institution is set. The job stays 0, which the farmers' test reads back after a
        // refused change.
        man->SetCompany(G::People);
        return man;
    }
    static bool HasTitle(const HumanData& man, uint32_t title) { return man.TestTitles(title); }

    std::optional<testing::AreaTableFolder> folder;
    uint32_t nextFamily = 100;
};

TEST_F(TravelerTest, ARecycledTravellerArrivesFreshAtThePort)
{
    // The old life is filled with values that differ from a fresh traveller's: weapon, skills,
    // friends, money and marker. Whatever recycling failed to clear would show below.
    auto old = Citizen("Oldname", ResA);
    AnimalDataTestAccess::SetEquipWeapon(*old, WeaponData(5, 0, 1));
    AnimalDataTestAccess::SetEquipSkills(*old, std::vector<SkillData>(1));
    AnimalDataTestAccess::SetFriends(*old, std::vector<FriendInfo>(3));
    old->SetMoney(900);
    old->SetMarker(3);
    // A fixed seed makes the drawn name, life and abilities repeatable.
    engine::Random::InitState(77);
    old->RecycleTraveler(ProfileData::SexCode::Female, 20, ResB);

    // The bound takes the longest life, LimitLifeDay + 150 days, and subtracts the 20 years the
    // newcomer has already behind him.
    EXPECT_LE(old->Life(), GameDate::LimitLifeDay + 150 - 20 * ProfileData::DaysOfYear) << "life less the years lived";
    EXPECT_EQ(old->Profile()->Age(), 20);
    EXPECT_TRUE(old->Profile()->IsAdmission());
    EXPECT_TRUE(old->Profile()->IsGraduation());
    EXPECT_TRUE(old->IsFemale());
    // A missing skill list and an empty one both count as no skills.
    EXPECT_FALSE(old->EquipSkills() && !old->EquipSkills()->empty());
    EXPECT_FALSE(old->EquipWeapon().IsExist());
    EXPECT_EQ(old->ListFriendsCount(), 0);
    EXPECT_EQ(old->Money(), 0);
    EXPECT_EQ(old->Marker(), 0);
    // The two ranges cannot meet: the highest Now is 109 and the lowest Max 140, so each ability
    // has at least 31 left to grow.
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        const AnimalData::Param ability = old->GetParam(code);
        EXPECT_GE(ability.Now, 90);
        EXPECT_LE(ability.Now, 109);
        EXPECT_GE(ability.Max, 140);
        EXPECT_LE(ability.Max, 149);
    }
    // An empty optional also differs from "Oldname", so the next line has to check that there is a
    // name at all.
    EXPECT_NE(old->Name(), std::optional<std::string>("Oldname"));
    EXPECT_TRUE(old->Name().has_value());
    EXPECT_EQ(old->Company(), G::Traveler);
    EXPECT_EQ(old->CurrentJob(), static_cast<uint8_t>(Job::Traveler));
    EXPECT_EQ(old->NowArea(), WorldData::NewPortArea());
    EXPECT_EQ(old->HomeArea(), ResB);
}

// The same guest tries three times: with no free house, with ResB free, and again once settled.
// Only the second try may change anything.
TEST_F(TravelerTest, ATravellerSettlesOnlyInAFreeHouse)
{
    auto guest = Citizen("Guest", ResA);
    guest->ChangeToTraveler(false, nullptr);
    Citizen("Neighbour", ResB);
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{});
    EXPECT_FALSE(guest->ChangeFromTravelerToPeople()) << "every house lived in";
    EXPECT_EQ(guest->Company(), G::Traveler);
    EXPECT_EQ(guest->PeopleDays(), 0);

    // The list is set by hand and it alone decides: the guest gets ResB although Neighbour's
    // household has its home there.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{ResB});
    ASSERT_TRUE(guest->ChangeFromTravelerToPeople());
    EXPECT_EQ(guest->HomeArea(), ResB);
    EXPECT_EQ(guest->Company(), G::People);
    EXPECT_EQ(guest->CurrentJob(), static_cast<uint8_t>(Job::People));
    EXPECT_TRUE(guest->TestNewPeopleToday());
    // Settling takes the house off the free list, so the next traveller is not offered it.
    EXPECT_FALSE(WorldData::TestFreeHouse(ResB));
    EXPECT_FALSE(guest->ChangeFromTravelerToPeople()) << "only a traveller settles";
}

TEST_F(TravelerTest, JoiningTheFarmersTakesTheRankBandsJobAndNothingPastTheLast)
{
    auto man = Citizen("Farmer", ResA);
    // The bands hold 3, 10 and 20 ranks, so 0 to 32 are valid and 33 is the first one refused.
    man->ChangeToFarmer(33);
    EXPECT_EQ(man->Company(), G::People) << "past A + B + C nothing changes";
    EXPECT_EQ(man->CurrentJob(), 0);
    EXPECT_FALSE(HasTitle(*man, BestWorker));

    struct Case {
        int32_t rank;
        Job job;
        bool master;
    };
    // The ranks stand at the band edges: 2 and 3 part the leaders from the caretakers, 12 and 13
    // the caretakers from the admins. The master title goes with the first band only, while
    // BestWorker comes with every accepted rank.
    const Case cases[] = {{0, Job::FarmerLeader, true}, {2, Job::FarmerSubLeader, true},
                          {3, Job::FarmerCaretakers, false}, {12, Job::FarmerCaretakers, false},
                          {13, Job::FarmerAdmin, false}, {32, Job::FarmerAdmin, false}};
    for (const Case& c : cases) {
        // A new citizen for each rank, so that a title won in one case cannot pass for one won in
        // the next.
        auto farmer = Citizen("F" + std::to_string(c.rank), ResA);
        farmer->ChangeToFarmer(c.rank);
        EXPECT_EQ(farmer->CurrentJob(), static_cast<uint8_t>(c.job)) << c.rank;
        EXPECT_EQ(farmer->Company(), G::Farmer) << c.rank;
        EXPECT_EQ(farmer->Rank(), c.rank) << c.rank;
        EXPECT_EQ(HasTitle(*farmer, MasterFarmer), c.master) << c.rank;
        EXPECT_TRUE(HasTitle(*farmer, BestWorker)) << c.rank;
    }
}

TEST_F(TravelerTest, APresidentJoiningTheGunnersIsChairpersonInTheGunners)
{
    auto president = Citizen("President", ResA);
    // The presidency has to be in place before the change, because it turns the job into
    // Chairperson. Institution, rank and title are still those of a gunner.
    WorldData::Companys()->SetNewPresident(president);
    president->ChangeToGunner(5);
    EXPECT_EQ(president->CurrentJob(), static_cast<uint8_t>(Job::Chairperson));
    EXPECT_EQ(president->Company(), G::Gunner);
    EXPECT_EQ(president->Rank(), 5);
    EXPECT_TRUE(HasTitle(*president, GunnerTitle));

    auto late = Citizen("Late", ResA);
    // Rank 16 is refused and leaves the citizen among the people; rank 4 is accepted and, without
    // the presidency, gives the plain Gunner job.
    late->ChangeToGunner(16);
    EXPECT_EQ(late->Company(), G::People);
    auto gunner = Citizen("Gunner", ResA);
    gunner->ChangeToGunner(4);
    EXPECT_EQ(gunner->CurrentJob(), static_cast<uint8_t>(Job::Gunner));
}

} // namespace
} // namespace kingdom::human_data_traveler_test
