// Tests of the travellers: departures one a day, reused departed travellers, commoners crowded out into the taverns, migrant codes, the player's stay and which traveller settles when houses are free.
#include <gtest/gtest.h>

#include "people/citizen/HumanDataTestAccess.h"

#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/WorldFixture.h"
#include "testing/MasterRows.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/Random.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_traveler_test {
namespace {
using Group = HumanData::Group;
using Sex = ProfileData::SexCode;

// Checks the traveller registry through the stays it lists and the citizens they point to. Tests
// put people in the world, give them days with setLeftTravel, run one operation such as GoodBye or
// Travel2People, and compare both sides afterwards. Citizen makes a person in a chosen group
// without a stay, while Lodger and the free function Guest house a traveller and enter the stay
// too. The order of entry matters, because stays are checked by position. A test that resets the
// world must register new save data and companies and fetch travelers again before using it.
class CompanyTravelerTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        travelers = WorldData::Companys()->Traveler.get();
        ASSERT_NE(travelers, nullptr);
    }

    // Makes a citizen of the given age in the given group. With 30 days to a year, age 8 passes 8
    // * 30 + 3 = 243, a few days into the year, so the day added next does not change the age.
    std::shared_ptr<HumanData> Citizen(const std::string& name, int32_t age, Group group = Group::People)
    {
        auto man = AddCitizen(name, nextFamily++, age * 30 + 3);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }

    // A traveller living in the home, staying the days.
    std::shared_ptr<HumanData> Lodger(AreaName home, int32_t left)
    {
        auto man = WorldData::CreateTraveler(home, Sex::Male, 8, nullptr, nullptr, std::nullopt, std::nullopt, nullptr,
                                             nullptr);
        // When no traveller could be made, no stay is entered and the caller gets null, which the
        // tests assert against.
        if (man) {
            travelers->setLeftTravel(man, left);
        }
        return man;
    }

    CompanyTraveler* travelers = nullptr;
    // Goes up with each Citizen call and is not set back when a test resets the world, so citizens
    // of one test do not share a family number.
    uint32_t nextFamily = 900;
};

TEST_F(CompanyTravelerTest, OnlyTheFirstEndedStayLeavesEachDay)
{
    auto first = Citizen("First", 8, Group::Traveler);
    auto second = Citizen("Second", 8, Group::Traveler);
    auto staying = Citizen("Staying", 8, Group::Traveler);
    // The days run 1, 1, 5, then 0, 0, 4 after the first call, which removes only First. The
    // second call brings Second to -1 and Staying to 3, so a stay must count as ended below zero
    // as well as at zero.
    travelers->setLeftTravel(first, 1);
    travelers->setLeftTravel(second, 1);
    travelers->setLeftTravel(staying, 5);

    EXPECT_EQ(travelers->GoodBye(), first->FullName());
    ASSERT_EQ(travelers->DebugCountMeibo(), 2);
    EXPECT_EQ(travelers->LeftTravel()[0].Left(), 0) << "the second waits a day";
    EXPECT_EQ(travelers->GoodBye(), second->FullName());
    EXPECT_EQ(travelers->DebugCountMeibo(), 1);
    EXPECT_EQ(travelers->LeftTravel()[0].Left(), 3);
    // Staying still has 2 days after this third countdown, so nobody leaves and no name is
    // returned.
    EXPECT_EQ(travelers->GoodBye(), std::nullopt);
}

TEST_F(CompanyTravelerTest, ThePlayerFallsIllInsteadOfLeaving)
{
    auto player = Citizen("Player", 6, Group::Traveler);
    // Must come before GoodBye, which tells the player from other travellers by this id.
    HumanData::SetPlayerId(player->ManId());
    travelers->setLeftTravel(player, 1);
    EXPECT_EQ(travelers->LeftDayTravelerPC(), 1);
    // The name is returned although the player does not go, so a name alone does not prove that a
    // stay was removed.
    EXPECT_EQ(travelers->GoodBye(), player->FullName());
    EXPECT_TRUE(player->IsCriticalCondition());
    EXPECT_EQ(travelers->DebugCountMeibo(), 1) << "the player's stay stays";
    EXPECT_EQ(WorldData::FindHuman(player->ManId()), player);
    // The player is critically ill by now, which is what makes this call delete the stay that
    // GoodBye had kept.
    travelers->CleanOldTravelPC();
    EXPECT_EQ(travelers->DebugCountMeibo(), 0);
    // -1 means that there is no stay at all, as opposed to 0, a stay that has run out.
    EXPECT_EQ(travelers->LeftDayTravelerPC(), -1);
}

