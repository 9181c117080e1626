// Tests of the population changes: the couple's life for a child, removing citizens and other beings, the lists of given-up households and the slot households.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"

namespace kingdom::world_data_population_test {
namespace {

// Life is counted in days, so 2 * 30 = 60 stands for two years in the tests below.
constexpr int16_t DaysOfYear = 30;
using Sex = ProfileData::SexCode;

class PopulationTest : public testing::WorldFixture {
protected:
    // Asks the institutions' register, which is separate from the being map: an unborn child is in
    // the map but not here.
    static bool InRegistry(uint32_t id) { return WorldData::Companys()->FindHuman(id) != nullptr; }
    static bool Knows(const HumanData& man, uint32_t who)
    {
        // A citizen may have no friend list at all, which counts as knowing nobody.
        const auto& friends = man.ListFriends();
        return friends && std::any_of(friends->begin(), friends->end(), [who](const FriendInfo& f) { return f.Who() == who; });
    }
    static bool Listed(const WorldData::HumanList& list, uint32_t who)
    {
        return std::any_of(list.begin(), list.end(), [who](const auto& man) { return man->ManId() == who; });
    }
};

TEST_F(PopulationTest, ABabyIsMadeOnlyForACoupleWithLifeAndAHomeAndOnlyInTheBeingMap)
{
    auto husband = AddCitizen("Hal");
    auto wife = AddCitizen("Wyn", 0, 30 * 7, Sex::Female);
    auto family = Household(1, husband, wife);
    husband->SetLife(10 * DaysOfYear);
    // Exactly two years is not enough for the shorter-lived spouse, so the first attempt must fail
    // and leave the number of beings unchanged.
    wife->SetLife(2 * DaysOfYear);
    const int32_t beings = WorldData::AnimalsCount();
    EXPECT_EQ(WorldData::CreateBaby(wife, "Bab", Sex::Male, false), nullptr) << "too little life";
    EXPECT_EQ(WorldData::AnimalsCount(), beings);

    wife->SetLife(10 * DaysOfYear);
    const std::shared_ptr<HumanData> baby = WorldData::CreateBaby(wife, "Bab", Sex::Male, false);
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(WorldData::FindAnimal(baby->ManId()), baby);
    EXPECT_FALSE(InRegistry(baby->ManId())) << "the institutions take it in at its birth";
    EXPECT_TRUE(baby->IsFetus());
    // The child is appended to the household's children, so the newest one is the last id.
    EXPECT_EQ(family->GetChildrenID().back(), baby->ManId());

    // A couple whose household has no home gets no child.
    auto homelessHusband = AddCitizen("Hob");
    auto homelessWife = AddCitizen("Hel", 0, 30 * 7, Sex::Female);
    // The marriage is built by hand with an unknown area as its home. Both spouses get ten years
    // of life below, so the life rule is met and the missing home is what stops the child.
    auto homeless = FamilyData::CreateMarried("Nowhere", AreaName::unknown, homelessHusband->ManId(),
                                              homelessWife->ManId(), Info().Today().get());
    WorldData::ListFamilys().push_back(homeless);
    homelessHusband->Profile()->SetMarriage(homeless->FamilyId());
    homelessWife->Profile()->SetMarriage(homeless->FamilyId());
    homelessHusband->SetLife(10 * DaysOfYear);
    homelessWife->SetLife(10 * DaysOfYear);
    EXPECT_EQ(WorldData::CreateBaby(homelessWife, "Nob", Sex::Male, false), nullptr);
    EXPECT_EQ(WorldData::CreateBaby(nullptr, "Nob", Sex::Male, false), nullptr);
}

TEST_F(PopulationTest, ACoupleNeedsSixYearsOfLifeInOneSpouseAndTwoInTheOther)
{
    struct Case {
        int16_t husbandYears;
        int16_t wifeYears;
        bool expected;
    };
    // The rows sit on the limits. 2 and 10 fails because two is not over two, 6 and 10 passes
    // because the ten is the longer life, and 6 and 6 fails because neither is over six.
    for (const Case& c : {Case{10, 3, true}, Case{3, 10, true}, Case{2, 10, false}, Case{10, 2, false},
                          Case{7, 7, true}, Case{6, 10, true}, Case{6, 6, false}}) {
        // Each round makes household 1 again, so the previous one must be gone or the id would
        // exist twice.
        WorldData::ListFamilys().clear();
        auto husband = AddCitizen("Hal");
        auto wife = AddCitizen("Wyn", 0, 30 * 7, Sex::Female);
        Household(1, husband, wife);
        husband->SetLife(static_cast<int16_t>(c.husbandYears * DaysOfYear));
        wife->SetLife(static_cast<int16_t>(c.wifeYears * DaysOfYear));
        EXPECT_EQ(WorldData::TestMakeBabyLife(wife.get()), c.expected) << c.husbandYears << " / " << c.wifeYears;
    }
    auto single = AddCitizen("Sol", 0, 30 * 7, Sex::Female);
    single->SetLife(10 * DaysOfYear);
    EXPECT_FALSE(WorldData::TestMakeBabyLife(single.get())) << "no husband";
    EXPECT_FALSE(WorldData::TestMakeBabyLife(nullptr));
}

TEST_F(PopulationTest, DeletingALivingCitizenKillsItAndTakesItOutOfEveryList)
{
    // Neither id belongs to a being, so the call reports false and changes nothing.
    EXPECT_FALSE(WorldData::DeleteHuman(0));
    EXPECT_FALSE(WorldData::DeleteHuman(4242));

    auto man = AddCitizen("Ned");
    auto pal = AddCitizen("Pal");
    // Pal counts Ned as a friend beforehand, so the check below can show that the deletion also
    // clears friendships.
    AnimalDataTestAccess::SetFriends(*pal, std::vector<FriendInfo>{FriendInfo(man->ManId())});
    const uint32_t id = man->ManId();
    ASSERT_TRUE(WorldData::DeleteHuman(id));
    EXPECT_FALSE(man->IsLiving());
    EXPECT_EQ(man->NowArea(), AreaData::YomiArea());
    EXPECT_EQ(WorldData::FindAnimal(id), nullptr);
    EXPECT_FALSE(InRegistry(id));
    EXPECT_FALSE(Knows(*pal, id));
    EXPECT_NE(WorldData::FindProfile(id), nullptr) << "the profile outlives the citizen";
}

TEST_F(PopulationTest, ADeadCitizenIsNotKilledAgainButStillMovedAndRemoved)
{
    auto man = AddCitizen("Ned");
    Kill(man);
    const int32_t death = man->DeathDay()->Value();
    // The clock moves on after the death; a second kill would then record a later day and the
    // comparison would fail.
    Info().Today()->Set(Today() + 16, 0.0f);
    ASSERT_TRUE(WorldData::DeleteHuman(man->ManId()));
    EXPECT_EQ(man->DeathDay()->Value(), death);
    EXPECT_EQ(man->NowArea(), AreaData::YomiArea());
    EXPECT_EQ(WorldData::FindAnimal(man->ManId()), nullptr);
    EXPECT_FALSE(InRegistry(man->ManId()));
}

TEST_F(PopulationTest, ARemovedTravellerStaysInTheBeingMapHiddenAndAMonsterKeepsItsTribe)
{
    auto traveller = AddCitizen("Tra");
    traveller->SetCompany(HumanData::Group::Traveler);
    ASSERT_TRUE(WorldData::DeleteHuman(traveller->ManId()));
    // Unlike other citizens, the traveller can still be found by id. It is the hidden flag and its
    // absence from the list of humans that mark it as gone.
    EXPECT_EQ(WorldData::FindAnimal(traveller->ManId()), traveller);
    EXPECT_TRUE(traveller->IsHide());
    EXPECT_FALSE(Listed(WorldData::GetHumans(), traveller->ManId()));

    auto monster = AddBeing<MonsterData>();
    ASSERT_TRUE(WorldData::DeleteHuman(monster->AnimalId()));
    EXPECT_EQ(WorldData::FindAnimal(monster->AnimalId()), nullptr);
    // Other beings are cleaned on removal. A monster is left as it is, because cleaning would
    // reset its tribe.
    EXPECT_EQ(monster->Tribe(), AnimalData::TribeCode::Monster);
}

TEST_F(PopulationTest, RemovingACitizenHasEveryCitizenForgetIt)
{
    auto man = AddCitizen("Ned");
    auto pal = AddCitizen("Pal");
    auto kid = AddCitizen("Kid");
    // Pal has two friends so that the test can tell the removal of one entry from the loss of the
    // whole list.
    AnimalDataTestAccess::SetFriends(*pal, std::vector<FriendInfo>{FriendInfo(man->ManId()), FriendInfo(kid->ManId())});
    WorldData::cleanFriends(nullptr);
    EXPECT_TRUE(Knows(*pal, man->ManId()));
    // This calls the removal itself and not the deletion, so forgetting a citizen belongs to
    // leaving the being map and does not need a death.
    WorldData::RemoveAnimal(man);
    EXPECT_FALSE(Knows(*pal, man->ManId()));
    EXPECT_TRUE(Knows(*pal, kid->ManId()));
}

TEST_F(PopulationTest, TheDietListTakesOnlyNewIdsOfHouseholdsNotGivenUp)
{
    // Household 7 is on the given-up list and 3 is in the caller's own list, so the two reasons
    // for refusal are tested apart.
    WorldData::ListDelFamilys().push_back(MakeFamily(7, "Gone", 0));
    std::vector<uint32_t> list{3};
    EXPECT_FALSE(WorldData::addDietList(list, 0));
    EXPECT_FALSE(WorldData::addDietList(list, 7)) << "given up";
    EXPECT_FALSE(WorldData::addDietList(list, 3)) << "listed";
    EXPECT_EQ(list, (std::vector<uint32_t>{3}));
    EXPECT_TRUE(WorldData::addDietList(list, 5));
    EXPECT_EQ(list, (std::vector<uint32_t>{3, 5}));
    // Clearing the given-up households also lifts their block: 7, refused above, is accepted
    // afterwards.
    WorldData::CleanupFamily();
    EXPECT_TRUE(WorldData::ListDelFamilys().empty());
    EXPECT_TRUE(WorldData::addDietList(list, 7));
}

TEST_F(PopulationTest, ASlotHouseholdIsTheCurrentOrOldHouseholdOfAStoredCharacter)
{
    // Builds a stored character whose profile has the given current and old household. The old one
    // is set first and the marriage then puts the current one in its place.
    const auto slot = [](uint32_t person, uint32_t current, uint32_t old) {
        auto prof = std::make_shared<ProfileData>(person, "Slot", GameDate(0), 20, ProfileData::SexCode::Male, nullptr);
        prof->SetNewPerson(old);
        prof->SetMarriage(current);
        return std::make_shared<SlotPC>(1, nullptr, prof, std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    auto fd = [](uint32_t id) { return MakeFamily(id, "F", 0); };
    EXPECT_FALSE(WorldData::testDelFamilySlot(fd(5).get()));
    Info().AddSlotPC(2, slot(90, 5, 4));
    Info().AddSlotPC(3, slot(91, 0, 8));
    // The slots in use are 2 and 3, so the limit must reach 3 for the search to get to the second
    // character.
    ASSERT_EQ(Info().LimitSlot(), 3);
    EXPECT_TRUE(WorldData::testDelFamilySlot(fd(5).get()));
    EXPECT_TRUE(WorldData::testDelFamilySlot(fd(4).get())) << "the old household counts";
    EXPECT_FALSE(WorldData::testDelFamilySlot(fd(8).get())) << "a slot without a current household";
    EXPECT_FALSE(WorldData::testDelFamilySlot(fd(6).get()));
    // Household 5 matched a slot a moment ago; without save data there are no slots to search and
    // the answer turns to false.
    WorldData::SetSaveData(nullptr);
    EXPECT_FALSE(WorldData::testDelFamilySlot(fd(5).get()));
}

TEST_F(PopulationTest, NoPartiesWaitWithoutThePartyRegistry)
{
    // The area asked for is a real dungeon entrance, so the empty result comes from the missing
    // registry alone.
    WorldData::SetDungeonPartys(nullptr);
    EXPECT_TRUE(WorldData::GetDungeonWaitParty(AreaName::dungeon_1).empty());
}

} // namespace
} // namespace kingdom::world_data_population_test
