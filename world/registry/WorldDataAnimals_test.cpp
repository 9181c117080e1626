// Tests of the world registry's population: the being map, citizens and their caches, the player's area lists and queues, lookups, sorting and the save-file names.
#include "world/registry/WorldData.h"

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/StewardData.h"
#include "testing/WorldFixture.h"

namespace kingdom::world_data_animals_test {
namespace {

// Checks the world registry through its static interface: adding, replacing and removing beings,
// the cached lookups, the area lists and the delay queue, name search, sorting, traffic counts and
// save-file names. The tests on this fixture build a small population with its helpers and then
// compare lists by id, in order, so they pin down both membership and sequence. The tests of files
// and notices use no fixture and work on the static state directly.
class WorldPopulation : public testing::WorldFixture {
protected:
    // The auto parameter lets one helper serve lists of beings, citizens and single kinds. A null
    // entry shows up as 0 instead of crashing the test.
    static std::vector<uint32_t> Ids(const auto& list)
    {
        std::vector<uint32_t> ids;
        for (const auto& mob : list) {
            ids.push_back(mob ? mob->AnimalId() : 0);
        }
        return ids;
    }
};

// Covers both ways an id can come back: after a removal it goes to the end, while a replacement
// takes over the existing entry.
TEST_F(WorldPopulation, TheBeingMapKeepsInsertionOrderAndReplacesBySameId)
{
    auto a = AddBeing<MofuData>();
    auto b = AddBeing<LadaData>();
    auto c = AddBeing<MofuData>();
    WorldData::RemoveAnimal(a);
    WorldData::AddAnimal(a); // back in, now last
    EXPECT_EQ(Ids(WorldData::GetMofuListArea(AreaName::area_port1)), (std::vector<uint32_t>{c->AnimalId(), a->AnimalId()}));

    // A citizen takes over the id of a lada, so the stored kind changes while the number of beings
    // stays at 3.
    auto replacement = std::make_shared<HumanData>(b->AnimalId());
    WorldData::AddAnimal(replacement);
    EXPECT_EQ(WorldData::FindAnimal(b->AnimalId()), replacement);
    EXPECT_EQ(WorldData::AnimalsCount(), 3);
    EXPECT_EQ(WorldData::FindAnimal(0), nullptr);
    EXPECT_FALSE(WorldData::IsExistAnimal(999));
    WorldData::AddAnimal(nullptr);
    EXPECT_EQ(WorldData::AnimalsCount(), 3);
}

// Goes through FindHuman's sources in turn, then checks that the player cache lets go on a change
// of player and on a removal.
TEST_F(WorldPopulation, FindHumanCachesAndPlayerDataFollowsANewPlayer)
{
    auto ann = AddCitizen("Ann");
    auto ben = AddCitizen("Ben");
    EXPECT_EQ(WorldData::FindHuman(ann->ManId()), ann);
    EXPECT_EQ(WorldData::FindHuman(0), nullptr);
    EXPECT_EQ(WorldData::FindHuman(ben->ManId() + 10), nullptr);
    // A citizen only in the being map is still found.
    auto born = AnimalData::Create<HumanData>(Info().Today().get());
    // Only the being map knows this citizen, so the search has to go on past the company registry.
    WorldData::AddAnimal(born);
    EXPECT_EQ(WorldData::FindHuman(born->ManId()), born);
    // A being that is no citizen is not.
    auto lada = AddBeing<LadaData>();
    // The id exists in the being map, so this exercises the kind check and not a plain miss.
    EXPECT_EQ(WorldData::FindHuman(lada->AnimalId()), nullptr);

    EXPECT_EQ(WorldData::PlayerData(), nullptr);
    Info().SetPlayerId(ann->ManId());
    EXPECT_EQ(WorldData::PlayerData(), ann.get());
    Info().SetPlayerId(ben->ManId());
    EXPECT_EQ(WorldData::PlayerData(), ben.get()) << "the cached player gives way to the new one";
    // The test still holds ben and the player id still names him, so a weak cache would not expire
    // by itself. The null result depends on RemoveAnimal clearing both caches.
    WorldData::RemoveAnimal(ben);
    EXPECT_EQ(WorldData::PlayerData(), nullptr) << "a removed player is not kept by the caches";
}

// Changes the state of one citizen between calls, to show that being found once does not settle
// later answers.
TEST_F(WorldPopulation, FindLifeHumanGivesOnlyTheLivingAndVisible)
{
    auto man = AddCitizen("Cal");
    EXPECT_EQ(WorldData::FindLifeHuman(0), nullptr);
    EXPECT_EQ(WorldData::FindLifeHuman(man->ManId()), man);
    man->SetIsHide(true);
    EXPECT_EQ(WorldData::FindLifeHuman(man->ManId()), nullptr);
    man->SetIsHide(false);
    // Loads the cache that FindLifeHuman shares, so the check after the death takes the cached
    // path and not the profile's.
    ASSERT_EQ(WorldData::FindHuman(man->ManId()), man); // the cache holds the citizen
    man->Profile()->Kill(*Info().Today());
    EXPECT_EQ(WorldData::FindLifeHuman(man->ManId()), nullptr) << "dead, even though cached";
    // FindHuman could find this citizen through the being map, but FindLifeHuman goes by way of
    // the profile.
    auto unknown = std::make_shared<HumanData>(777);
    WorldData::AddAnimal(unknown);
    EXPECT_EQ(WorldData::FindLifeHuman(777), nullptr) << "no profile";
}

TEST_F(WorldPopulation, RemoveAnimalTakesACitizenOutOfEveryRegistryAndFriendList)
{
    auto guest = AddCitizen("Dag");
    auto host = AddCitizen("Eli");
    // The second friend id belongs to nobody here. It has to survive, which shows that only the
    // removed citizen is dropped and the list is not simply emptied.
    AnimalDataTestAccess::SetFriends(*host, std::vector<FriendInfo>{FriendInfo(guest->ManId()), FriendInfo(99)});
    // Puts the guest in the area list first, so that the empty list further down proves a removal.
    WorldData::AppendCurrentAreaAnimals(guest);
    WorldData::RemoveAnimal(guest);
    EXPECT_EQ(WorldData::FindAnimal(guest->ManId()), nullptr);
    EXPECT_EQ(WorldData::Companys()->FindHuman(guest->ManId()), nullptr);
    EXPECT_TRUE(WorldData::CurrentAreaAnimals().empty());
    ASSERT_TRUE(host->ListFriends().has_value());
    EXPECT_EQ(host->ListFriends()->size(), 1u) << "the others forget it as a friend";
    EXPECT_EQ(host->ListFriends()->front().Who(), 99u);
    EXPECT_TRUE(WorldData::GetHumans().size() == 1);
}

// Tells apart the area list, which takes every one of these beings once, and the delay queue,
// which leaves out the unborn and the hidden.
TEST_F(WorldPopulation, AppendCurrentAreaAnimalsIsIdempotentAndNeverQueuesTheUnborn)
{
    auto man = AddCitizen("Fin");
    auto unborn = AddCitizen("Gus", 0, -2);
    auto lada = AddBeing<LadaData>();
    auto hidden = AddBeing<MofuData>();
    hidden->SetIsHide(true);

    // Without a queue only the area list grows.
    WorldData::AppendCurrentAreaAnimals(man);
    EXPECT_EQ(WorldData::CurrentAreaAnimals().size(), 1u);
    EXPECT_FALSE(WorldData::ListDelayViewMember().has_value());

    // Opens the delay queue, which had no value until now. Fin is already in the area list, so his
    // place in the queue also shows that the two lists are checked separately.
    WorldData::ResetWaitDraw();
    // The second round repeats each append; a missing duplicate check in either list would double
    // the ids below.
    for (int round = 0; round < 2; ++round) {
        for (const auto& mob : std::vector<std::shared_ptr<AnimalData>>{man, unborn, lada, hidden}) {
            WorldData::AppendCurrentAreaAnimals(mob);
        }
    }
    EXPECT_EQ(Ids(WorldData::CurrentAreaAnimals()),
              (std::vector<uint32_t>{man->AnimalId(), unborn->AnimalId(), lada->AnimalId(), hidden->AnimalId()}));
    EXPECT_EQ(Ids(*WorldData::ListDelayViewMember()), (std::vector<uint32_t>{man->AnimalId(), lada->AnimalId()}));
    EXPECT_TRUE(WorldData::testFetus(unborn.get()));
    // The hidden mofu counts here as well, although it is not unborn, which matches its absence
    // from the queue.
    EXPECT_TRUE(WorldData::testFetus(hidden.get()));
    EXPECT_FALSE(WorldData::testFetus(nullptr));

    // A being that waits can be put first for a battle, once.
    EXPECT_TRUE(WorldData::CancelDelayForBattle(lada));
    EXPECT_TRUE(WorldData::CancelDelayForBattle(lada));
    EXPECT_EQ(WorldData::ListBattleFast()->size(), 1u);
    EXPECT_FALSE(WorldData::CancelDelayForBattle(unborn));

    // Fin and the lada were waiting, so one is left after this.
    WorldData::CancelWaitDraw(man.get());
    EXPECT_EQ(WorldData::ListDelayViewCount(), 1);
    WorldData::DeleteCurrentAreaAnimals(unborn.get());
    WorldData::DeleteCurrentAreaAnimals(unborn.get()); // not there any more: ignored
    EXPECT_EQ(WorldData::CurrentAreaAnimals().size(), 3u);
}

// Appending a citizen to the current area also resets the greeting mark on their friends.
TEST_F(WorldPopulation, AppendCurrentAreaAnimalsClearsACitizensGreetings)
{
    auto man = AddCitizen("Hugo");
    SaveManagerTestAccess::OpenRead({5, 0, 0, 0, 1, 0, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    FriendInfo greeted = FriendInfo::Load5792();
    SaveManager::Reset();
    // Makes sure the mark is set to begin with; without this the final check could pass without
    // anything having been cleared.
    ASSERT_TRUE(greeted.IsAutoHello());
    AnimalDataTestAccess::SetFriends(*man, std::vector<FriendInfo>{greeted});
    WorldData::AppendCurrentAreaAnimals(man);
    EXPECT_FALSE(man->ListFriends()->front().IsAutoHello());
}

// Three ladas stand in area_ranch2 and one in area_ranch, with happiness values chosen to fall on
// different sides of the milk and brush limits.
TEST_F(WorldPopulation, AreaListsTakeVisibleLivingBeingsAndLadaListsFollowTheRanch)
{
    auto inRanch = AddBeing<LadaData>();
    auto unhappyInRanch = AddBeing<LadaData>();
    auto happyInRanch = AddBeing<LadaData>();
    auto elsewhere = AddBeing<LadaData>();
    for (const auto& lada : {inRanch, unhappyInRanch, happyInRanch}) {
        MoveTo(*lada, AreaName::area_ranch2);
    }
    MoveTo(*elsewhere, AreaName::area_ranch);
    // A value of 3 puts a lada in both lists, 0 only in the brush list and 90 only in the milk
    // list. The lada elsewhere also has 3, so its absence comes from the area alone.
    AnimalDataTestAccess::SetHappy(*inRanch, 3);
    AnimalDataTestAccess::SetHappy(*unhappyInRanch, 0);
    AnimalDataTestAccess::SetHappy(*happyInRanch, 90);
    AnimalDataTestAccess::SetHappy(*elsewhere, 3);

    EXPECT_EQ(Ids(WorldData::GetMilkLadaList()), (std::vector<uint32_t>{inRanch->AnimalId(), happyInRanch->AnimalId()}));
    EXPECT_EQ(Ids(WorldData::GetBrushLadaList()), (std::vector<uint32_t>{inRanch->AnimalId(), unhappyInRanch->AnimalId()}));
    EXPECT_EQ(WorldData::GetLadaListArea(AreaName::area_ranch2).size(), 3u);
    EXPECT_TRUE(WorldData::GetLadaListArea(AreaName::area_ranch).empty()) << "only the ranch has a lada list";
    EXPECT_EQ(WorldData::GetLadaListAll().size(), 4u);

    // Hiding takes a being off the area list, while the dungeon flag leaves it there and only
    // keeps it out of the dungeon-wait list.
    happyInRanch->SetIsHide(true);
    unhappyInRanch->setBasicFlags(static_cast<uint32_t>(AnimalData::animalFlags::Dungeon));
    EXPECT_EQ(Ids(WorldData::GetAreaAnimals(AreaName::area_ranch2)), (std::vector<uint32_t>{inRanch->AnimalId(), unhappyInRanch->AnimalId()}));
    EXPECT_EQ(Ids(WorldData::GetDungeonWaitFreeAnimals(AreaName::area_ranch2)), (std::vector<uint32_t>{inRanch->AnimalId()}));
}

// Each citizen covers one rule: an upper-case name with a family, a name that does not match, an
// opponent and an unborn citizen.
TEST_F(WorldPopulation, NamesAreSearchedIgnoringCaseOnlyInEnglish)
{
    WorldData::ListFamilys().push_back(MakeFamily(1, "Ironwood", 0));
    auto sam = AddCitizen("SAMUEL", 1);
    auto lia = AddCitizen("Lia");
    auto foe = AddCitizen("Samira");
    foe->SetIsEnemyPvP(true);
    AddCitizen("Sammy", 0, -5); // unborn
    EXPECT_EQ(sam->FamilyName(), "Ironwood");

    LanguageSettings::SetCurrentLanguage(Languages::English);
    // Both SAMUEL and the opponent Samira match without regard to case; the unborn Sammy does not
    // appear.
    EXPECT_EQ(Ids(WorldData::GetHumansFromName("sam")), (std::vector<uint32_t>{sam->ManId(), foe->ManId()}));
    // The word is compared with the family name too, so SAMUEL is found through Ironwood.
    EXPECT_EQ(Ids(WorldData::GetHumansFromName("IRON")), (std::vector<uint32_t>{sam->ManId()}));
    EXPECT_EQ(Ids(WorldData::GetHumansFromName("")), (std::vector<uint32_t>{sam->ManId(), lia->ManId()}))
        << "no word: every citizen but opponents";

    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    // In Japanese case counts: "sam" fits nobody, and "Sam" fits Samira but not SAMUEL.
    EXPECT_TRUE(WorldData::GetHumansFromName("sam").empty());
    EXPECT_EQ(Ids(WorldData::GetHumansFromName("Sam")), (std::vector<uint32_t>{foe->ManId()}));
    EXPECT_TRUE(WorldData::GetHumansFromName("Iron").size() == 1);
    EXPECT_TRUE(WorldData::GetHumansFromName("LIA").empty());
    // The language is a global setting, so it is put back for whatever runs next.
    LanguageSettings::SetCurrentLanguage(Languages::English);

    // The same unborn citizen that the search leaves out still blocks her name, and this check
    // respects case in English too.
    EXPECT_TRUE(WorldData::IsAlreadyUsedFirstName("Sammy")) << "any state counts";
    EXPECT_FALSE(WorldData::IsAlreadyUsedFirstName("sammy"));
    EXPECT_TRUE(WorldData::IsAlreadyUsedFamilyName("Ironwood"));
    EXPECT_FALSE(WorldData::IsAlreadyUsedFamilyName("Oakheart"));
}

// Person 7 is a child in household 10 and a parent in 11; person 5 is a parent in 10 and a child
// in 12.
TEST_F(WorldPopulation, HouseholdsAreFoundByIdAndParentsBeforeChildren)
{
    WorldData::ListFamilys().push_back(MakeFamily(10, "Ash", 5, 6, {7}));
    WorldData::ListFamilys().push_back(MakeFamily(11, "Birch", 7, 8));
    WorldData::ListFamilys().push_back(MakeFamily(12, "Cedar", 9, 0, {5}));
    EXPECT_EQ(WorldData::FindFamily(11)->Name(), "Birch");
    EXPECT_EQ(WorldData::FindFamily(13), nullptr);
    // Household 10 comes first in the list, so a single pass that accepted either role would
    // wrongly answer 10.
    EXPECT_EQ(WorldData::ScanFamilyByHumanID(7)->FamilyId(), 11u) << "a parent's household before a child's";
    EXPECT_EQ(WorldData::ScanFamilyByHumanID(5)->FamilyId(), 10u);
    // Cedar was made with 0 in place of a second parent, and still 0 must not match it.
    EXPECT_EQ(WorldData::ScanFamilyByHumanID(0), nullptr);
    EXPECT_EQ(WorldData::ScanFamilyByHumanID(42), nullptr);
}

// Young and Twin have the same age but differ in agility and points, so the age orders show how
// ties are treated and the others show the key itself.
TEST_F(WorldPopulation, SortHumanOrdersStablyByEachSortType)
{
    auto old = AddCitizen("Old", 0, 30 * 12);
    auto young = AddCitizen("Young", 0, 30 * 6);
    auto twin = AddCitizen("Twin", 0, 30 * 6);
    AnimalDataTestAccess::SetParam(*old, AnimalData::ParamCode::Agility, AnimalData::Param(90, 140, 0, 0, 0));
    AnimalDataTestAccess::SetParam(*young, AnimalData::ParamCode::Agility, AnimalData::Param(10, 140, 0, 0, 0));
    AnimalDataTestAccess::SetParam(*twin, AnimalData::ParamCode::Agility, AnimalData::Param(50, 140, 0, 0, 0));
    // Young gets no job points, and Old and Twin get no explore points, so those totals stay at
    // the bottom of their orders.
    old->JobPoint()->AddPoint(5);
    twin->JobPoint()->AddPoint(50);
    young->ExplorePoint()->AddPoint(7);

    using Sort = WorldData::SortType;
    // The input is always old, young, twin. Both plain age orders keep young before twin, as in
    // the input, whereas OlderDescendingOrder also turns the tie round and gives the exact reverse
    // of AgeDescendingOrder. By explore points old and twin tie, and keep their input order both
    // ways.
    const struct {
        Sort order;
        std::vector<uint32_t> expected;
    } cases[] = {
        {Sort::AgeAscendingOrder, {young->ManId(), twin->ManId(), old->ManId()}},
        {Sort::AgeDescendingOrder, {old->ManId(), young->ManId(), twin->ManId()}},
        {Sort::OlderDescendingOrder, {twin->ManId(), young->ManId(), old->ManId()}},
        {Sort::AgilityAscendingOrder, {young->ManId(), twin->ManId(), old->ManId()}},
        {Sort::AgilityDescendingOrder, {old->ManId(), twin->ManId(), young->ManId()}},
        {Sort::JobPointYearDescendingOrder, {twin->ManId(), old->ManId(), young->ManId()}},
        {Sort::ExplorePointYearDescendingOrder, {young->ManId(), old->ManId(), twin->ManId()}},
        {Sort::ExplorePointYearAscendingOrder, {old->ManId(), twin->ManId(), young->ManId()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumUtility::GetName(c.order)));
        // A fresh list for each case, so that no order starts from the result of the one before.
        WorldData::HumanList list{old, young, twin};
        EXPECT_EQ(Ids(WorldData::SortHuman(c.order, list)), c.expected);
    }
    WorldData::HumanList list{twin, old};
    // The cast makes a value outside the named orders, and twin before old would show up any
    // sorting by age.
    EXPECT_EQ(Ids(WorldData::SortHuman(static_cast<Sort>(99), list)), (std::vector<uint32_t>{twin->ManId(), old->ManId()}))
        << "an unknown order leaves the list as it is";
    // A result of 0 for equal ages is what leaves ties to the stability of the sort.
    EXPECT_EQ(HumanData::SortAgeAscendingOrder(*young, *twin), 0);
}

// Follows the two counters, present and reserved, through adding, removing once too often and
// moving.
TEST_F(WorldPopulation, AreaTrafficCountsNeverGoNegativeAndIgnoreUnknown)
{
    WorldData::AppendAreaTraffic(AreaName::area_school);
    WorldData::ReserveAreaTraffic(AreaName::area_school);
    WorldData::ReserveAreaTraffic(AreaName::area_school);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_school, false), 1);
    // One present plus two reserved.
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_school, true), 3);
    WorldData::RemoveAreaTraffic(AreaName::area_school);
    // The first removal has already erased the entry, so this one finds nothing to lower.
    WorldData::RemoveAreaTraffic(AreaName::area_school);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_school, false), 0);
    // Nobody is left to take off the school's count, yet the arrival in the classroom is still
    // counted.
    WorldData::UpdateAreaTraffic(AreaName::area_school, AreaName::area_classroom);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_classroom, false), 1);
    WorldData::AppendAreaTraffic(AreaName::unknown);
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::unknown, true), 0);
    WorldData::RemoveReservedTraffic(AreaName::area_school);
    // One of the two reservations is left and nobody is present, so the total is 1.
    EXPECT_EQ(WorldData::GetAreaTraffic(AreaName::area_school, true), 1);
}