TEST_F(CompanyTravelerTest, MoreThanThreeDepartedTravellersAreReused)
{
    // 3 and 4 lie on either side of the limit: with three departed a new traveller is made, with
    // four one of them comes back.
    for (const int dead : {3, 4}) {
        SCOPED_TRACE(dead);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        // The reset and the new CompanyData leave the earlier pointer stale, so it is fetched
        // again in each round.
        travelers = WorldData::Companys()->Traveler.get();
        std::vector<uint32_t> departed;
        for (int i = 0; i < dead; ++i) {
            auto man = Citizen("Gone" + std::to_string(i), 9, Group::Traveler);
            Kill(man);
            // The id is kept because a reused traveller is recognised by it after being brought
            // back to life.
            departed.push_back(man->ManId());
        }
        const std::shared_ptr<HumanData> came = travelers->Welcome(Sex::Female);
        ASSERT_NE(came, nullptr) << "every tavern is free";
        const bool reused = std::find(departed.begin(), departed.end(), came->ManId()) != departed.end();
        EXPECT_EQ(reused, dead == 4);
        EXPECT_TRUE(came->IsLiving());
        EXPECT_TRUE(came->IsTraveler());
        // The departed were never given stays, so the single entry belongs to the arrival.
        ASSERT_EQ(travelers->DebugCountMeibo(), 1);
        EXPECT_GE(travelers->LeftTravel()[0].Left(), 10);
        EXPECT_LE(travelers->LeftTravel()[0].Left(), 14);
    }
}

TEST_F(CompanyTravelerTest, MigrantCodesAreExactly28PlainCharacters)
{
    // The lengths 27 and 29 enclose the one accepted length. The last case adds a single four-byte
    // UTF-8 character to 27 letters: that is 28 characters but 31 bytes, so a plain character
    // count would let it through and the rule against symbols has to refuse it.
    const struct {
        std::string code;
        bool ok;
    } cases[] = {
        {std::string(28, 'a'), true},
        {std::string(27, 'a'), false},
        {std::string(29, 'a'), false},
        {"", false},
        {std::string(27, 'a') + "\xF0\x9F\x98\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompanyTraveler::CheckMakeGuestPassword(c.code), c.ok) << c.code;
    }
}

TEST_F(CompanyTravelerTest, CrowdedOutCommonersComeFromTheLargestAgeGroups)
{
    // 5 aged 6, 8 aged 7 and 3 aged 8: ages 6 and 7 are candidates, age 7 first.
    struct Case {
        const char* what;
        bool sevensFit, sixesFit;
        // The age of the commoner expected to leave, or -1 when nobody may.
        int32_t expectAge;
    };
    for (const Case& c : {Case{"all fit", true, true, 7}, Case{"no seven fits", false, true, 6},
                          Case{"no six or seven fits", false, false, -1}}) {
        SCOPED_TRACE(c.what);
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        travelers = WorldData::Companys()->Traveler.get();
        // People who do not fit are made knights: they still count towards the size of their age
        // group but cannot be chosen. The three aged 8 are commoners in every case, yet in the
        // last one nobody leaves, because their group is too small to be a candidate.
        for (const auto& [age, count, fits] : {std::tuple{6, 5, c.sixesFit}, std::tuple{7, 8, c.sevensFit}, std::tuple{8, 3, true}}) {
            for (int i = 0; i < count; ++i) {
                Citizen("Age" + std::to_string(age) + "_" + std::to_string(i), age, fits ? Group::People : Group::Knight);
            }
        }
        const std::shared_ptr<HumanData> gone = travelers->People2Travel();
        if (c.expectAge < 0) {
            EXPECT_EQ(gone, nullptr);
            continue;
        }
        ASSERT_NE(gone, nullptr);
        EXPECT_EQ(gone->Age(), c.expectAge);
        EXPECT_TRUE(gone->IsTraveler());
        // The new stay is appended, so it is the last entry, and it lasts a single day.
        EXPECT_EQ(travelers->LeftTravel().back().Left(), 1);
    }
}

TEST_F(CompanyTravelerTest, TheNewPlayerArrivesAsATravellerOfThirtyDaysAtThePort)
{
    Master::Initialize();
    // The glass in the starting kit needs both rows: the item's effect_value of 1 matches the
    // accessory row numbered 1 below.
    testing::AddBagItemRow(ItemLabel::InitialGlass, {{"type", "Accessory"}, {"effect_value", "1"}});
    testing::AddAccessoryRow(1, "Glass");
    // Gives the world a current area beforehand, so the later comparison with the port shows that
    // MakePlayer set it.
    WorldData::SaveCurrentAreaName(AreaName::area_castletown_1_1_1F);
    const std::shared_ptr<HumanData> player =
        travelers->MakePlayer("Ada", "Vale", Sex::Female, nullptr, nullptr, true);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(HumanData::PlayerId(), player->ManId());
    EXPECT_TRUE(player->IsTraveler());
    EXPECT_EQ(player->Age(), ProfileData::AgeAdult);
    EXPECT_EQ(player->Profile()->Name(), "Ada");
    EXPECT_EQ(travelers->LeftDayTravelerPC(), 30);
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), WorldData::NewPortArea());
    const std::vector<AreaName> homes = AreaData::TravelerHomes();
    EXPECT_NE(std::find(homes.begin(), homes.end(), player->HomeArea()), homes.end());
    ASSERT_NE(player->Accessory(), nullptr);
    EXPECT_EQ(player->Accessory()->GetCurrentEquip(AccessoryType::Glass), ItemLabel::InitialGlass);
    // MakePlayer hands out the kit with recording switched off, so the list must exist, be empty
    // and accept entries again afterwards.
    const std::shared_ptr<ObtainedList>& obtained = Info().ObtainedList();
    ASSERT_NE(obtained, nullptr);
    EXPECT_EQ(obtained->Count(), 0) << "the starting items are not recorded";
    EXPECT_FALSE(obtained->NotRecord()) << "recording resumes";
}

TEST_F(CompanyTravelerTest, WithoutAFreeHomeTheNewPlayerTakesTheShortestStayOrBecomesACommoner)
{
    const std::vector<AreaName> homes = AreaData::TravelerHomes();
    ASSERT_FALSE(homes.empty());
    // One lodger per home: the one with the fewest days left (the first of equals) makes room.
    std::vector<std::shared_ptr<HumanData>> lodgers;
    for (size_t i = 0; i < homes.size(); ++i) {
        // The first home gets 9 days and the others 3, so the shortest stay is not simply the
        // first entry, and the tie among the others must fall to index 1.
        lodgers.push_back(Lodger(homes[i], i == 0 ? 9 : 3));
        ASSERT_NE(lodgers.back(), nullptr);
    }
    ASSERT_EQ(travelers->CountFreeHome(), 0);
    const std::shared_ptr<HumanData> player = travelers->MakePlayer("Bo", "Reed", Sex::Male, nullptr, nullptr, false);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(lodgers[1]->IsLiving()) << "the first of the shortest stays is deleted";
    EXPECT_TRUE(lodgers[2]->IsLiving());
    // One deletion is enough here: the player moves into the home that the deleted lodger left.
    EXPECT_EQ(player->HomeArea(), homes[1]);
    EXPECT_TRUE(player->IsTraveler());
    EXPECT_EQ(HumanData::PlayerId(), player->ManId());

    // Five lodgers in one home and every other home taken: four deletions do not free it, so the
    // player becomes a commoner in a free house.
    WorldData::Reset();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    travelers = WorldData::Companys()->Traveler.get();
    for (int i = 0; i < 5; ++i) {
        // These stays last 1 to 5 days against 20 elsewhere, so the four shortest, 1 to 4, are all
        // in this home. The lodger with 5 days remains and keeps it occupied.
        ASSERT_NE(Lodger(homes[0], 1 + i), nullptr);
    }
    for (size_t i = 1; i < homes.size(); ++i) {
        ASSERT_NE(Lodger(homes[i], 20), nullptr);
    }
    const std::shared_ptr<HumanData> commoner = travelers->MakePlayer("Cy", "Moss", Sex::Male, nullptr, nullptr, false);
    ASSERT_NE(commoner, nullptr);
    EXPECT_FALSE(commoner->IsTraveler());
    EXPECT_EQ(HumanData::PlayerId(), commoner->ManId());
    // With n homes there were 5 + (n - 1) lodgers. Taking away four leaves n, and the player adds
    // no stay.
    EXPECT_EQ(travelers->DebugCountMeibo(), static_cast<int32_t>(homes.size())) << "at most four deleted";
    EXPECT_EQ(travelers->LeftDayTravelerPC(), -1);
}