// Of the 24 names the server copy leaves out the five listed below, which gives 19.
TEST(WorldDataFiles, SaveFileNamesAndTheServerCopy)
{
    const std::vector<std::string> all = WorldData::GetSaveFileNames(false);
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(all.front(), "ws_achievement");
    // The enum value serves as the index into the full list, so the order of the names must follow
    // the enum.
    EXPECT_EQ(all[static_cast<size_t>(WorldData::SaveFileName::Animals5)], "ws_animals5");
    EXPECT_EQ(all.back(), "ws_actives");
    const std::vector<std::string> server = WorldData::GetSaveFileNames(true);
    EXPECT_EQ(server.size(), 19u);
    for (const char* left : {"ws_battle", "ws_freehouse", "ws_telop", "ws_weather", "ws_actives"}) {
        EXPECT_EQ(std::find(server.begin(), server.end(), left), server.end()) << left;
        EXPECT_TRUE(WorldData::IsSkipSaveFile(left));
    }
    EXPECT_FALSE(WorldData::IsSkipSaveFile("ws_info"));
    EXPECT_FALSE(WorldData::IsSkipSaveFile(""));
    EXPECT_EQ(WorldData::GetSaveFileName(WorldData::SaveFileName::Info), "ws_info");
}

// The citizens' love boost follows the player: married, not yet grown or past prime.
TEST_F(WorldPopulation, TheLoveBoostFollowsThePlayersLife)
{
    EXPECT_FALSE(WorldData::IsBoostLoveNPC()) << "no player";
    struct Case {
        int32_t age;
        bool married;
        bool boost;
    };
    // Ages 8 and 10 alone give no boost, and marriage at 8 does. The ages 5 and 11 fall outside on
    // either side, as not yet grown and as past prime.
    const Case cases[] = {{8, false, false}, {10, false, false}, {8, true, true}, {5, false, true}, {11, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.age << " " << c.married);
        // Rebuilds the world for each case, so that the citizens, household and player id of the
        // last one don't carry over.
        TearDown();
        SetUp();
        auto player = AddCitizen("Pia", 0, c.age * ProfileData::DaysOfYear);
        player->Profile()->IncDay();
        Info().SetPlayerId(player->ManId());
        if (c.married) {
            Household(1, player, AddCitizen("Sam", 0, c.age * ProfileData::DaysOfYear, ProfileData::SexCode::Female));
        }
        // Confirms the age that the start days and the extra day add up to; otherwise a wrong
        // setup would look like a wrong boost.
        ASSERT_EQ(player->Age(), c.age);
        EXPECT_EQ(WorldData::IsBoostLoveNPC(), c.boost);
    }
}

TEST(WorldDataFiles, TheVersionIsReadOnceAndTheNoticeIsKeptUntilReset)
{
    // Without a fixture the static notice could still hold what another test left there, so it is
    // cleared first.
    WorldData::Reset();
    ASSERT_TRUE(WorldData::AppVersion().has_value());
    EXPECT_FALSE(WorldData::AppVersion()->empty());
    EXPECT_FALSE(WorldData::IsNoticeTitle());
    WorldData::UpdateNoticeMessage("Maintenance", "");
    EXPECT_TRUE(WorldData::IsNoticeTitle());
    EXPECT_FALSE(WorldData::IsNoticeDetails());
    EXPECT_EQ(WorldData::NoticeTitle(), "Maintenance");
    // Reset has to leave the title without a value, not merely blank.
    WorldData::Reset();
    EXPECT_FALSE(WorldData::NoticeTitle().has_value());
}

} // namespace
} // namespace kingdom::world_data_animals_test