// A traveller of that sex in the first traveller home, staying the days, marked as a new citizen or not.
std::shared_ptr<HumanData> Guest(CompanyTraveler* travelers, Sex sex, int32_t left, bool newPeople)
{
    const std::vector<AreaName> homes = AreaData::TravelerHomes();
    // All guests share the first home, so the number of guests in a case does not depend on how
    // many homes there are.
    auto man = homes.empty() ? nullptr
                             : WorldData::CreateTraveler(homes.front(), sex, 8, nullptr, nullptr, std::nullopt,
                                                         std::nullopt, nullptr, nullptr);
    if (man) {
        // The mark decides who is preferred: Travel2People looks at new citizens before it
        // compares days left.
        man->SetIsNewPeople(newPeople);
        travelers->setLeftTravel(man, left);
    }
    return man;
}

// Leaves that many ordinary houses free.
void FreeHouses(size_t count)
{
    std::vector<AreaName> homes = AreaData::HomeAreas();
    // Guards the resize, which would pad a shorter list with default values instead of cutting it.
    ASSERT_GE(homes.size(), count);
    homes.resize(count);
    WorldData::SetAreaFreeHouseNormal(homes);
}

TEST_F(CompanyTravelerTest, WhichTravellerSettles)
{
    struct Stay {
        Sex sex;
        int32_t left;
        bool newPeople;
    };
    struct Case {
        const char* what;
        size_t freeHouses;
        Sex wanted;
        std::vector<Stay> stays;
        int settles; // index into stays, -1 for nobody
    };
    // The cases follow the order of the rules. New citizens go first even with more days left: in
    // the first case the woman with 9 days beats the unmarked one with 1. Without new citizens at
    // least three travellers are needed, and the fewest days decide, within the wanted sex if it
    // is present. In the fifth case the man with 4 days is therefore taken over the woman with 2.
    // Seven free houses are too few for anyone to settle, even a new citizen.
    const std::vector<Case> cases{
        {"new citizens of both sexes: the woman", 8, Sex::Female,
         {{Sex::Male, 2, true}, {Sex::Female, 9, true}, {Sex::Female, 1, false}}, 1},
        {"only men among the new citizens: the man", 8, Sex::Female,
         {{Sex::Female, 1, false}, {Sex::Male, 9, true}, {Sex::Female, 2, false}}, 1},
        {"no new citizen and two travellers: nobody", 8, Sex::Unknown, {{Sex::Male, 1, false}, {Sex::Female, 2, false}},
         -1},
        {"no new citizen and three travellers: the fewest days left", 8, Sex::Unknown,
         {{Sex::Male, 6, false}, {Sex::Female, 2, false}, {Sex::Male, 4, false}}, 1},
        {"three travellers: the fewest days left of the wanted sex", 8, Sex::Male,
         {{Sex::Male, 6, false}, {Sex::Female, 2, false}, {Sex::Male, 4, false}}, 2},
        {"three travellers, none of the wanted sex: the fewest days left", 8, Sex::Female,
         {{Sex::Male, 6, false}, {Sex::Male, 3, false}, {Sex::Male, 4, false}}, 1},
        {"only seven free houses: nobody", 7, Sex::Female, {{Sex::Female, 9, true}, {Sex::Male, 1, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case to get a fresh world and registry, so that stays and houses
        // from the previous case do not count.
        SetUp();
        // A fixed seed keeps any random choice the same from run to run.
        engine::Random::InitState(154);
        FreeHouses(c.freeHouses);
        // The player is a commoner without a stay, so the registry holds only the guests of the
        // case.
        HumanData::SetPlayerId(Citizen("Player", 8)->ManId());
        std::vector<std::shared_ptr<HumanData>> guests;
        for (const Stay& stay : c.stays) {
            guests.push_back(Guest(travelers, stay.sex, stay.left, stay.newPeople));
            ASSERT_NE(guests.back(), nullptr);
        }
        // A registry starts out as changed, so the flag is cleared to show that the settling
        // itself sets it.
        travelers->SetIsChanged(false);
        const std::shared_ptr<HumanData> settled = travelers->Travel2People(c.wanted);
        if (c.settles < 0) {
            EXPECT_EQ(settled, nullptr);
            // When nobody settles, no stay may be lost either.
            EXPECT_EQ(travelers->DebugCountMeibo(), static_cast<int32_t>(c.stays.size()));
            continue;
        }
        ASSERT_EQ(settled, guests[static_cast<size_t>(c.settles)]);
        EXPECT_FALSE(settled->IsTraveler());
        EXPECT_EQ(settled->Company(), Group::People);
        EXPECT_EQ(travelers->DebugCountMeibo(), static_cast<int32_t>(c.stays.size()) - 1) << "its stay is over";
        EXPECT_TRUE(travelers->IsChanged());
        // Settling uses up exactly one house, for example 8 free before and 7 after.
        EXPECT_EQ(WorldData::CountFreeHouseNormal(), static_cast<int32_t>(c.freeHouses) - 1) << "it took a house";
    }
}

TEST_F(CompanyTravelerTest, WithoutAFreeHouseNobodySettles)
{
    HumanData::SetPlayerId(Citizen("Player", 8)->ManId());
    auto guest = Guest(travelers, Sex::Female, 5, true);
    ASSERT_NE(guest, nullptr);
    // Commoners take every house there is.
    for (int i = 0; i < 1000 && WorldData::CreateAdult("Ada", "Vale", Sex::Female); ++i) {
    }
    // Cleared so that the check after the refused move can tell whether the registry was touched.
    travelers->SetIsChanged(false);
    // The house has to be found before the stay is removed; in the other order a refusal would
    // leave a traveller without an entry.
    EXPECT_FALSE(travelers->ChangeTraveler2People(guest));
    EXPECT_TRUE(guest->IsTraveler());
    EXPECT_EQ(travelers->DebugCountMeibo(), 1) << "the entry stays";
    EXPECT_EQ(travelers->LeftTravel()[0].Left(), 5);
    EXPECT_FALSE(travelers->IsChanged());
    EXPECT_EQ(travelers->ScanNewStriker(), nullptr) << "nor for the strikers";
    EXPECT_EQ(travelers->DebugCountMeibo(), 1);

    // With a house free again the traveller settles there.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{AreaData::HomeAreas().front()});
    // The guest refused above is still eligible. With a single house free, the home it receives
    // can only be that one.
    EXPECT_EQ(travelers->ScanNewStriker(), guest);
    EXPECT_EQ(guest->HomeArea(), AreaData::HomeAreas().front());
    EXPECT_EQ(travelers->DebugCountMeibo(), 0);
}

} // namespace
} // namespace kingdom::company_traveler_test
